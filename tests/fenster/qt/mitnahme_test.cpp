// The context menu of the drawing area and what its items take away: where
// it opens and where not, the PNG and CSV files (through a file choice the
// test answers), the clipboard, a failed write, and the window started with
// a link.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImageReader>
#include <QKeySequence>
#include <QMenu>
#include <QTemporaryDir>
#include <cstdlib>

#include "fenster/bilddatei/bilddatei.h"
#include "fenster/mitnahme/werte_csv.h"
#include "fenster/qt/mitnahmemenue.h"
#include "form_testhilfe.h"

namespace {

class Mitnahmetest : public Formtest {
 protected:
  void SetUp() override {
    Formtest::SetUp();
    alte_wahl_ = Mitnahmemenue::dateiwahl;
    Mitnahmemenue::dateiwahl = [this](QWidget*, const QString&, const QString& vorschlag,
                                      const QString&) {
      angeboten << vorschlag;
      return ziel;
    };
  }
  void TearDown() override {
    Mitnahmemenue::dateiwahl = alte_wahl_;
    if (offen()) menue()->hide();
    Formtest::TearDown();
  }

  QMenu* menue() const { return form->mitnahme().offenes_menue(); }
  bool offen() const { return menue() != nullptr && menue()->isVisible(); }
  QStringList eintraege() const {
    QStringList texte;
    for (const QAction* a : menue()->actions())
      if (!a->isSeparator()) texte << a->text();
    return texte;
  }
  void waehlen(const char* eintrag) {
    for (QAction* a : form->mitnahme().eintraege())
      if (a->text() == u8(eintrag)) return a->trigger();
    ADD_FAILURE() << "kein Eintrag " << eintrag;
  }
  QByteArray inhalt(const QString& pfad) const {
    QFile datei(pfad);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return datei.readAll();
  }
  // The picture as the window shows it, in the form a PNG gives back.
  QImage gezeigt() const { return form->bild().convertToFormat(QImage::Format_RGB32); }
  // The core's picture file of the window's picture and state.
  std::string bilddatei_des_kerns(const std::string& verweis) const {
    const std::vector<std::uint8_t> png = bilddatei(form->raster(), form->zustand(), verweis);
    return {png.begin(), png.end()};
  }
  // Right of the strip behind the panels the image is the window's picture;
  // the strip holds the parameters, so it differs there.
  void bild_mit_parametern_pruefen(const QImage& bild) const {
    const QImage fenster = gezeigt();
    ASSERT_EQ(bild.size(), fenster.size());
    const int streifen = qRound(parametertafel_breite() * form->skala());
    const QRect rechts(streifen, 0, bild.width() - streifen, bild.height());
    const QRect links(0, 0, streifen, bild.height());
    EXPECT_TRUE(bild.copy(rechts) == fenster.copy(rechts));
    EXPECT_FALSE(bild.copy(links) == fenster.copy(links));
  }

  QTemporaryDir ordner;
  QString ziel;
  QStringList angeboten;

 private:
  Mitnahmemenue::Dateiwahl alte_wahl_;
};

TEST_F(Mitnahmetest, MenueAufDemBildUndVonKnoepfenNichtAufFeldern) {
  const QStringList erwartet{u8("Bild speichern (PNG)"), u8("Bild kopieren"),
                             u8("Werte speichern (CSV)"), u8("Link kopieren"), u8("Rechenweg")};
  // A right click on the picture, away from every control.
  const QPoint bild = im_fenster({700, 700});
  ASSERT_EQ(form->childAt(bild), nullptr);
  QTest::mouseClick(form.get(), Qt::RightButton, Qt::NoModifier, bild);
  ASSERT_TRUE(QTest::qWaitFor([this] { return offen(); }));
  EXPECT_EQ(eintraege(), erwartet);
  // Closed, the menu is gone: no hidden window stays behind.
  menue()->hide();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(menue(), nullptr);

  // On a button a right click opens nothing.
  QTest::mouseClick(element("Binvertier"), Qt::RightButton);
  QTest::qWait(50);
  EXPECT_FALSE(offen());

  // From the keyboard on a button or an item of the output choice.
  const std::pair<const char*, Qt::Key> tasten[] = {{"Button1", Qt::Key_F10},
                                                    {"RG_Ua_Wahl_3", Qt::Key_Menu}};
  for (const auto& [name, taste] : tasten) {
    element(name)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(element(name), taste,
                    taste == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_TRUE(offen()) << name;
    menue()->hide();
  }
  // F10 alone is no menu key; in a field Shift+F10 stays the field's.
  QTest::keyClick(element("Button1"), Qt::Key_F10);
  EXPECT_FALSE(offen());
  fokus_auf(Feld::EA1);
  taste(Qt::Key_F10, Qt::ShiftModifier);
  EXPECT_FALSE(offen());
  EXPECT_EQ(fokusname(), "EA1");
}

TEST_F(Mitnahmetest, BildUndWerteWerdenGespeichert) {
  klick(element("B_ua"));
  ziel = ordner.filePath(QStringLiteral("bild.png"));
  waehlen("Bild speichern (PNG)");
  EXPECT_EQ(inhalt(ziel).toStdString(), bilddatei_des_kerns(form->formular().verweis()));
  QImageReader leser(ziel);
  EXPECT_EQ(leser.text(QStringLiteral("oberwelle")).toStdString(), form->formular().verweis());
  bild_mit_parametern_pruefen(leser.read().convertToFormat(QImage::Format_RGB32));
  EXPECT_NE(form->formular().verweis().find("ausgang=1"), std::string::npos);

  ziel = ordner.filePath(QStringLiteral("werte.csv"));
  waehlen("Werte speichern (CSV)");
  EXPECT_EQ(inhalt(ziel).toStdString(), werte_csv(form->zustand()));
  EXPECT_EQ(angeboten, (QStringList{u8("oberwelle.png"), u8("oberwelle.csv")}));

  // No file chosen: nothing written, no box.
  ziel.clear();
  Boxbeantworter beantworter;
  waehlen("Werte speichern (CSV)");
  EXPECT_TRUE(beantworter.boxen().empty());
}

// Opened from the keyboard the menu highlights its first entry; Home and End
// go to the first and the last, the arrow keys still move one by one. Opened
// by the mouse nothing is highlighted.
TEST_F(Mitnahmetest, MenueTastenPos1UndEnde) {
  QTest::mouseClick(form.get(), Qt::RightButton, Qt::NoModifier, im_fenster({700, 700}));
  ASSERT_TRUE(QTest::qWaitFor([this] { return offen(); }));
  EXPECT_EQ(menue()->activeAction(), nullptr);
  menue()->hide();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

  // The entries the keys move through: the separator is passed over.
  QList<QAction*> alle;
  for (QAction* a : form->mitnahme().eintraege())
    if (!a->isSeparator()) alle << a;
  ASSERT_GE(alle.size(), 3);
  // Up from the last entry skips the separator before it.
  QAction* vor_dem_letzten = alle[alle.size() - 2];
  element("Button1")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(element("Button1"), Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(offen());
  EXPECT_EQ(menue()->activeAction(), alle.front());
  const std::pair<Qt::Key, QAction*> schritte[] = {
      {Qt::Key_End, alle.back()}, {Qt::Key_Home, alle.front()},  {Qt::Key_Down, alle[1]},
      {Qt::Key_End, alle.back()}, {Qt::Key_Up, vor_dem_letzten}, {Qt::Key_Home, alle.front()}};
  for (const auto& [taste, erwartet] : schritte) {
    QTest::keyClick(menue(), taste);
    EXPECT_EQ(menue()->activeAction(), erwartet) << QKeySequence(taste).toString().toStdString();
  }
}

// The file dialog speaks German: Qt's own translation is loaded.
TEST_F(Mitnahmetest, DateiwahlSprichtDeutsch) {
  QFileDialog wahl(form.get());
  wahl.setOption(QFileDialog::DontUseNativeDialog);
  wahl.setAcceptMode(QFileDialog::AcceptSave);
  // Without the marks of the access keys, which a translation places freely.
  const auto text = [&wahl](QFileDialog::DialogLabel teil) {
    return wahl.labelText(teil).remove(QLatin1Char('&'));
  };
  EXPECT_EQ(text(QFileDialog::LookIn), u8("Suchen in:"));
  EXPECT_EQ(text(QFileDialog::FileName), u8("Dateiname:"));
  EXPECT_EQ(text(QFileDialog::Accept), u8("Speichern"));
  EXPECT_EQ(text(QFileDialog::Reject), u8("Abbrechen"));
}

// A file that cannot be written is named with the reason in German.
TEST_F(Mitnahmetest, SchreibfehlerUndGleitkommafehlerMeldenSich) {
  QFile datei(ordner.filePath(QStringLiteral("datei.txt")));
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.close();
  const struct {
    const char* pfad;
    const char* grund;
  } faelle[] = {
      {"fehlt/bild.png", "Der Ordner existiert nicht."},
      {"datei.txt/bild.png", "Ein Teil des Pfades ist kein Ordner."},
  };
  for (const auto& fall : faelle) {
    ziel = ordner.filePath(u8(fall.pfad));
    Boxbeantworter beantworter;
    waehlen("Bild speichern (PNG)");
    ASSERT_EQ(beantworter.boxen().size(), 1u);
    EXPECT_EQ(beantworter.boxen()[0].titel, u8("Fehler"));
    EXPECT_EQ(
        beantworter.boxen()[0].text,
        u8("Die Datei \"") + ziel + u8("\" konnte nicht geschrieben werden:\n") + u8(fall.grund));
    EXPECT_FALSE(QFile::exists(ziel));
  }

  // Parameters that make the analysis fault: the fault box, no file choice.
  fokus_auf(Feld::E_r1);
  tippen(u8("0"));
  taste(Qt::Key_Tab);
  fokus_auf(Feld::E_r3);
  tippen(u8("0"));
  {
    Boxbeantworter beantworter;
    taste(Qt::Key_Tab);
    angeboten.clear();
    waehlen("Werte speichern (CSV)");
    ASSERT_EQ(beantworter.boxen().size(), 2u);
    EXPECT_EQ(beantworter.boxen()[1].text, u8("Ungültige Gleitkommaoperation."));
  }
  EXPECT_TRUE(angeboten.isEmpty());
}

TEST_F(Mitnahmetest, BildUndLinkInDieZwischenablage) {
  waehlen("Bild kopieren");
  const QImage kopiert =
      QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  bild_mit_parametern_pruefen(kopiert);
  const std::string datei = bilddatei_des_kerns(form->formular().verweis());
  EXPECT_TRUE(kopiert == QImage::fromData(QByteArray::fromStdString(datei), "PNG")
                             .convertToFormat(QImage::Format_RGB32));

  const std::string fragment = form->formular().verweis();
  const char* alt = std::getenv("OBERWELLE_LINK_BASIS");
  const std::string gesichert = alt != nullptr ? alt : "";
  const std::pair<const char*, std::string> basen[] = {
      {"", fragment},
      {"https://schule.example/oberwelle/", "https://schule.example/oberwelle/" + fragment},
  };
  for (const auto& [basis, erwartet] : basen) {
    setenv("OBERWELLE_LINK_BASIS", basis, 1);
    waehlen("Link kopieren");
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), erwartet);
  }
  unsetenv("OBERWELLE_LINK_BASIS");
  waehlen("Link kopieren");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), fragment);
  if (alt != nullptr) setenv("OBERWELLE_LINK_BASIS", gesichert.c_str(), 1);
}

// The window started with a link shows what typing the same texts and
// pressing the same buttons shows.
TEST_F(Mitnahmetest, MitLinkGestartetWieGetippt) {
  fokus_auf(Feld::EA2);
  tippen(u8("25,5"));
  taste(Qt::Key_Tab);
  fokus_auf(Feld::E_l);
  tippen(u8("0.05"));
  taste(Qt::Key_Tab);
  klick(element("RG_Ua_Wahl_1"));
  klick(element("Binvertier"));
  klick(element("Button1"));
  klick(element("B_ua"));
  const QImage getippt = form->bild();

  TForm1 verwiesen;
  verwiesen.formular().verweis_vormerken("#EA2=25%2C5&E_l=0.05&UA=2&hell=1&fg=1&ausgang=1");
  verwiesen.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&verwiesen));
  EXPECT_TRUE(verwiesen.bild() == getippt);
  EXPECT_EQ(verwiesen.formular().verweis(), form->formular().verweis());
  EXPECT_EQ(parameter(verwiesen.zustand()), parameter(form->zustand()));
}

}  // namespace

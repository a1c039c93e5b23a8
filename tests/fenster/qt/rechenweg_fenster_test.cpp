// The worked solution's window beside the form: opened from the context
// menu, following a take-over within the same event, step by step with the
// keys and its steps for screen readers, closed by Escape and by its frame,
// printed to PDF and copied as LaTeX.

#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "fenster/qt/mitnahmemenue.h"
#include "fenster/qt/rechenwegfenster.h"
#include "form_testhilfe.h"

namespace {

class Rechenwegtest : public Formtest {
 protected:
  void SetUp() override {
    Formtest::SetUp();
    alte_druckwahl_ = Rechenwegfenster::druckwahl;
  }
  void TearDown() override {
    Rechenwegfenster::druckwahl = alte_druckwahl_;
    Formtest::TearDown();
  }

  // Opens the window as a user does, through the context menu's entry.
  Rechenwegfenster* oeffnen() {
    for (QAction* a : form->mitnahme().eintraege())
      if (a->text() == u8("Rechenweg")) a->trigger();
    Rechenwegfenster* f = form->rechenwegfenster();
    EXPECT_NE(f, nullptr);
    EXPECT_TRUE(f != nullptr && f->isVisible());
    return f;
  }
  // The steps a screen reader finds in the body, with their texts.
  static QStringList vorgelesen(const Rechenwegfenster& f) {
    QAccessibleInterface* koerper = QAccessible::queryAccessibleInterface(f.ansicht());
    QStringList texte;
    if (koerper == nullptr) return texte;
    for (int i = 0; i < koerper->childCount(); ++i) {
      QAccessibleInterface* kind = koerper->child(i);
      EXPECT_EQ(kind->role(), QAccessible::StaticText);
      texte << kind->text(QAccessible::Name);
    }
    return texte;
  }
  static void taste_im_blatt(Rechenwegfenster& f, Qt::Key k,
                             Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(f.rollbereich(), k, m);
  }

  Rechenwegfenster::Druckwahl alte_druckwahl_;
};

TEST_F(Rechenwegtest, OeffnetNebenDemFormularUndZeigtDenTeil) {
  Rechenwegfenster* f = oeffnen();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->windowTitle(), u8("Rechenweg"));
  EXPECT_FALSE(f->isModal());
  // Its sheet holds the window's focus, for the keys.
  EXPECT_EQ(f->focusWidget(), f->rollbereich());
  EXPECT_TRUE(form->formular().rechenwegsicht().offen);
  // The screen of the tests has room right of the form.
  const QRect schirm = form->screen()->availableGeometry();
  ASSERT_GE(schirm.width(), form->frameGeometry().right() + rechenweg_breite);
  EXPECT_GT(f->frameGeometry().left(), form->frameGeometry().right());
  EXPECT_EQ(f->frameGeometry().top(), form->frameGeometry().top());
  EXPECT_TRUE(schirm.contains(f->frameGeometry())) << f->frameGeometry().x();
  // The controls show the form's view, and the body a picture of its sheet.
  EXPECT_EQ(f->teilwahl()->currentText(), u8(teil_name(form->formular().rechenwegsicht().teil)));
  EXPECT_EQ(f->teilwahl()->count(), anzahl_teile);
  EXPECT_EQ(f->stufenwahl()->currentText(), u8(stufe_name(Stufe::Formeln_mit_Zahlen)));
  EXPECT_FALSE(f->weiter()->isEnabled());
  EXPECT_FALSE(f->zurueck()->isEnabled());
  const QImage bild = f->ansicht()->bild();
  ASSERT_FALSE(bild.isNull());
  EXPECT_EQ(bild.width(), qRound(f->blatt().breite * f->devicePixelRatioF()));
  EXPECT_LE(f->blatt().breite, f->rollbereich()->viewport()->width());
  // Every step of the part is read out, the first by its number and name.
  const QStringList texte = vorgelesen(*f);
  ASSERT_EQ(texte.size(), static_cast<int>(f->blatt().schritte.size()));
  ASSERT_FALSE(texte.isEmpty());
  EXPECT_TRUE(texte.front().startsWith(u8("1. "))) << texte.front().toStdString();
}

// The menu bar's "Lernen" holds the context menu's entries that open a view
// and opens the window as the context menu does; the form stands below it.
TEST_F(Rechenwegtest, LernenMenueOeffnet) {
  QMenuBar* leiste = form->menueleiste();
  ASSERT_NE(leiste, nullptr);
  EXPECT_EQ(leiste->geometry(), QRect(0, 0, form->width(), form->leistenhoehe()));
  ASSERT_EQ(leiste->actions().size(), 1);
  QMenu* lernen = leiste->actions().front()->menu();
  ASSERT_NE(lernen, nullptr);
  EXPECT_EQ(leiste->actions().front()->text(), u8("Lernen"));
  QStringList texte;
  for (const QAction* a : lernen->actions()) texte << a->text();
  EXPECT_EQ(texte, QStringList{u8("Rechenweg")});
  EXPECT_EQ(form->rechenwegfenster(), nullptr);
  lernen->actions().front()->trigger();
  ASSERT_NE(form->rechenwegfenster(), nullptr);
  EXPECT_TRUE(form->rechenwegfenster()->isVisible());
  // Below the bar the window shows the form's picture as it was drawn.
  const QImage schirm = formschirm();
  const QImage bild = form->bild();
  for (const QPoint p : {QPoint(600, 160), QPoint(400, 5), QPoint(240, 60), QPoint(1000, 700)})
    EXPECT_EQ(schirm.pixel(p), bild.pixel(p)) << p.x() << ", " << p.y();
}

// A new value taken over in the form reaches the window's picture before the
// event loop runs again; so does a new part chosen in the window.
TEST_F(Rechenwegtest, FolgtDerUebernahmeImSelbenEreignis) {
  Rechenwegfenster* f = oeffnen();
  ASSERT_NE(f, nullptr);
  const QImage vorher = f->ansicht()->bild().copy();
  const QStringList texte_vorher = vorgelesen(*f);
  fokus_auf(Feld::EA1);
  tippen(u8("7"));
  QTest::keyClick(feld(Feld::EA1), Qt::Key_Return);
  EXPECT_NE(f->ansicht()->bild(), vorher);
  EXPECT_NE(vorgelesen(*f), texte_vorher);

  const QImage k1 = f->ansicht()->bild().copy();
  f->teilwahl()->setCurrentIndex(teil_gesamt);
  EXPECT_EQ(form->formular().rechenwegsicht().teil, teil_gesamt);
  EXPECT_NE(f->ansicht()->bild(), k1);
  EXPECT_EQ(f->teilwahl()->currentIndex(), teil_gesamt);
}

// Step by step: → and its companions reveal, ← hides, End shows all and
// ends step by step, Ctrl+→ takes the next part; the steps a screen reader
// finds follow, the later ones stay hidden.
TEST_F(Rechenwegtest, SchrittFuerSchrittMitDenTasten) {
  Rechenwegfenster* f = oeffnen();
  ASSERT_NE(f, nullptr);
  const int alle = static_cast<int>(vorgelesen(*f).size());
  ASSERT_GT(alle, 4);
  f->schrittweise()->click();
  ASSERT_TRUE(form->formular().rechenwegsicht().schrittweise);
  EXPECT_TRUE(f->weiter()->isEnabled());
  EXPECT_EQ(vorgelesen(*f).size(), 1);
  struct Fall {
    Qt::Key taste;
    int gezeigt;
  };
  const Fall faelle[] = {{Qt::Key_Right, 2},    {Qt::Key_Space, 3}, {Qt::Key_Return, 4},
                         {Qt::Key_PageDown, 5}, {Qt::Key_Left, 4},  {Qt::Key_PageUp, 3}};
  for (const Fall& fall : faelle) {
    taste_im_blatt(*f, fall.taste);
    EXPECT_EQ(vorgelesen(*f).size(), fall.gezeigt) << QTest::toString(fall.taste);
    EXPECT_EQ(f->schrittanzeige()->text(), u8("Schritt %1 von %2").arg(fall.gezeigt).arg(alle))
        << QTest::toString(fall.taste);
  }
  f->weiter()->click();
  EXPECT_EQ(vorgelesen(*f).size(), 4);
  taste_im_blatt(*f, Qt::Key_End);
  EXPECT_FALSE(f->schrittweise()->isChecked());
  EXPECT_FALSE(f->weiter()->isEnabled());
  EXPECT_EQ(vorgelesen(*f).size(), alle);
  // The newest step stands in sight while revealing.
  f->schrittweise()->click();
  for (int i = 0; i < alle; ++i) taste_im_blatt(*f, Qt::Key_Right);
  const QScrollBar* leiste = f->rollbereich()->verticalScrollBar();
  const Blattschritt& letzter = f->blatt().schritte.back();
  EXPECT_GE(leiste->value() + f->rollbereich()->viewport()->height(), letzter.unten);
  const int teil = f->teilwahl()->currentIndex();
  taste_im_blatt(*f, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(f->teilwahl()->currentIndex(), (teil + 1) % anzahl_teile);
  EXPECT_EQ(vorgelesen(*f).size(), 1) << "ein neuer Teil beginnt beim ersten Schritt";
}

// Outside step by step the arrow keys scroll the sheet, as a scroll area does.
TEST_F(Rechenwegtest, OhneSchrittweiseRollenDiePfeile) {
  Rechenwegfenster* f = oeffnen();
  ASSERT_NE(f, nullptr);
  f->stufenwahl()->setCurrentIndex(0);
  f->teilwahl()->setCurrentIndex(teil_alles);
  const QScrollBar* leiste = f->rollbereich()->verticalScrollBar();
  ASSERT_GT(leiste->maximum(), 0);
  taste_im_blatt(*f, Qt::Key_PageDown);
  EXPECT_GT(leiste->value(), 0);
  EXPECT_EQ(form->formular().rechenwegsicht().teil, teil_alles);
}

TEST_F(Rechenwegtest, EscapeUndRahmenSchliessen) {
  for (const bool rahmen : {false, true}) {
    Rechenwegfenster* f = oeffnen();
    ASSERT_NE(f, nullptr);
    if (rahmen)
      f->close();
    else
      taste_im_blatt(*f, Qt::Key_Escape);
    EXPECT_FALSE(f->isVisible()) << rahmen;
    EXPECT_FALSE(form->formular().rechenwegsicht().offen) << rahmen;
    EXPECT_TRUE(form->isVisible());
  }
}

// The printed version on A4 portrait: one harmonic and the total at
// "Formeln mit Zahlen" on at most two pages, none of them blank.
TEST_F(Rechenwegtest, DrucktAufA4) {
  const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
  const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (pdfinfo.isEmpty() || pdftoppm.isEmpty()) GTEST_SKIP() << "poppler-utils fehlt";
  Rechenwegfenster* f = oeffnen();
  ASSERT_NE(f, nullptr);
  f->teilwahl()->setCurrentIndex(1);
  f->stufenwahl()->setCurrentIndex(1);
  QTemporaryDir ordner;
  const QString pdf = ordner.filePath(QStringLiteral("rechenweg.pdf"));
  int gefragt = 0;
  Rechenwegfenster::druckwahl = [&](QPrinter& drucker, QWidget*) {
    ++gefragt;
    EXPECT_EQ(drucker.pageLayout().orientation(), QPageLayout::Portrait);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
    return true;
  };
  f->drucken();
  EXPECT_EQ(gefragt, 1);
  QProcess info;
  info.start(pdfinfo, {pdf});
  ASSERT_TRUE(info.waitForFinished());
  const QString ausgabe = QString::fromUtf8(info.readAllStandardOutput());
  EXPECT_TRUE(ausgabe.contains(
      QRegularExpression(u8("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"))))
      << ausgabe.toStdString();
  const QRegularExpressionMatch seiten = QRegularExpression(u8("Pages:\\s+(\\d+)")).match(ausgabe);
  ASSERT_TRUE(seiten.hasMatch()) << ausgabe.toStdString();
  const int n = seiten.captured(1).toInt();
  EXPECT_GE(n, 1);
  EXPECT_LE(n, 2);
  // Each page carries dark ink.
  QProcess raster;
  raster.start(pdftoppm,
               {u8("-r"), u8("40"), u8("-gray"), u8("-png"), pdf, ordner.filePath(u8("seite"))});
  ASSERT_TRUE(raster.waitForFinished());
  const QStringList bilder = QDir(ordner.path()).entryList({u8("seite*.png")}, QDir::Files);
  ASSERT_EQ(bilder.size(), n);
  for (const QString& datei : bilder) {
    const QImage seite(ordner.filePath(datei));
    ASSERT_FALSE(seite.isNull());
    int dunkel = 0;
    for (int y = 0; y < seite.height(); ++y)
      for (int x = 0; x < seite.width(); ++x) dunkel += qGray(seite.pixel(x, y)) < 128;
    EXPECT_GT(dunkel, 200) << datei.toStdString();
    EXPECT_EQ(qGray(seite.pixel(2, 2)), 255) << "Papier bleibt weiß";
  }
  // Cancelled, nothing is written.
  QFile::remove(pdf);
  Rechenwegfenster::druckwahl = [](QPrinter&, QWidget*) { return false; };
  f->drucken();
  EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Rechenwegtest, KopiertLatex) {
  Rechenwegfenster* f = oeffnen();
  ASSERT_NE(f, nullptr);
  QGuiApplication::clipboard()->clear();
  for (QPushButton* knopf : f->findChildren<QPushButton*>())
    if (knopf->text() == u8("Als LaTeX kopieren")) knopf->click();
  const QString text = QGuiApplication::clipboard()->text();
  EXPECT_TRUE(text.startsWith(u8("\\documentclass"))) << text.left(80).toStdString();
  EXPECT_TRUE(text.contains(u8("\\begin{document}")));
  EXPECT_TRUE(text.contains(u8("\\end{document}")));
}

}  // namespace

#include <QButtonGroup>
#include <QClipboard>
#include <QFontInfo>
#include <QMimeData>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "analyse/farbe.h"
#include "analyse/zahltext.h"
#include "eingabe/zahl_lesen.h"
#include "fenster/qt/beschriftung.h"
#include "form_testhilfe.h"

namespace {

const std::array<const char*, 21> fokusreihe{
    "EA0",  "EA1",  "EP1",  "EA2",  "EP2",          "EA3",        "EP3",
    "EA4",  "EP4",  "E_f1", "E_w1", "Bende",        "Binvertier", "E_r1",
    "E_r2", "E_r3", "E_l",  "E_c",  "RG_Ua_Wahl_2", "Button1",    "B_ua"};

TEST_F(Formtest, StartzustandNachDerAktivierung) {
  EXPECT_EQ(form->zeichenlaeufe_begonnen(), 1);
  EXPECT_EQ(form->zeichenlaeufe_vollendet(), 1);
  EXPECT_EQ(fokusname(), "EA0");
  EXPECT_EQ(feld(Feld::EA0)->text(), u8(" 4.00000E+001"));
  EXPECT_TRUE(ganz_markiert(feld(Feld::EA0)));

  const QString titel = form->windowTitle();
  EXPECT_EQ(titel, TForm1::programmtitel());
  EXPECT_TRUE(titel.startsWith(u8("OBERWELLE  "))) << titel.toStdString();
  EXPECT_EQ(titel, titel.toUpper());
  // The form's outer size, and the menu bar above the form on top of it.
  EXPECT_EQ(form->frameGeometry().size(), QSize(1024, 740 + form->leistenhoehe()));
  EXPECT_GT(form->leistenhoehe(), 0);

  EXPECT_EQ(form->zustand().ua_wahl, 3);
  EXPECT_FALSE(form->zustand().invertiert);
  EXPECT_EQ(static_cast<QPushButton*>(element("B_ua"))->text(), u8("U R3  anzeigen"));
  auto* r3 = static_cast<QRadioButton*>(element("RG_Ua_Wahl_2"));
  EXPECT_TRUE(r3->isChecked());
  EXPECT_EQ(r3->text(), u8("UA = U R3 "));

  // Dark scheme: black ground in the image and on the screen, input in yellow.
  EXPECT_EQ(form->fensterfarbe_aktuell(), clBlack);
  EXPECT_EQ(form->bild().pixel(400, 320), rgb(clBlack));
  EXPECT_EQ(formschirm().pixel(400, 320), rgb(clBlack));
  EXPECT_EQ(form->zustand().farbe_ue, clYellow);
  // Fields of absent harmonics carry the panel's face colour, the others white.
  EXPECT_EQ(feld(Feld::EA2)->palette().color(QPalette::Base), QColor(240, 240, 240));
  EXPECT_EQ(feld(Feld::EA1)->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(Formtest, BeschriftungenMitIhrenBlanksUndSchriften) {
  struct Fall {
    const char* name;
    QString text;
  };
  const Fall faelle[] = {
      {"Lu1", u8("UE(t) = A0 + A1·sin(1·w1·t+Ø_1) +")},
      {"Lu2", u8("       + A2·sin(2·w1·t+Ø_2) + ")},
      {"Lu3", u8("+ ... + A4·sin(4·w1·t+Ø_4)")},
      {"Lu4", u8("A0 =") + blanks(28) + u8("V")},
      {"Lu5", u8("U0eff =") + blanks(29) + u8("V")},
      {"LU7", u8("U1eff =") + blanks(29) + u8("V ")},
      {"Lu10", u8("U2eff =") + blanks(28) + u8("V")},
      {"Label2", u8("U4eff =") + blanks(29) + u8("V")},
      {"Lu8", u8("Ø_1 =") + blanks(28) + u8("°")},
      {"Lu15", u8("Ø_4 =") + blanks(28) + u8("°")},
      {"Label11", u8(" f1 =") + blanks(29) + u8("Hz")},
      {"Label12", u8("w1 =") + blanks(28) + u8("1/sec")},
      {"Label5", u8("R1 =") + blanks(39) + u8("Ohm")},
      {"Label8", u8("   L =") + blanks(39) + u8("Henry    ")},
      {"Label9", u8("   C =") + blanks(39) + u8("Farad")},
      {"Label4", u8("Tarovel am Eingang")},
      {"Label3", u8("Werte  der  Bauelemente")},
      {"Label10", u8("Wahl der Ausgangsspannung")},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(static_cast<QLabel*>(element(f.name))->text(), f.text) << f.name;

  const char* const knoepfe[][2] = {
      {"Button1", "Frequenzgang"},   {"Binvertier", "Invertieren"},   {"Bende", "Beenden"},
      {"RG_Ua_Wahl_0", "UA = U R1"}, {"RG_Ua_Wahl_1", "UA = U R2  "}, {"RG_Ua_Wahl_3", "UA = U L "},
      {"RG_Ua_Wahl_4", "UA = U C "}};
  for (const auto& k : knoepfe)
    EXPECT_EQ(static_cast<QAbstractButton*>(element(k[0]))->text(), u8(k[1])) << k[0];

  // The faces are substituted by Liberation Sans at the table's pixel sizes.
  EXPECT_EQ(QFontInfo(element("Label4")->font()).family(), u8("Liberation Sans"));
  EXPECT_EQ(element("Label4")->font().pixelSize(), 16);
  EXPECT_EQ(element("EA0")->font().pixelSize(), 13);
  EXPECT_EQ(element("Bende")->font().pixelSize(), 11);
  // Each unit of a component caption shows right of its field, inside the panel.
  auto* r1 = static_cast<Beschriftung*>(element("Label8"));
  const int text_ende = r1->x() + r1->textbreite(r1->text().trimmed());
  EXPECT_LE(text_ende, r1->parentWidget()->width());
  EXPECT_EQ(element("Bende")->geometry(), QRect(im_fenster({910, 677}), QSize(90, 22)));
  EXPECT_EQ(element("RG_Ua_Wahl")->geometry(), QRect(8, 23, 210, 60));
  EXPECT_EQ(element("E_w1")->mapTo(form.get(), QPoint(0, 0)), im_fenster({58, 456}));
}

TEST_F(Formtest, FokusreihenfolgeVorwaertsUndRueckwaertsMitUmlauf) {
  const int n = static_cast<int>(fokusreihe.size());
  for (int i = 1; i <= n; ++i) {
    taste(Qt::Key_Tab);
    ASSERT_EQ(fokusname(), fokusreihe[static_cast<std::size_t>(i % n)]) << "Tab " << i;
    if (auto* f = qobject_cast<QLineEdit*>(fokus())) {
      EXPECT_TRUE(ganz_markiert(f)) << fokusname();
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    taste(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(fokusname(), fokusreihe[static_cast<std::size_t>(i)]) << "Shift+Tab " << i;
  }
  // Nothing was typed: every field left was taken over unchanged and redrawn.
  EXPECT_EQ(form->zeichenlaeufe_vollendet(), 1 + 2 * 16);
}

TEST_F(Formtest, EnterUebernimmtUndGehtZumNaechstenElement) {
  fokus_auf(Feld::E_r1);
  tippen(u8("1,5"));
  taste(Qt::Key_Return);
  EXPECT_EQ(form->zustand().R1, 1.5L);
  EXPECT_EQ(feld(Feld::E_r1)->text(), u8(" 1.50000E+000"));
  EXPECT_EQ(fokusname(), "E_r2");
  EXPECT_TRUE(ganz_markiert(feld(Feld::E_r2)));

  fokus_auf(Feld::E_c);
  taste(Qt::Key_Enter);
  EXPECT_EQ(fokusname(), "RG_Ua_Wahl_2");

  fokus_auf(Feld::E_w1);
  taste(Qt::Key_Return);
  EXPECT_EQ(fokusname(), "Bende");
  // A second Enter presses "Beenden".
  taste(Qt::Key_Return);
  EXPECT_FALSE(form->isVisible());
}

TEST_F(Formtest, KlickInEinFeldUebernimmtUndMarkiertEs) {
  tippen(u8("5"));
  const int vorher = form->zeichenlaeufe_vollendet();
  klick(feld(Feld::EA2));
  // EA0 on the press, then EA2 forward and EP2 back again.
  EXPECT_EQ(form->zustand().A[0], 5.0L);
  EXPECT_EQ(form->zeichenlaeufe_vollendet(), vorher + 3);
  EXPECT_EQ(fokusname(), "EA2");
  EXPECT_TRUE(ganz_markiert(feld(Feld::EA2)));

  // A click into the focused field: forward and back, two take-overs.
  klick(feld(Feld::EA2));
  EXPECT_EQ(form->zeichenlaeufe_vollendet(), vorher + 5);
  EXPECT_TRUE(ganz_markiert(feld(Feld::EA2)));
}

// A click into the focused field reaches the form's click handling: its one
// message shows as a "Fehler" box, and the field keeps the focus with the
// canonical text the form wrote, selected.
TEST_F(Formtest, KlickInEinFeldMitUnzulaessigemTextMeldetEinmal) {
  klick(feld(Feld::E_f1));
  tippen(u8("0"));
  Boxbeantworter antwort;
  klick(feld(Feld::E_f1));
  ASSERT_EQ(antwort.boxen().size(), 1u);
  EXPECT_EQ(antwort.boxen()[0].titel, u8("Fehler"));
  EXPECT_EQ(antwort.boxen()[0].text,
            u8("Ihre Eingabe für die Grundfrequenz   0   ist nicht zulässig!\n"
               "f1   muss   positiv und ungleich Null sein!"));
  EXPECT_EQ(fokus(), feld(Feld::E_f1));
  EXPECT_EQ(feld(Feld::E_f1)->text(), u8("0.00000"));
  EXPECT_TRUE(ganz_markiert(feld(Feld::E_f1)));
}

enum class Weg { tab, shift_tab, enter, mausdruck };

// Each way of leaving a field reaches the form's take-over, and its refusal
// reaches the window: the "Fehler" box with a plain "OK", the focus back in
// the field with the text the form left there, selected.
TEST_F(Formtest, AbgelehnteEingabeMeldetUndHaeltDenFokus) {
  struct Ablehnung {
    Feld feld;
    const char* eingabe;
    Weg weg;
    QString meldung;
    const char* feldtext_danach;
  };
  const Ablehnung faelle[] = {
      {Feld::EA1, "12 V", Weg::tab, u8("Ihre Eingabe   12 V\nenthält unzulässige Zeichen!"),
       "12 V"},
      {Feld::E_r2, "1,1E+999", Weg::shift_tab,
       u8("Ihre Eingabe   1.1E+999   liegt ausserhalb des zulässigen Wertebereiches!\n") +
           blanks(23) + u8("-1.000E+999 <= Zahl <= 1.000E+999"),
       "1,1E+999"},
      {Feld::EP3, "1E+5000", Weg::enter, u8("Ihre Eingabe   1E+5000\nist keine zulässige Zahl!"),
       "1E+5000"},
      {Feld::E_f1, "0", Weg::mausdruck,
       u8("Ihre Eingabe für die Grundfrequenz   0   ist nicht zulässig!\n"
          "f1   muss   positiv und ungleich Null sein!"),
       "0.00000"},
  };
  for (const Ablehnung& fall : faelle) {
    SCOPED_TRACE(std::string(feld_name(fall.feld)) + " " + fall.eingabe);
    fokus_auf(fall.feld);
    tippen(u8(fall.eingabe));
    const auto vorher = parameter(form->zustand());
    Boxbeantworter antwort;
    switch (fall.weg) {
      case Weg::tab:
        taste(Qt::Key_Tab);
        break;
      case Weg::shift_tab:
        taste(Qt::Key_Backtab, Qt::ShiftModifier);
        break;
      case Weg::enter:
        taste(Qt::Key_Return);
        break;
      case Weg::mausdruck:
        klick(feld(Feld::E_r1));
        break;
    }
    ASSERT_EQ(antwort.boxen().size(), 1u);
    const GeseheneBox& box = antwort.boxen().back();
    EXPECT_EQ(box.titel, u8("Fehler"));
    EXPECT_EQ(box.symbol, QMessageBox::Critical);
    EXPECT_EQ(box.knoepfe, QStringList{u8("OK")});
    EXPECT_EQ(box.text, fall.meldung);
    EXPECT_EQ(fokus(), feld(fall.feld));
    EXPECT_EQ(feld(fall.feld)->text(), u8(fall.feldtext_danach));
    EXPECT_TRUE(ganz_markiert(feld(fall.feld)));
    EXPECT_EQ(parameter(form->zustand()), vorher);
    // Clean up for the next case with an acceptable text.
    tippen(u8("1"));
    taste(Qt::Key_Tab);
  }
}

TEST_F(Formtest, KnopfdruckBeiUnzulaessigemTextBleibtOhneWirkung) {
  fokus_auf(Feld::EA2);
  tippen(u8("abc"));
  const int laeufe = form->zeichenlaeufe_begonnen();
  const QImage bild = form->bild();
  Boxbeantworter antwort;

  klick(element("Button1"));
  ASSERT_EQ(antwort.boxen().size(), 1u);
  EXPECT_EQ(antwort.boxen()[0].text, u8("Ihre Eingabe   abc\nenthält unzulässige Zeichen!"));
  EXPECT_EQ(fokus(), feld(Feld::EA2));
  EXPECT_FALSE(static_cast<QPushButton*>(element("Button1"))->isDown());
  EXPECT_EQ(form->zeichenlaeufe_begonnen(), laeufe);
  EXPECT_EQ(form->bild(), bild);

  klick(element("RG_Ua_Wahl_4"));
  ASSERT_EQ(antwort.boxen().size(), 2u);
  EXPECT_TRUE(static_cast<QRadioButton*>(element("RG_Ua_Wahl_2"))->isChecked());
  EXPECT_EQ(form->zustand().ua_wahl, 3);
  EXPECT_EQ(form->zeichenlaeufe_begonnen(), laeufe);
  EXPECT_EQ(fokus(), feld(Feld::EA2));
}

TEST_F(Formtest, DoppelklickAufEinAnderesFeldBeiUnzulaessigemTextBleibtOhneWirkung) {
  fokus_auf(Feld::EA2);
  tippen(u8("abc"));
  Boxbeantworter antwort;
  QTest::mouseDClick(feld(Feld::EA1), Qt::LeftButton);
  EXPECT_GE(antwort.boxen().size(), 1u);
  EXPECT_EQ(fokus(), feld(Feld::EA2));
  EXPECT_EQ(feld(Feld::EA2)->text(), u8("abc"));
}

// A press delivered straight to a control, as Qt replays the press that
// closed a popup, without passing the window first.
void direkt_klicken(QWidget* w) {
  const QPoint mitte = w->rect().center();
  for (QEvent::Type art : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent ereignis(art, mitte, w->mapToGlobal(mitte), Qt::LeftButton,
                         art == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                         Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&ereignis);
    QApplication::instance()->notify(w, &ereignis);
  }
}

TEST_F(Formtest, DirektZugestellterDruckUebernimmtDasFeldGenauEinmal) {
  fokus_auf(Feld::EA2);
  tippen(u8("abc"));
  Boxbeantworter antwort;
  const int laeufe = form->zeichenlaeufe_begonnen();
  direkt_klicken(element("Button1"));
  ASSERT_EQ(antwort.boxen().size(), 1u);
  EXPECT_EQ(fokus(), feld(Feld::EA2));
  EXPECT_EQ(form->zeichenlaeufe_begonnen(), laeufe);

  tippen(u8("5"));
  direkt_klicken(feld(Feld::EA1));
  EXPECT_EQ(antwort.boxen().size(), 1u);
  EXPECT_EQ(form->zustand().A[2], 5.0L);
  // EA2 once when it lost the focus, then EA1 forward and EP1 back.
  EXPECT_EQ(form->zeichenlaeufe_begonnen(), laeufe + 3);
  EXPECT_EQ(fokusname(), "EA1");
}

TEST_F(Formtest, InvertierenWechseltDasFarbschemaHinUndZurueck) {
  klick(element("Binvertier"));
  EXPECT_TRUE(form->zustand().invertiert);
  EXPECT_EQ(form->fensterfarbe_aktuell(), clWhite);
  EXPECT_EQ(formschirm().pixel(400, 320), rgb(clWhite));
  EXPECT_EQ(form->zustand().farbe_ua, clPurple);
  EXPECT_EQ(form->zustand().farbe_ue, clRed);
  EXPECT_EQ(form->zustand().farbe_fg, clBlue);
  EXPECT_TRUE(farbe_im_bereich(form->bild(), QRect(240, 5, 341, 145), clRed));

  klick(element("Binvertier"));
  EXPECT_FALSE(form->zustand().invertiert);
  EXPECT_EQ(formschirm().pixel(400, 320), rgb(clBlack));
  EXPECT_EQ(form->zustand().farbe_ua, clLime);
}

// A click on a radio button reaches the form's choice, and the form's caption
// reaches "B_ua"; the chosen button takes the group's place in the widgets'
// focus chain.
TEST_F(Formtest, AusgangswahlErreichtDieFormUndDenKnopf) {
  const int vorher = form->zeichenlaeufe_vollendet();
  klick(element("RG_Ua_Wahl_4"));
  EXPECT_EQ(form->zustand().ua_wahl, 5);
  EXPECT_TRUE(static_cast<QRadioButton*>(element("RG_Ua_Wahl_4"))->isChecked());
  EXPECT_EQ(static_cast<QPushButton*>(element("B_ua"))->text(), u8("U C  anzeigen"));
  // A click on the checked button raises no choice.
  const int gewaehlt = form->zeichenlaeufe_vollendet();
  EXPECT_GT(gewaehlt, vorher);
  klick(element("RG_Ua_Wahl_4"));
  EXPECT_EQ(form->zeichenlaeufe_vollendet(), gewaehlt);

  fokus_auf(Feld::E_c);
  taste(Qt::Key_Tab);
  EXPECT_EQ(fokusname(), "RG_Ua_Wahl_4");
}

// Each arrow key reaches the form as its direction, and the form's choice
// reaches the radio buttons: the items' order, not their places on the
// screen (Down from "UA = U R3 " goes to "UA = U L ").
TEST_F(Formtest, PfeiltastenInDerAusgangswahlFolgenDerReihenfolge) {
  element("RG_Ua_Wahl_2")->setFocus(Qt::TabFocusReason);
  const std::pair<Qt::Key, const char*> schritte[] = {
      {Qt::Key_Down, "RG_Ua_Wahl_3"}, {Qt::Key_Right, "RG_Ua_Wahl_4"},
      {Qt::Key_Down, "RG_Ua_Wahl_0"}, {Qt::Key_Up, "RG_Ua_Wahl_4"},
      {Qt::Key_Left, "RG_Ua_Wahl_3"},
  };
  for (const auto& [taste_, ziel] : schritte) {
    SCOPED_TRACE(ziel);
    taste(taste_);
    EXPECT_EQ(fokusname(), ziel);
    EXPECT_TRUE(static_cast<QRadioButton*>(element(ziel))->isChecked());
    EXPECT_EQ(form->zustand().ua_wahl, QString(ziel).back().digitValue() + 1);
  }
}

// Up held down in E_c: the first press and each auto-repeat step the
// capacitance once through the E12 series, each one take-over and one redraw,
// the field showing the new value selected, and never a box.
TEST_F(Formtest, GehaltenePfeiltasteStuftJedeWiederholungEinmal) {
  fokus_auf(Feld::E_c);
  Boxbeantworter antwort;
  int laeufe = form->zeichenlaeufe_begonnen();
  bool wiederholung = false;
  for (const char* wert : {"1.2e-6", "1.5e-6", "1.8e-6", "2.2e-6", "2.7e-6", "3.3e-6"}) {
    SCOPED_TRACE(wert);
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), wiederholung);
    QApplication::sendEvent(feld(Feld::E_c), &druck);
    wiederholung = true;
    ++laeufe;
    EXPECT_EQ(form->zustand().C, zahl_lesen(wert).wert);
    EXPECT_EQ(form->zeichenlaeufe_begonnen(), laeufe);
    EXPECT_EQ(form->zeichenlaeufe_vollendet(), laeufe);
    EXPECT_EQ(feld(Feld::E_c)->text(),
              u8(" ") + QString::fromStdString(zahl_e6(form->zustand().C)));
    EXPECT_TRUE(ganz_markiert(feld(Feld::E_c)));
  }
  QApplication::processEvents();
  EXPECT_TRUE(antwort.boxen().empty());
  EXPECT_EQ(fokusname(), "E_c");
}

// Each key that steps, typed over a new text: the text is taken over and
// the value steps from it. Ctrl leaves the key to the field.
TEST_F(Formtest, SchritttastenMitUmschaltUndBildtasten) {
  struct Fall {
    Qt::Key taste;
    Qt::KeyboardModifiers umschalter;
    const char* danach;
  };
  const Fall faelle[] = {
      {Qt::Key_Up, Qt::NoModifier, "1.2e-6"},      {Qt::Key_Down, Qt::KeypadModifier, "8.2e-7"},
      {Qt::Key_Up, Qt::ShiftModifier, "1e-5"},     {Qt::Key_PageDown, Qt::NoModifier, "1e-7"},
      {Qt::Key_PageUp, Qt::ShiftModifier, "1e-5"}, {Qt::Key_Up, Qt::ControlModifier, nullptr},
  };
  fokus_auf(Feld::E_c);
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.danach ? fall.danach : "Strg");
    tippen(u8("1e-6"));
    const long double vorher = form->zustand().C;
    const int laeufe = form->zeichenlaeufe_begonnen();
    taste(fall.taste, fall.umschalter);
    if (fall.danach == nullptr) {
      EXPECT_EQ(form->zustand().C, vorher);
      EXPECT_EQ(form->zeichenlaeufe_begonnen(), laeufe);
      EXPECT_EQ(feld(Feld::E_c)->text(), u8("1e-6"));
      continue;
    }
    EXPECT_EQ(form->zustand().C, zahl_lesen(fall.danach).wert);
    EXPECT_EQ(form->zeichenlaeufe_begonnen(), laeufe + 1);
  }
}

// The wheel steps the focused field, a notch at a time, also one sent in
// halves; over another field it changes nothing.
TEST_F(Formtest, RadStuftNurDasFokussierteFeld) {
  fokus_auf(Feld::E_c);
  const auto drehen = [this](Feld f, int achtel, Qt::KeyboardModifiers umschalter) {
    const QPointF mitte = QRectF(feld(f)->rect()).center();
    QWheelEvent rad(mitte, feld(f)->mapToGlobal(mitte), QPoint(), QPoint(0, achtel), Qt::NoButton,
                    umschalter, Qt::NoScrollPhase, false);
    QApplication::sendEvent(feld(f), &rad);
  };
  const int laeufe = form->zeichenlaeufe_begonnen();
  drehen(Feld::E_c, 120, Qt::NoModifier);
  EXPECT_EQ(form->zustand().C, zahl_lesen("1.2e-6").wert);
  drehen(Feld::E_c, -60, Qt::NoModifier);
  EXPECT_EQ(form->zustand().C, zahl_lesen("1.2e-6").wert);
  drehen(Feld::E_c, -60, Qt::NoModifier);
  EXPECT_EQ(form->zustand().C, zahl_lesen("1e-6").wert);
  drehen(Feld::E_c, 120, Qt::ShiftModifier);
  EXPECT_EQ(form->zustand().C, zahl_lesen("1e-5").wert);
  EXPECT_EQ(form->zeichenlaeufe_begonnen(), laeufe + 3);

  const long double l = form->zustand().L;
  drehen(Feld::E_l, 120, Qt::NoModifier);
  EXPECT_EQ(form->zustand().L, l);
  EXPECT_EQ(form->zeichenlaeufe_begonnen(), laeufe + 3);
  EXPECT_EQ(fokusname(), "E_c");
}

TEST_F(Formtest, AusgangsansichtUndFrequenzgangZeichnenAufDasBild) {
  element("Bende")->setFocus(Qt::OtherFocusReason);
  const int vorher = form->zeichenlaeufe_vollendet();
  const QRect ausgang(240, 323, 341, 145);
  EXPECT_FALSE(farbe_im_bereich(form->bild(), ausgang, clLime));
  klick(element("B_ua"));
  EXPECT_EQ(form->zeichenlaeufe_vollendet(), vorher);
  EXPECT_TRUE(farbe_im_bereich(form->bild(), ausgang, clLime));

  const QRect frequenzgang(610, 4, 391, 307);
  klick(element("Button1"));
  EXPECT_EQ(form->zeichenlaeufe_vollendet(), vorher + 1);
  EXPECT_TRUE(farbe_im_bereich(form->bild(), frequenzgang, clAqua));
  // The redraw at its start has removed the output view.
  EXPECT_FALSE(farbe_im_bereich(form->bild(), ausgang, clLime));
}

// A fault in the redraw reaches the window as the program's box with a plain
// "OK", the focus the form gave reaches the widgets (after Tab the next
// field; after a press on a button that faults too, a click into a field
// gives that field), each with its text selected, and the next event runs.
TEST_F(Formtest, GleitkommafehlerZeigtDieBoxUndDasNaechsteEreignisLaeuft) {
  Boxbeantworter antwort;
  fokus_auf(Feld::E_r1);
  tippen(u8("0"));
  taste(Qt::Key_Tab);
  ASSERT_TRUE(antwort.boxen().empty());

  fokus_auf(Feld::E_r3);
  tippen(u8("0"));
  taste(Qt::Key_Tab);
  ASSERT_EQ(antwort.boxen().size(), 1u);
  EXPECT_EQ(antwort.boxen()[0].titel, TForm1::programmtitel());
  EXPECT_EQ(antwort.boxen()[0].text, u8("Ungültige Gleitkommaoperation."));
  EXPECT_EQ(antwort.boxen()[0].symbol, QMessageBox::Critical);
  EXPECT_EQ(antwort.boxen()[0].knoepfe, QStringList{u8("OK")});
  EXPECT_EQ(form->zustand().R3, 0.0L);
  EXPECT_EQ(fokusname(), "E_l");
  EXPECT_TRUE(ganz_markiert(feld(Feld::E_l)));

  klick(element("B_ua"));
  ASSERT_EQ(antwort.boxen().size(), 2u);
  klick(feld(Feld::E_r3));
  ASSERT_EQ(antwort.boxen().size(), 3u);
  EXPECT_EQ(fokusname(), "E_r3");
  EXPECT_TRUE(ganz_markiert(feld(Feld::E_r3)));

  tippen(u8("1e10"));
  taste(Qt::Key_Tab);
  EXPECT_EQ(antwort.boxen().size(), 3u);
  EXPECT_EQ(form->zustand().R3, 1e10L);
}

TEST_F(Formtest, AktivierungLaeuftNurEinmal) {
  fokus_auf(Feld::EA1);
  tippen(u8("7"));
  taste(Qt::Key_Tab);
  ASSERT_EQ(form->zustand().A[1], 7.0L);
  {
    Boxbeantworter antwort;
    tippen(u8("x"));
    taste(Qt::Key_Tab);
    ASSERT_EQ(antwort.boxen().size(), 1u);
  }
  const int laeufe = form->zeichenlaeufe_begonnen();
  {
    // Another application's window takes the focus and gives it back; the
    // refused text in EP1 is not taken over on the way.
    Boxbeantworter antwort;
    QWidget anderes;
    anderes.show();
    anderes.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&anderes));
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(antwort.boxen().empty());
  }
  EXPECT_EQ(form->zustand().A[1], 7.0L);
  EXPECT_EQ(form->zeichenlaeufe_begonnen(), laeufe);
  EXPECT_EQ(fokusname(), "EP1");
}

TEST_F(Formtest, SchliessenUebernimmtKeinFeld) {
  Boxbeantworter antwort;
  tippen(u8("kein Wert"));
  form->close();
  EXPECT_FALSE(form->isVisible());
  EXPECT_TRUE(antwort.boxen().empty());
}

// A style such as some desktop themes bring along: the buttons of dialogs
// carry icons (Fusion's green tick on "OK").
class Symbolknopfstil : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hinweis, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* rueckgabe) const override {
    if (hinweis == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hinweis, option, widget, rueckgabe);
  }
};

// Both boxes have a plain "OK", whatever the desktop's style puts on dialog
// buttons: the "Fehler" box of a refused entry and the fault box.
TEST_F(Formtest, MeldungsboxenHabenEinOkOhneSymbol) {
  QApplication::setStyle(new Symbolknopfstil(QStyleFactory::create(u8("Fusion"))));
  Boxbeantworter antwort;
  fokus_auf(Feld::E_r1);
  tippen(u8("0"));
  taste(Qt::Key_Tab);
  fokus_auf(Feld::E_r3);
  tippen(u8("0"));
  taste(Qt::Key_Tab);  // R1 = R3 = 0: the redraw faults
  fokus_auf(Feld::EA1);
  tippen(u8("x"));
  taste(Qt::Key_Tab);
  anwendung_einrichten(testanwendung());
  ASSERT_EQ(antwort.boxen().size(), 2u);
  EXPECT_EQ(antwort.boxen()[0].titel, TForm1::programmtitel());
  EXPECT_EQ(antwort.boxen()[1].titel, u8("Fehler"));
  for (const GeseheneBox& box : antwort.boxen()) {
    SCOPED_TRACE(box.titel.toStdString());
    EXPECT_EQ(box.knoepfe, QStringList{u8("OK")});
    EXPECT_FALSE(box.knopfsymbol);
    EXPECT_EQ(box.symbol, QMessageBox::Critical);
  }
}

// Whether two grabs of a control differ clearly in a frame around it: on each
// side one line, along the middle half of that side, in which every pixel's
// brightness differs by at least half the range.
bool rahmen_unterschied(const QImage& ohne, const QImage& mit) {
  const int b = ohne.width();
  const int h = ohne.height();
  const auto anders = [&](int x, int y) {
    return std::abs(qGray(ohne.pixel(x, y)) - qGray(mit.pixel(x, y))) >= 128;
  };
  const auto zeile = [&](int y) {
    for (int x = b / 4; x < 3 * b / 4; ++x)
      if (!anders(x, y)) return false;
    return true;
  };
  const auto spalte = [&](int x) {
    for (int y = h / 4; y < 3 * h / 4; ++y)
      if (!anders(x, y)) return false;
    return true;
  };
  bool oben = false, unten = false, links = false, rechts = false;
  for (int y = 0; y < h; ++y) (y < h / 2 ? oben : unten) = (y < h / 2 ? oben : unten) || zeile(y);
  for (int x = 0; x < b; ++x)
    (x < b / 2 ? links : rechts) = (x < b / 2 ? links : rechts) || spalte(x);
  return oben && unten && links && rechts;
}

// The control holding the keyboard focus shows a frame that stands out
// clearly from the face, for every button and for the selected item of the
// output choice, the controls that a user working by keyboard alone reaches
// besides the fields.
TEST_F(Formtest, FokussierterKnopfZeigtEinenKlarenRahmen) {
  for (const char* name : {"Button1", "B_ua", "Binvertier", "Bende", "RG_Ua_Wahl_2"}) {
    SCOPED_TRACE(name);
    fokus_auf(Feld::EA0);
    QWidget* knopf = element(name);
    const QImage ohne = knopf->grab().toImage();
    knopf->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(knopf->hasFocus());
    const QImage mit = knopf->grab().toImage();
    EXPECT_TRUE(rahmen_unterschied(ohne, mit));
  }
}

// The clipboard's text pasted into E_r1 over its whole text. A text the field
// can hold is taken whole, even beyond what a line edit holds by default of
// its kind: 32765 zeros and "12" store 12.
TEST_F(Formtest, LangerEingefuegterTextWirdGanzUebernommen) {
  QGuiApplication::clipboard()->setText(QString(32765, QLatin1Char('0')) + u8("12"));
  Boxbeantworter antwort;
  fokus_auf(Feld::E_r1);
  taste(Qt::Key_A, Qt::ControlModifier);
  taste(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(feld(Feld::E_r1)->text().size(), 32767);
  taste(Qt::Key_Tab);
  EXPECT_TRUE(antwort.boxen().empty());
  EXPECT_EQ(form->zustand().R1, 12.0L);
  EXPECT_EQ(feld(Feld::E_r1)->text(), u8(" 1.20000E+001"));
}

enum class Einfuegeweg { strg_v, umschalt_einfg, menue, ablegen };

// A text longer than the field can hold is refused whole, by every way it can
// come in, with a message that says so: the field keeps its text, and leaving
// it keeps the value (40000 zeros and "12" were once cut to 0 without a word).
TEST_F(Formtest, ZuLangerEingefuegterTextWirdMitMeldungAbgelehnt) {
  const QString zu_lang = QString(40000, QLatin1Char('0')) + u8("12");
  const QString meldung =
      u8("Der eingefügte Text ist zu lang: das Feld hätte damit 40002 Zeichen.\n"
         "Ein Eingabefeld fasst höchstens 32767 Zeichen; seine Eingabe bleibt, wie sie war.");
  QGuiApplication::clipboard()->setText(zu_lang);
  for (Einfuegeweg weg : {Einfuegeweg::strg_v, Einfuegeweg::umschalt_einfg, Einfuegeweg::menue,
                          Einfuegeweg::ablegen}) {
    SCOPED_TRACE(static_cast<int>(weg));
    Eingabefeld* r1 = feld(Feld::E_r1);
    fokus_auf(Feld::E_r1);
    const QString vorher = r1->text();
    const int laeufe = form->zeichenlaeufe_begonnen();
    Boxbeantworter antwort;
    switch (weg) {
      case Einfuegeweg::strg_v:
        taste(Qt::Key_V, Qt::ControlModifier);
        break;
      case Einfuegeweg::umschalt_einfg:
        taste(Qt::Key_Insert, Qt::ShiftModifier);
        break;
      case Einfuegeweg::menue: {
        const std::unique_ptr<QMenu> menue = r1->bearbeitungsmenue();
        for (QAction* aktion : menue->actions())
          if (aktion->text().startsWith(u8("&Einfügen"))) aktion->trigger();
        break;
      }
      case Einfuegeweg::ablegen: {
        // Dropped at the end: nothing is replaced, and the text grows by all of it.
        QMimeData daten;
        daten.setText(QString(32767 - vorher.size() + 1, QLatin1Char('0')));
        QDropEvent ablage(QPointF(r1->width() - 2, r1->height() / 2), Qt::CopyAction, &daten,
                          Qt::LeftButton, Qt::NoModifier);
        // Straight to the field: Qt routes a drop only within a drag it runs itself.
        static_cast<QLineEdit*>(r1)->event(&ablage);
        EXPECT_FALSE(ablage.isAccepted());
        break;
      }
    }
    // The box of a refused drop comes once the drop has been answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !antwort.boxen().empty(); }));
    ASSERT_EQ(antwort.boxen().size(), 1u);
    EXPECT_EQ(antwort.boxen()[0].titel, u8("Fehler"));
    if (weg != Einfuegeweg::ablegen) {
      EXPECT_EQ(antwort.boxen()[0].text, meldung);
    } else {
      EXPECT_TRUE(antwort.boxen()[0].text.contains(u8("damit 32768 Zeichen")));
    }
    EXPECT_EQ(r1->text(), vorher);
    EXPECT_EQ(fokus(), r1);
    taste(Qt::Key_Tab);
    EXPECT_EQ(antwort.boxen().size(), 1u);
    EXPECT_EQ(form->zustand().R1, 100.0L);
    EXPECT_EQ(form->zeichenlaeufe_begonnen(), laeufe + 1);
  }
}

// A refused text of 30000 characters: the "Fehler" box quotes its beginning
// and stays on the screen with its "OK" button (it once grew 5245 pixels tall).
TEST_F(Formtest, MeldungZuEinemLangenTextPasstAufDenBildschirm) {
  QString lang;
  for (int i = 0; i < 6000; ++i) lang += u8("12 V ");
  fokus_auf(Feld::EA1);
  feld(Feld::EA1)->setText(lang);
  Boxbeantworter antwort;
  taste(Qt::Key_Tab);
  ASSERT_EQ(antwort.boxen().size(), 1u);
  const GeseheneBox& box = antwort.boxen()[0];
  EXPECT_EQ(box.text,
            u8("Ihre Eingabe   ") + lang.left(80) + u8("…\nenthält unzulässige Zeichen!"));
  EXPECT_TRUE(box.bildschirm.contains(box.rahmen)) << box.rahmen.height();
  EXPECT_TRUE(box.bildschirm.contains(box.ok_rahmen));
  EXPECT_EQ(feld(Feld::EA1)->text(), lang);
}

// Every box is gone once it is answered: over a long session neither the
// window's objects nor the top-level widgets pile up, whichever box it was.
TEST_F(Formtest, BeantworteteBoxenBleibenNichtZurueck) {
  const qsizetype objekte = form->findChildren<QObject*>().size();
  // The window and the menu of its menu bar.
  QWidgetList fenster = QApplication::topLevelWidgets();
  Boxbeantworter antwort;
  fokus_auf(Feld::E_r1);
  tippen(u8("0"));
  taste(Qt::Key_Tab);
  for (int runde = 0; runde < 3; ++runde) {
    fokus_auf(Feld::E_r3);
    tippen(u8("0"));
    taste(Qt::Key_Tab);  // R1 = R3 = 0: the redraw faults
    fokus_auf(Feld::EA1);
    tippen(u8("x"));
    taste(Qt::Key_Tab);  // refused
  }
  ASSERT_EQ(antwort.boxen().size(), 6u);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(form->findChildren<QObject*>().size(), objekte);
  QWidgetList danach = QApplication::topLevelWidgets();
  std::sort(fenster.begin(), fenster.end());
  std::sort(danach.begin(), danach.end());
  EXPECT_EQ(danach, fenster);
  EXPECT_TRUE(fenster.contains(form.get()));
}

// Records the palette keys under which the style draws the buttons of the
// message boxes: Fusion keeps each button's picture in Qt's pixmap cache
// under that key, so a new key per box is a new picture per box.
class Schluesselzeuge : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* widget) const override {
    if (element == PE_PanelButtonCommand && widget != nullptr &&
        qobject_cast<const QMessageBox*>(widget->window()) != nullptr)
      schluessel.insert(option->palette.cacheKey());
    QProxyStyle::drawPrimitive(element, option, maler, widget);
  }
  mutable std::set<qint64> schluessel;
};

// Box after box the style draws the "OK" button under one palette key, so Qt's
// pixmap cache holds its picture once, not once per box.
TEST_F(Formtest, BoxenTeilenDieBilderDesStils) {
  auto* stil = qobject_cast<QProxyStyle*>(QApplication::style());
  ASSERT_NE(stil, nullptr);
  auto* zeuge = new Schluesselzeuge(QStyleFactory::create(QStringLiteral("Fusion")));
  stil->setBaseStyle(zeuge);
  // Each box is painted before it is answered.
  int gezeigt = 0;
  QTimer zeitgeber;
  QObject::connect(&zeitgeber, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    box->grab();
    ++gezeigt;
    box->button(QMessageBox::Ok)->click();
  });
  zeitgeber.start(5);
  for (int i = 0; i < 4; ++i) {
    fokus_auf(Feld::EA1);
    tippen(u8("x"));
    taste(Qt::Key_Tab);
  }
  EXPECT_EQ(gezeigt, 4);
  const std::set<qint64> schluessel = zeuge->schluessel;
  stil->setBaseStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  EXPECT_EQ(schluessel.size(), 1u);
}

}  // namespace

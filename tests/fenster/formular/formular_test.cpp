// The form's rules without a toolkit: the fake front-end plays user and
// toolkit. Most tests run twice, with boxes answered inside box_zeigen (as a
// modal box does) and answered only after the event has returned (as a page
// does); both must give the same result.

#include "fenster/formular/formular.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "attrappe.h"
#include "eingabe/parameter_testhilfe.h"
#include "eingabe/zahl_lesen.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/formular/aufschriften.h"

namespace {

std::string name(const std::optional<Bedienelement>& e) {
  return e ? elementname(*e) : "(keiner)";
}

TEST(Fokusreihe, VorUndZurueckMitUmlaufNurDasGewaehlteItem) {
  const std::vector<std::string> reihe{"EA0",          "EA1",     "EP1",  "EA2",  "EP2",  "EA3",
                                       "EP3",          "EA4",     "EP4",  "E_f1", "E_w1", "Bende",
                                       "Binvertier",   "E_r1",    "E_r2", "E_r3", "E_l",  "E_c",
                                       "RG_Ua_Wahl_4", "Button1", "B_ua"};
  const auto reihe_4 = fokusreihe(4);
  ASSERT_EQ(reihe_4.size(), reihe.size());
  const std::size_t n = reihe.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Bedienelement e = reihe_4[i];
    EXPECT_EQ(elementname(e), reihe[i]);
    EXPECT_EQ(name(fokusnachbar(e, 4, Richtung::vorwaerts)), reihe[(i + 1) % n]) << reihe[i];
    EXPECT_EQ(name(fokusnachbar(e, 4, Richtung::rueckwaerts)), reihe[(i + n - 1) % n]) << reihe[i];
  }
  // An item that is not selected stands in the selected item's place.
  EXPECT_EQ(name(fokusnachbar(Ausgangsitem{1}, 4, Richtung::vorwaerts)), "Button1");
  EXPECT_EQ(name(fokusnachbar(Ausgangsitem{1}, 4, Richtung::rueckwaerts)), "E_c");
  // With the focus on no control, the order starts at either end.
  EXPECT_EQ(name(fokusnachbar(std::nullopt, 4, Richtung::vorwaerts)), "EA0");
  EXPECT_EQ(name(fokusnachbar(std::nullopt, 4, Richtung::rueckwaerts)), "B_ua");
}

class Formulartest : public ::testing::TestWithParam<Antwort> {
 protected:
  Formulartest() : ui(GetParam()) { ui.formular = &form; }
  void SetUp() override {
    form.aktivieren();
    ok();
  }

  // The user answers whatever box is open (at once, when boxes wait).
  void ok() {
    while (ui.box_offen()) ui.beantworten();
  }
  void fokus_auf(Feld f) {
    ui.fokusziel = f;
    ui.markiert = f;
  }
  int laeufe() const { return form.zeichenlaeufe_begonnen(); }
  int vollendet() const { return form.zeichenlaeufe_vollendet(); }

  Schaltungszustand z;
  LeinwandAufzeichnung leinwand;
  Attrappe ui;
  Formular form{z, leinwand, ui};
};

INSTANTIATE_TEST_SUITE_P(Boxen, Formulartest, ::testing::Values(Antwort::sofort, Antwort::spaeter),
                         [](const auto& info) {
                           return info.param == Antwort::sofort ? std::string("sofort")
                                                                : std::string("spaeter");
                         });

TEST_P(Formulartest, AktivierungLaeuftEinmal) {
  EXPECT_EQ(ui.titel, programmtitel());
  EXPECT_EQ(ui.groesse, (Groesse{1024, 740}));
  EXPECT_EQ(ui.lage, (Fensterlage{448, 156}));
  EXPECT_EQ(ui.aufschriften[Aufschrift::Lu1], "UE(t) = A0 + A1·sin(1·w1·t+Ø_1) +");
  EXPECT_EQ(ui.aufschriften[Aufschrift::Lu2], "       + A2·sin(2·w1·t+Ø_2) + ");
  EXPECT_EQ(ui.aufschriften[Aufschrift::Lu3], "+ ... + A4·sin(4·w1·t+Ø_4)");
  EXPECT_EQ(ui.aufschriften[Aufschrift::Lu14], "Ø_3 =" + std::string(28, ' ') + "°");
  EXPECT_EQ(ui.aufschriften[Aufschrift::B_ua], "U R3  anzeigen");
  EXPECT_EQ(ui.item, 2);
  EXPECT_EQ(z.ua_wahl, 3);
  EXPECT_EQ(z.A[1], 80.0L);
  EXPECT_EQ(form.fensterfarbe(), clBlack);
  EXPECT_EQ(vollendet(), 1);
  EXPECT_EQ(name(ui.fokusziel), "EA0");
  EXPECT_EQ(ui.markiert, Feld::EA0);
  EXPECT_EQ(ui.text(Feld::EA0), " 4.00000E+001");
  EXPECT_TRUE(ui.boxen.empty());

  // Activated again (after a box, another application): nothing happens.
  ui.protokoll.clear();
  z.A[1] = 7;
  form.aktivieren();
  EXPECT_TRUE(ui.protokoll.empty());
  EXPECT_EQ(z.A[1], 7.0L);
}

TEST(Aktivierung, OhneBildschirmBleibtDieLage) {
  Schaltungszustand z;
  StummeLeinwand leinwand;
  Attrappe ui;
  Formular form(z, leinwand, ui);
  ui.formular = &form;
  ui.bildschirm.reset();
  form.aktivieren();
  EXPECT_FALSE(ui.lage.has_value());
  EXPECT_EQ(form.zeichenlaeufe_vollendet(), 1);
}

enum class Weg { tab, shift_tab, enter, mausdruck };

struct Verlassen {
  Feld feld;
  const char* text;
  Weg weg;
  const char* ziel;                  // focused afterwards
  bool ziel_markiert;                // the target field's whole text selected
  std::string meldung;               // empty: accepted
  const char* feldtext_danach = "";  // refused: the text the field keeps
  std::string meldung_danach = {};   // refused again: the message, where the text changed
};

// Leaving a field by each way: accepted, it is stored and redrawn and the
// focus moves on; refused, the "Fehler" box shows the message, the focus is
// back in the field with its text selected, and nothing is stored or drawn;
// leaving again is refused again.
TEST_P(Formulartest, FeldVerlassenUebernimmtOderLehntAb) {
  const std::string zeichen = "\renthält unzulässige Zeichen!";
  const Verlassen faelle[] = {
      {Feld::EA1, "60", Weg::tab, "EP1", true, ""},
      {Feld::E_r2, "-3", Weg::shift_tab, "E_r1", true, ""},
      {Feld::E_c, "1e-3", Weg::enter, "RG_Ua_Wahl_2", false, ""},
      {Feld::E_w1, "314", Weg::enter, "Bende", false, ""},
      {Feld::EA2, "5", Weg::mausdruck, "E_r1", false, ""},
      {Feld::EA1, "12 V", Weg::tab, "EA1", true, "Ihre Eingabe   12 V" + zeichen, "12 V"},
      {Feld::E_r2, "1,1E+999", Weg::shift_tab, "E_r2", true,
       "Ihre Eingabe   1.1E+999   liegt ausserhalb des zulässigen Wertebereiches!\r" +
           std::string(23, ' ') + "-1.000E+999 <= Zahl <= 1.000E+999",
       "1,1E+999"},
      {Feld::EP3, "1E+5000", Weg::enter, "EP3", true,
       "Ihre Eingabe   1E+5000\rist keine zulässige Zahl!", "1E+5000"},
      {Feld::E_f1, "0", Weg::mausdruck, "E_f1", true,
       "Ihre Eingabe für die Grundfrequenz   0   ist nicht zulässig!\r"
       "f1   muss   positiv und ungleich Null sein!",
       "0.00000",
       "Ihre Eingabe für die Grundfrequenz   0.00000   ist nicht zulässig!\r"
       "f1   muss   positiv und ungleich Null sein!"},
  };
  const auto verlassen = [this](Weg weg) {
    switch (weg) {
      case Weg::tab:
        ui.tab();
        break;
      case Weg::shift_tab:
        ui.shift_tab();
        break;
      case Weg::enter:
        ui.enter();
        break;
      case Weg::mausdruck:
        return form.mausdruck(Feld::E_r1);
    }
    return false;
  };
  for (const Verlassen& fall : faelle) {
    SCOPED_TRACE(std::string(feld_name(fall.feld)) + " " + fall.text);
    fokus_auf(fall.feld);
    ui.tippen(fall.text);
    const auto vorher = parameter(z);
    const int laeufe_vorher = laeufe();
    const std::size_t boxen = ui.boxen.size();
    const int bilder = ui.bilder;
    const bool druck_durch = verlassen(fall.weg);
    ok();
    EXPECT_EQ(name(ui.fokusziel), fall.ziel);
    const bool abgelehnt = !fall.meldung.empty();
    if (abgelehnt) {
      ASSERT_EQ(ui.boxen.size(), boxen + 1);
      EXPECT_EQ(ui.boxen.back(), (Meldefenster{Meldeart::eingabefehler, "Fehler", fall.meldung}));
      EXPECT_EQ(parameter(z), vorher);
      EXPECT_EQ(laeufe(), laeufe_vorher);
      EXPECT_EQ(ui.bilder, bilder);
      EXPECT_FALSE(druck_durch);
      EXPECT_EQ(ui.text(fall.feld), fall.feldtext_danach);
    } else {
      EXPECT_EQ(ui.boxen.size(), boxen);
      EXPECT_NE(parameter(z), vorher);
      EXPECT_EQ(vollendet(), laeufe_vorher + 1);
      EXPECT_EQ(druck_durch, fall.weg == Weg::mausdruck);
    }
    const bool feld_markiert =
        ui.markiert.has_value() && Bedienelement{*ui.markiert} == ui.fokusziel;
    EXPECT_EQ(feld_markiert, fall.ziel_markiert);
    if (!abgelehnt) continue;

    EXPECT_FALSE(verlassen(fall.weg));
    ok();
    ASSERT_EQ(ui.boxen.size(), boxen + 2);
    EXPECT_EQ(ui.boxen.back().text,
              fall.meldung_danach.empty() ? fall.meldung : fall.meldung_danach);
    EXPECT_EQ(name(ui.fokusziel), fall.ziel);
    EXPECT_EQ(ui.markiert, fall.feld);
    EXPECT_EQ(ui.text(fall.feld), fall.feldtext_danach);
    EXPECT_EQ(parameter(z), vorher);
    EXPECT_EQ(laeufe(), laeufe_vorher);
  }
}

// A mouse press that does not leave a field passes untouched: the toolkit
// gives the focus.
TEST_P(Formulartest, DruckOhneFokussiertesFeldGehtDurch) {
  ui.fokusziel = Knopf::Bende;
  ui.protokoll.clear();
  EXPECT_TRUE(form.mausdruck(Feld::EA1));
  fokus_auf(Feld::EA1);
  EXPECT_TRUE(form.mausdruck(Feld::EA1));
  EXPECT_EQ(laeufe(), 1);
  EXPECT_EQ(ui.protokoll, std::vector<std::string>{});
}

TEST_P(Formulartest, KnoepfeUndItemsWirkenNurMitDemFokus) {
  // EA0 holds the focus: a button's press or an item's choice that did not
  // take the focus does nothing, and the choice springs back.
  form.knopf_gedrueckt(Knopf::Bende);
  EXPECT_FALSE(ui.geschlossen);
  ui.item = 4;
  form.item_gewaehlt(4);
  EXPECT_EQ(ui.item, 2);
  EXPECT_EQ(z.ua_wahl, 3);
  EXPECT_EQ(laeufe(), 1);

  // With the focus on no field a press passes, and the button acts.
  ui.fokusziel = Knopf::Bende;
  struct Fall {
    Knopf knopf;
    int neue_laeufe;
    const char* gezeichnet;  // a text the button's view draws
  };
  for (const Fall& fall : {Fall{Knopf::B_ua, 0, "w / w1    UA ( t ) = U R3( t ) ="},
                           Fall{Knopf::Button1, 1, "w/w1"}, Fall{Knopf::Binvertier, 1, nullptr}}) {
    SCOPED_TRACE(elementname(fall.knopf));
    leinwand.befehle.clear();
    const int vorher = vollendet();
    ui.klicken(fall.knopf);
    EXPECT_EQ(vollendet(), vorher + fall.neue_laeufe);
    if (fall.gezeichnet != nullptr) {
      EXPECT_NE(leinwand.text_suchen(fall.gezeichnet), nullptr);
    }
  }
  EXPECT_TRUE(z.invertiert);
  EXPECT_EQ(form.fensterfarbe(), clWhite);
  EXPECT_EQ(ui.protokoll.back(), "bild");
  EXPECT_EQ(z.farbe_ua, clPurple);

  ui.klicken(Knopf::Bende);
  EXPECT_TRUE(ui.geschlossen);
}

// The buttons that show a state stand pressed while it is on: "Invertieren"
// for the light scheme, "Frequenzgang" and the output button while their view
// is on the picture, which every redraw cycle clears. "Beenden" shows none.
TEST_P(Formulartest, GedruecktFolgtDemSchemaUndDenAnsichtenImBild) {
  const auto gedrueckt = [this] {
    return std::array{form.gedrueckt(Knopf::Button1).value(), form.gedrueckt(Knopf::B_ua).value(),
                      form.gedrueckt(Knopf::Binvertier).value()};
  };
  EXPECT_FALSE(form.gedrueckt(Knopf::Bende).has_value());
  EXPECT_EQ(gedrueckt(), (std::array{false, false, false}));
  ui.fokusziel = Knopf::Bende;
  struct Schritt {
    Bedienelement klick;
    std::array<bool, 3> soll;  // Button1, B_ua, Binvertier
  };
  const Schritt schritte[] = {
      {Knopf::Button1, {true, false, false}},     {Knopf::B_ua, {true, true, false}},
      {Knopf::Binvertier, {false, false, true}},  {Knopf::B_ua, {false, true, true}},
      {Ausgangsitem{0}, {false, false, true}},    {Knopf::Button1, {true, false, true}},
      {Knopf::Binvertier, {false, false, false}},
  };
  for (const Schritt& s : schritte) {
    ui.klicken(s.klick);
    EXPECT_EQ(gedrueckt(), s.soll) << "nach " << elementname(s.klick);
  }
  // An accepted entry redraws, which takes the views off the picture.
  ui.klicken(Knopf::B_ua);
  fokus_auf(Feld::E_r1);
  ui.text(Feld::E_r1) = "5";
  form.tab(Richtung::vorwaerts);
  EXPECT_EQ(gedrueckt(), (std::array{false, false, false}));
}

TEST_P(Formulartest, AusgangswahlZeichnetNurBeiEinerAenderung) {
  ui.klicken(Ausgangsitem{4});
  // EA0 taken over on the press, then the new choice.
  EXPECT_EQ(vollendet(), 3);
  EXPECT_EQ(z.ua_wahl, 5);
  EXPECT_EQ(form.gewaehltes_item(), 4);
  EXPECT_EQ(ui.aufschriften[Aufschrift::B_ua], "U C  anzeigen");
  EXPECT_EQ(name(ui.fokusziel), "RG_Ua_Wahl_4");

  // The item already selected: nothing.
  form.item_gewaehlt(4);
  EXPECT_EQ(vollendet(), 3);
  EXPECT_EQ(ui.item, 4);

  // The selected item takes the radio group's place in the focus order.
  fokus_auf(Feld::E_c);
  ui.tab();
  EXPECT_EQ(name(ui.fokusziel), "RG_Ua_Wahl_4");
}

// Up and Left go to the previous item, Down and Right to the next, in the
// order of the items and round; each choice takes the focus and redraws.
TEST_P(Formulartest, PfeiltastenWaehlenDasVorigeOderNaechsteItem) {
  ui.fokusziel = Ausgangsitem{2};
  struct Schritt {
    Pfeil pfeil;
    int item;
    const char* knopftext;
  };
  const Schritt schritte[] = {
      {Pfeil::runter, 3, "U L  anzeigen"},  {Pfeil::rechts, 4, "U C  anzeigen"},
      {Pfeil::runter, 0, "U R1  anzeigen"}, {Pfeil::hoch, 4, "U C  anzeigen"},
      {Pfeil::links, 3, "U L  anzeigen"},   {Pfeil::hoch, 2, "U R3  anzeigen"},
  };
  for (const Schritt& s : schritte) {
    SCOPED_TRACE(s.item);
    const int vorher = vollendet();
    form.pfeiltaste(s.pfeil);
    EXPECT_EQ(ui.item, s.item);
    EXPECT_EQ(form.gewaehltes_item(), s.item);
    EXPECT_EQ(name(ui.fokusziel), elementname(Ausgangsitem{s.item}));
    EXPECT_EQ(z.ua_wahl, s.item + 1);
    EXPECT_EQ(ui.aufschriften[Aufschrift::B_ua], s.knopftext);
    EXPECT_EQ(vollendet(), vorher + 1);
  }
  // Elsewhere the arrow keys do nothing.
  fokus_auf(Feld::EA1);
  form.pfeiltaste(Pfeil::runter);
  EXPECT_EQ(form.gewaehltes_item(), 2);
  EXPECT_EQ(name(ui.fokusziel), "EA1");
}

struct Wertschrittfall {
  Feld feld;
  const char* getippt;  // nullptr: the field keeps the text the redraw wrote
  Schrittaste taste;
  bool umschalt;
  const char* wert_danach;  // the parameter afterwards, as typed
  const char* feldtext;     // the field's text afterwards
  std::string meldung;      // the box of a refused typed text
};

// A stepping key in the focused field: a typed text is taken over first (its
// refusal boxed, and then no step), the value steps, and the window is redrawn
// once with the field's text selected. At the range's end nothing happens.
TEST_P(Formulartest, WertschrittUebernimmtUndZeichnetEinmal) {
  const Wertschrittfall faelle[] = {
      {Feld::E_c, nullptr, Schrittaste::hoch, false, "1.2e-6", " 1.20000E-006", ""},
      {Feld::E_c, "4,7e-6", Schrittaste::hoch, false, "5.6e-6", " 5.60000E-006", ""},
      {Feld::E_f1, nullptr, Schrittaste::bild_runter, false, "10", " 1.00000E+001", ""},
      {Feld::EA1, nullptr, Schrittaste::runter, true, "70", " 7.00000E+001", ""},
      {Feld::EP1, "12.3", Schrittaste::hoch, false, "13", " 1.30000E+001", ""},
      {Feld::E_r1, "1e999", Schrittaste::hoch, false, "1e999", " 1.00000E+999", ""},
      {Feld::EA2, "12 V", Schrittaste::hoch, false, nullptr, "12 V",
       "Ihre Eingabe   12 V\renthält unzulässige Zeichen!"},
      {Feld::E_w1, "0", Schrittaste::hoch, false, nullptr, "0.00000",
       "Ihre Eingabe für die Grundkreisfrequenz   0   ist nicht zulässig!\r"
       "w1   muss   positiv und ungleich Null sein!"},
  };
  for (const Wertschrittfall& fall : faelle) {
    SCOPED_TRACE(std::string(feld_name(fall.feld)) + " " + (fall.getippt ? fall.getippt : ""));
    fokus_auf(fall.feld);
    if (fall.getippt != nullptr) ui.tippen(fall.getippt);
    const auto vorher = parameter(z);
    const std::size_t boxen = ui.boxen.size();
    const int laeufe_vorher = laeufe();
    EXPECT_TRUE(form.wert_schritt(fall.feld, fall.taste, fall.umschalt));
    ok();
    EXPECT_EQ(name(ui.fokusziel), feld_name(fall.feld));
    EXPECT_EQ(ui.markiert, fall.feld);
    EXPECT_EQ(ui.text(fall.feld), fall.feldtext);
    if (!fall.meldung.empty()) {
      ASSERT_EQ(ui.boxen.size(), boxen + 1);
      EXPECT_EQ(ui.boxen.back(), (Meldefenster{Meldeart::eingabefehler, "Fehler", fall.meldung}));
      EXPECT_EQ(parameter(z), vorher);
      EXPECT_EQ(laeufe(), laeufe_vorher);
      ui.tippen("1");
      ui.tab();
      continue;
    }
    EXPECT_EQ(ui.boxen.size(), boxen);
    EXPECT_EQ(feldbeschreibung(fall.feld).parameter(z), zahl_lesen(fall.wert_danach).wert);
    EXPECT_EQ(laeufe(), laeufe_vorher + 1);
    EXPECT_EQ(vollendet(), laeufe_vorher + 1);
  }
}

// Held at the end of the range, the key does nothing at all: no box, no
// redraw, not a call to the front-end. Another field than the focused one
// does not step.
TEST_P(Formulartest, WertschrittAmRandUndAusserhalbDesFokusTutNichts) {
  fokus_auf(Feld::E_r1);
  ui.tippen("1e999");
  EXPECT_TRUE(form.wert_schritt(Feld::E_r1, Schrittaste::hoch, false));
  const auto vorher = parameter(z);
  ui.protokoll.clear();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(form.wert_schritt(Feld::E_r1, Schrittaste::hoch, false));
  EXPECT_FALSE(form.wert_schritt(Feld::E_c, Schrittaste::hoch, false));
  EXPECT_TRUE(ui.protokoll.empty());
  EXPECT_TRUE(ui.boxen.empty());
  EXPECT_EQ(parameter(z), vorher);
  // One step down leaves the end again.
  EXPECT_TRUE(form.wert_schritt(Feld::E_r1, Schrittaste::runter, false));
  EXPECT_EQ(z.R1, zahl_lesen("8.2e998").wert);
}

TEST_P(Formulartest, UnzulaessigerTextHaeltKnopfUndItemAuf) {
  fokus_auf(Feld::EA2);
  ui.tippen("abc");
  ui.klicken(Knopf::Button1);
  ok();
  ui.klicken(Ausgangsitem{4});
  ok();
  ASSERT_EQ(ui.boxen.size(), 2u);
  EXPECT_EQ(ui.boxen[1].text, "Ihre Eingabe   abc\renthält unzulässige Zeichen!");
  EXPECT_EQ(name(ui.fokusziel), "EA2");
  EXPECT_EQ(ui.markiert, Feld::EA2);
  EXPECT_EQ(ui.item, 2);
  EXPECT_EQ(z.ua_wahl, 3);
  EXPECT_EQ(laeufe(), 1);
}

// A field that lost the focus to a press that bypassed the form is taken
// over then; a refusal takes the focus back.
TEST_P(Formulartest, FokusverlustAnEinenDirektenDruck) {
  fokus_auf(Feld::EA2);
  ui.tippen("5");
  ui.fokusziel = Knopf::Button1;
  form.fokus_verloren(Feld::EA2, Knopf::Button1);
  EXPECT_EQ(z.A[2], 5.0L);
  EXPECT_EQ(vollendet(), 2);

  fokus_auf(Feld::EA2);
  ui.tippen("abc");
  ui.fokusziel = Knopf::Button1;
  form.fokus_verloren(Feld::EA2, Knopf::Button1);
  ok();
  EXPECT_EQ(ui.boxen.size(), 1u);
  EXPECT_EQ(name(ui.fokusziel), "EA2");
  EXPECT_EQ(ui.markiert, Feld::EA2);
  EXPECT_EQ(laeufe(), 2);
}

// R1 = R3 = 0 makes the redraw fault: the handler ends with the fault box,
// the values stay stored, the picture ends where the fault arose, and the
// focus has moved on with the next field ready to be typed over.
TEST_P(Formulartest, GleitkommafehlerBeendetDenHandler) {
  fokus_auf(Feld::E_r1);
  ui.tippen("0");
  ui.tab();
  fokus_auf(Feld::E_r3);
  ui.tippen("0");
  leinwand.befehle.clear();
  const int vorher = vollendet();
  ui.tab();
  ok();
  ASSERT_EQ(ui.boxen.size(), 1u);
  EXPECT_EQ(ui.boxen[0], (Meldefenster{Meldeart::gleitkommafehler, programmtitel(),
                                       "Ungültige Gleitkommaoperation."}));
  EXPECT_EQ(z.R1, 0.0L);
  EXPECT_EQ(z.R3, 0.0L);
  EXPECT_EQ(vollendet(), vorher);
  EXPECT_EQ(laeufe(), vorher + 1);
  // The analysis at the start of the input view faulted: the surface was
  // cleared and nothing drawn after.
  ASSERT_FALSE(leinwand.befehle.empty());
  EXPECT_EQ(leinwand.befehle.back().art, Befehlsart::Refresh);
  EXPECT_EQ(name(ui.fokusziel), "E_l");
  EXPECT_EQ(ui.markiert, Feld::E_l);

  // The next event runs; it faults again as long as the values cause it.
  ui.shift_tab();
  ok();
  EXPECT_EQ(ui.boxen.size(), 2u);
  EXPECT_EQ(name(ui.fokusziel), "E_r3");
  EXPECT_EQ(ui.markiert, Feld::E_r3);
  ui.tippen("5");
  ui.tab();
  ok();
  EXPECT_EQ(ui.boxen.size(), 2u);
  EXPECT_EQ(z.R3, 5.0L);
  EXPECT_EQ(vollendet(), vorher + 1);
}

// A click into the focused field while it holds a refused text gives one
// message: the click ends after the refused move forward, with the focus in
// the field and its text selected, in the zero case of f1 the canonical
// "0.00000". The repaired text is then taken over without another message.
TEST_P(Formulartest, KlickInEinFeldMitUnzulaessigemTextMeldetEinmal) {
  struct Fall {
    Feld feld;
    const char* eingabe;
    std::string meldung;
    const char* feldtext_danach;
  };
  const Fall faelle[] = {
      {Feld::E_c, "12 V", "Ihre Eingabe   12 V\renthält unzulässige Zeichen!", "12 V"},
      {Feld::E_f1, "0",
       "Ihre Eingabe für die Grundfrequenz   0   ist nicht zulässig!\r"
       "f1   muss   positiv und ungleich Null sein!",
       "0.00000"},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(feld_name(fall.feld));
    ui.klicken(fall.feld);
    ui.tippen(fall.eingabe);
    const int vorher = laeufe();
    const std::size_t boxen = ui.boxen.size();
    ui.klicken(fall.feld);
    ok();
    ASSERT_EQ(ui.boxen.size(), boxen + 1);
    EXPECT_EQ(ui.boxen.back().text, fall.meldung);
    EXPECT_EQ(name(ui.fokusziel), feld_name(fall.feld));
    EXPECT_EQ(ui.markiert, fall.feld);
    EXPECT_EQ(ui.text(fall.feld), fall.feldtext_danach);
    EXPECT_EQ(laeufe(), vorher);

    ui.tippen("1");
    ui.tab();
    ok();
    EXPECT_EQ(ui.boxen.size(), boxen + 1);
    EXPECT_EQ(laeufe(), vorher + 1);
  }
}

// A click into a field whose redraw faults leaves the focus in that field
// with its text selected, so that a repair typed next goes there. The fault
// box and the stored values stay as for any fault.
TEST_P(Formulartest, KlickInEinFeldBleibtDortAuchWennDasNeuzeichnenScheitert) {
  fokus_auf(Feld::E_r1);
  ui.tippen("0");
  ui.tab();
  fokus_auf(Feld::E_r3);
  ui.tippen("0");
  ui.tab();
  ok();
  ui.klicken(Knopf::B_ua);  // leaves E_l: the redraw faults, the button does not act
  ok();
  ui.klicken(Feld::E_r3);
  ok();
  ASSERT_EQ(ui.boxen.size(), 3u);
  for (const Meldefenster& box : ui.boxen) {
    EXPECT_EQ(box.titel, programmtitel());
    EXPECT_EQ(box.text, "Ungültige Gleitkommaoperation.");
  }
  EXPECT_EQ(name(ui.fokusziel), "E_r3");
  EXPECT_EQ(ui.markiert, Feld::E_r3);
  EXPECT_EQ(z.R1, 0.0L);
  EXPECT_EQ(z.R3, 0.0L);

  ui.tippen("1e10");
  ui.tab();
  ok();
  EXPECT_EQ(ui.boxen.size(), 3u);
  EXPECT_EQ(z.R3, 1e10L);
  EXPECT_EQ(z.L, Schaltungszustand{}.L);  // L keeps its start value
}

// Boxes answered later: while one is open every event is ignored (a choice
// springs back); the answer runs what follows the box.
TEST(Boxfolge, WaehrendEineBoxOffenIstZaehltKeinEreignis) {
  Schaltungszustand z;
  StummeLeinwand leinwand;
  Attrappe ui(Antwort::spaeter);
  Formular form(z, leinwand, ui);
  ui.formular = &form;
  form.aktivieren();
  ui.fokusziel = Feld::EA2;
  ui.tippen("abc");
  ui.tab();
  ASSERT_TRUE(form.box_offen());
  EXPECT_EQ(ui.boxen.size(), 1u);

  ui.protokoll.clear();
  ui.tab();
  ui.shift_tab();
  ui.enter();
  form.click_focus(Feld::EA2);
  form.knopf_gedrueckt(Knopf::Binvertier);
  form.fokus_verloren(Feld::EA2, Knopf::Button1);
  EXPECT_FALSE(form.mausdruck(Knopf::Bende));
  EXPECT_EQ(ui.protokoll, std::vector<std::string>{});
  ui.item = 0;
  form.item_gewaehlt(0);
  EXPECT_EQ(ui.item, 2);
  EXPECT_EQ(ui.boxen.size(), 1u);
  EXPECT_EQ(form.zeichenlaeufe_begonnen(), 1);

  ui.protokoll.clear();
  ui.beantworten();
  EXPECT_FALSE(form.box_offen());
  EXPECT_EQ(ui.protokoll, (std::vector<std::string>{"fokus EA2 tastatur", "markieren EA2"}));
  ui.tippen("1");
  ui.tab();
  EXPECT_EQ(z.A[2], 1.0L);
}

// The same use with boxes answered inside box_zeigen and after the event:
// every call to the front-end comes in the same order.
TEST(Boxfolge, SofortUndSpaeterBeantwortetGebenDieselbeFolge) {
  const auto bedienen = [](Antwort antwort) {
    Schaltungszustand z;
    StummeLeinwand leinwand;
    Attrappe ui(antwort);
    Formular form(z, leinwand, ui);
    ui.formular = &form;
    const auto ok = [&] {
      while (ui.box_offen()) ui.beantworten();
    };
    form.aktivieren();
    ui.tippen("x");
    ui.tab();  // refused
    ok();
    ui.klicken(Knopf::B_ua);  // refused again, the button does nothing
    ok();
    ui.tippen("0");
    ui.klicken(Feld::E_r1);  // accepted on the press, then the click
    ui.tippen("0");
    ui.tab();
    ok();
    ui.klicken(Feld::E_r3);
    ui.tippen("0");
    ui.enter();  // the redraw faults
    ok();
    ui.klicken(Knopf::Binvertier);  // faults again
    ok();
    return ui.protokoll;
  };
  const std::vector<std::string> sofort = bedienen(Antwort::sofort);
  EXPECT_EQ(bedienen(Antwort::spaeter), sofort);
  EXPECT_EQ(std::count_if(sofort.begin(), sofort.end(),
                          [](const std::string& s) { return s.rfind("box ", 0) == 0; }),
            4);
}

// A paste or drop the field cannot hold is an event of the form: the
// "Fehler" box comes through the run of handlers, so that nothing else
// starts while it is open, and nothing is taken over or redrawn; the field
// keeps its text and the focus, and leaving it later takes the old text over.
TEST_P(Formulartest, ZuLangeEinfuegungWirdMitFehlerboxAbgelehnt) {
  EXPECT_TRUE(passt_ins_feld(feld_hoechstlaenge));
  EXPECT_FALSE(passt_ins_feld(feld_hoechstlaenge + 1));
  fokus_auf(Feld::E_r1);
  const std::string vorher = ui.text(Feld::E_r1);
  const int laeufe_vorher = laeufe();
  ui.protokoll.clear();
  form.einfuegung_abgelehnt(Feld::E_r1, 40002);
  const Meldefenster erwartet{Meldeart::eingabefehler, "Fehler",
                              "Der eingefügte Text ist zu lang: das Feld hätte damit 40002 "
                              "Zeichen.\rEin Eingabefeld fasst höchstens 32767 Zeichen; seine "
                              "Eingabe bleibt, wie sie war."};
  ASSERT_EQ(ui.boxen, std::vector<Meldefenster>{erwartet});
  if (GetParam() == Antwort::spaeter) {
    // A second refusal and a Tab while the box is open are ignored.
    EXPECT_TRUE(form.box_offen());
    form.einfuegung_abgelehnt(Feld::E_r1, 50000);
    ui.tab();
  }
  ok();
  EXPECT_EQ(ui.boxen.size(), 1u);
  EXPECT_EQ(ui.protokoll, std::vector<std::string>{"box Fehler: " + erwartet.text});
  EXPECT_EQ(ui.text(Feld::E_r1), vorher);
  EXPECT_EQ(name(ui.fokusziel), "E_r1");
  EXPECT_EQ(laeufe(), laeufe_vorher);
  EXPECT_FALSE(form.box_offen());

  ui.tab();
  EXPECT_EQ(name(ui.fokusziel), "E_r2");
  EXPECT_EQ(laeufe(), laeufe_vorher + 1);
  EXPECT_EQ(ui.boxen.size(), 1u);
}

// A field counts as left only when another control of the window took the
// focus; a focus gone to no control (another window, a box, a menu) or
// staying with the field leaves it as it is. A refused text shows when it
// was taken over.
TEST_P(Formulartest, FokusverlustZaehltNurAnEinAnderesBedienelement) {
  struct Fall {
    const char* name;
    std::optional<Bedienelement> neu;
    bool verlassen;
  };
  const Fall faelle[] = {
      {"an einen Knopf", Knopf::Bende, true},   {"an ein anderes Feld", Feld::EA3, true},
      {"an ein Item", Ausgangsitem{4}, true},   {"an kein Bedienelement", std::nullopt, false},
      {"an das Feld selbst", Feld::EA2, false},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    fokus_auf(Feld::EA2);
    ui.tippen("abc");
    const std::size_t boxen = ui.boxen.size();
    ui.fokusziel = fall.neu;
    form.fokus_verloren(Feld::EA2, fall.neu);
    ok();
    EXPECT_EQ(ui.boxen.size(), boxen + (fall.verlassen ? 1 : 0));
    if (fall.verlassen) {
      EXPECT_EQ(name(ui.fokusziel), "EA2");
    }
  }
}

// A toolkit reports the focus loss of every move, the form's own included.
class MeldendeAttrappe : public Attrappe {
 public:
  using Attrappe::Attrappe;
  void fokus_geben(const Bedienelement& ziel, Fokusart art) override {
    const std::optional<Bedienelement> vorher = fokusziel;
    Attrappe::fokus_geben(ziel, art);
    const auto* feld = vorher ? std::get_if<Feld>(&*vorher) : nullptr;
    if (feld != nullptr && Bedienelement{*feld} != ziel) formular->fokus_verloren(*feld, ziel);
  }
};

// The moves the form makes itself come while its handler runs: the field is
// taken over once, by the move, and a refusal shows one box.
TEST(Fokusverlust, EigeneWechselDesFormularsZaehlenNichtNochEinmal) {
  for (const Antwort antwort : {Antwort::sofort, Antwort::spaeter}) {
    SCOPED_TRACE(antwort == Antwort::sofort ? "sofort" : "spaeter");
    Schaltungszustand z;
    StummeLeinwand leinwand;
    MeldendeAttrappe ui(antwort);
    Formular form(z, leinwand, ui);
    ui.formular = &form;
    const auto ok = [&] {
      while (ui.box_offen()) ui.beantworten();
    };
    form.aktivieren();
    ok();
    ui.tippen("7");
    const int vorher = form.zeichenlaeufe_vollendet();
    ui.tab();
    EXPECT_EQ(z.A[0], 7.0L);
    EXPECT_EQ(form.zeichenlaeufe_vollendet(), vorher + 1);
    EXPECT_EQ(name(ui.fokusziel), "EA1");

    ui.tippen("x");
    ui.klicken(Knopf::Button1);
    ok();
    EXPECT_EQ(ui.boxen.size(), 1u);
    EXPECT_EQ(name(ui.fokusziel), "EA1");
  }
}

TEST(Meldefenster, AnzeigetextBrichtDieZeileAmWagenruecklauf) {
  const Meldefenster meldung{Meldeart::eingabefehler, "Fehler", "eins\rzwei\r"};
  EXPECT_EQ(anzeigetext(meldung), "eins\nzwei\n");
  EXPECT_EQ(meldung.text, "eins\rzwei\r");
}

}  // namespace

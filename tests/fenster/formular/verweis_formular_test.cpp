// The link in the form: a form started with a link must end where a user who
// types the same texts and presses the same buttons ends, to the last bit of
// every value and every drawing call of the picture; refused pairs leave
// their fields alone and are named in one box; the form tells its front-end
// the link of what it shows whenever that changes. Every test runs with boxes
// answered inside box_zeigen and answered after the event.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "attrappe.h"
#include "eingabe/parameter_testhilfe.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/formular/aufschriften.h"
#include "fenster/formular/formular.h"
#include "fenster/mitnahme/werte_csv.h"
#include "xoshiro.h"

namespace {

// A front-end that also records the links the form reports.
class VerweisAttrappe : public Attrappe {
 public:
  using Attrappe::Attrappe;
  std::vector<std::string> gemeldet;
  void verweis_geaendert(const std::string& fragment) override { gemeldet.push_back(fragment); }
};

// One window: state, canvas, front-end and form.
struct Sitzung {
  explicit Sitzung(Antwort antwort) : ui(antwort) { ui.formular = &form; }

  void ok() {
    while (ui.box_offen()) ui.beantworten();
  }
  void oeffnen(const std::string& verweis) {
    form.verweis_oeffnen(verweis);
    ok();
  }
  void starten(const std::string* verweis = nullptr) {
    if (verweis != nullptr) form.verweis_vormerken(*verweis);
    form.aktivieren();
    ok();
  }
  // The user puts the focus into the field, types the text and leaves with Tab.
  void eingeben(Feld feld, const std::string& text) {
    ui.fokusziel = feld;
    ui.markiert = feld;
    ui.tippen(text);
    ui.tab();
    ok();
    // Then on to a button, so that the next action takes no field over:
    // leaving E_w1 even unchanged would set f1 from its rounded text.
    ui.fokusziel = Knopf::Bende;
  }
  void klicken(const Bedienelement& ziel) {
    ui.klicken(ziel);
    ok();
  }

  // The drawing calls of the picture on show: from the last clearing on.
  std::vector<Zeichenbefehl> bild() const {
    auto letzter = leinwand.befehle.end();
    for (auto it = leinwand.befehle.begin(); it != leinwand.befehle.end(); ++it)
      if (it->art == Befehlsart::Refresh) letzter = it;
    return {letzter, leinwand.befehle.end()};
  }

  Schaltungszustand z;
  LeinwandAufzeichnung leinwand;
  VerweisAttrappe ui;
  Formular form{z, leinwand, ui};
};

// The sixteen parameters compared bit by bit, not only by value.
std::vector<std::string> parameterbits(const Schaltungszustand& z) {
  std::vector<std::string> bits;
  for (long double wert : parameter(z)) {
    char roh[10];
    std::memcpy(roh, &wert, sizeof roh);
    bits.emplace_back(roh, sizeof roh);
  }
  return bits;
}

// Everything a user sees, and the values behind it.
void gleich_erwarten(const Sitzung& a, const Sitzung& b) {
  EXPECT_EQ(parameterbits(a.z), parameterbits(b.z));
  EXPECT_EQ(a.z.ua_wahl, b.z.ua_wahl);
  EXPECT_EQ(a.z.invertiert, b.z.invertiert);
  EXPECT_EQ(a.ui.texte, b.ui.texte);
  EXPECT_EQ(a.ui.farben, b.ui.farben);
  EXPECT_EQ(a.ui.wertlabel, b.ui.wertlabel);
  EXPECT_EQ(a.ui.aufschriften, b.ui.aufschriften);
  EXPECT_EQ(a.ui.item, b.ui.item);
  EXPECT_EQ(a.form.fensterfarbe(), b.form.fensterfarbe());
  EXPECT_TRUE(a.bild() == b.bild());
}

class Verweistest : public ::testing::TestWithParam<Antwort> {};

INSTANTIATE_TEST_SUITE_P(Boxen, Verweistest, ::testing::Values(Antwort::sofort, Antwort::spaeter),
                         [](const auto& info) {
                           return info.param == Antwort::sofort ? std::string("sofort")
                                                                : std::string("spaeter");
                         });

// A link and the session that types and presses the same.
struct Fall {
  std::string verweis;
  std::vector<std::pair<Feld, std::string>> eingaben;
  std::vector<Bedienelement> klicks;
};

TEST_P(Verweistest, VerweisGibtWasDasTippenGibt) {
  const std::vector<Fall> faelle{
      {"#EA0=12.5&E_r1=3%2C3&E_c=%201e-6",
       {{Feld::EA0, "12.5"}, {Feld::E_r1, "3,3"}, {Feld::E_c, " 1e-6"}},
       {}},
      {"EA1=0&EP2=-45&EA2=10&UA=5",
       {{Feld::EA1, "0"}, {Feld::EP2, "-45"}, {Feld::EA2, "10"}},
       {Ausgangsitem{4}}},
      {"E_f1=250&UA=1&hell=1", {{Feld::E_f1, "250"}}, {Ausgangsitem{0}, Knopf::Binvertier}},
      {"E_l=0.2&fg=1", {{Feld::E_l, "0.2"}}, {Knopf::Button1}},
      {"UA=2&ausgang=1&hell=0", {}, {Ausgangsitem{1}, Knopf::B_ua}},
      // The frequency response first, the output view over it.
      {"E_w1=%2B1e3&ausgang=1&fg=1&hell=1",
       {{Feld::E_w1, "+1e3"}},
       {Knopf::Binvertier, Knopf::Button1, Knopf::B_ua}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.verweis);
    Sitzung verweis(GetParam());
    verweis.starten(&fall.verweis);
    Sitzung getippt(GetParam());
    getippt.starten();
    for (const auto& [feld, text] : fall.eingaben) getippt.eingeben(feld, text);
    for (const Bedienelement& ziel : fall.klicks) getippt.klicken(ziel);

    gleich_erwarten(verweis, getippt);
    EXPECT_TRUE(verweis.ui.boxen.empty());
    EXPECT_EQ(verweis.ui.fokusziel, Bedienelement{Feld::EA0});
    EXPECT_EQ(verweis.ui.markiert, Feld::EA0);
    EXPECT_EQ(verweis.form.verweis(), getippt.form.verweis());
  }
}

TEST_P(Verweistest, AbgelehntePaareLassenIhrFeldUndStehenInEinerBox) {
  Sitzung s(GetParam());
  const std::string link = "EA0=abc&EA1=50&foo=1&UA=9&E_f1=0&EP1=--1";
  s.starten(&link);
  ASSERT_EQ(s.ui.boxen.size(), 1u);
  EXPECT_EQ(s.ui.boxen[0].art, Meldeart::eingabefehler);
  EXPECT_EQ(s.ui.boxen[0].titel, "Fehler");
  for (const char* paar : {"EA0=abc", "foo=1", "UA=9", "E_f1=0", "EP1=--1"})
    EXPECT_NE(s.ui.boxen[0].text.find(paar), std::string::npos) << paar;
  // The box follows the picture; afterwards EA0 is ready to be typed over.
  const auto box = std::find_if(s.ui.protokoll.begin(), s.ui.protokoll.end(),
                                [](const std::string& e) { return e.rfind("box", 0) == 0; });
  EXPECT_NE(std::find(s.ui.protokoll.begin(), box, "bild"), box);
  EXPECT_EQ(s.ui.fokusziel, Bedienelement{Feld::EA0});
  EXPECT_EQ(s.ui.markiert, Feld::EA0);

  // Only EA1 was taken; everything else is as typing EA1 alone gives it.
  Sitzung getippt(GetParam());
  getippt.starten();
  getippt.eingeben(Feld::EA1, "50");
  gleich_erwarten(s, getippt);
}

TEST_P(Verweistest, GanzAbgelehnterVerweisAendertNurDieBox) {
  std::string zu_lang;
  while (zu_lang.size() <= verweis_hoechstlaenge) zu_lang += "EA0=1&";
  for (const std::string& link : {zu_lang, std::string("#EA0=1&EA0=2&UA=0")}) {
    Sitzung s(GetParam());
    s.starten(&link);
    Sitzung ohne(GetParam());
    ohne.starten();
    ASSERT_EQ(s.ui.boxen.size(), 1u);
    EXPECT_EQ(s.ui.boxen[0].titel, "Fehler");
    if (link == zu_lang) {
      EXPECT_NE(s.ui.boxen[0].text.find("Link länger als"), std::string::npos);
      gleich_erwarten(s, ohne);
      EXPECT_EQ(s.form.zeichenlaeufe_begonnen(), ohne.form.zeichenlaeufe_begonnen());
    } else {
      // The first EA0 counts; the second one and the bad item are refused.
      EXPECT_EQ(s.z.A[0], 1.0L);
      EXPECT_EQ(s.z.ua_wahl, 3);
    }
  }
}

TEST_P(Verweistest, GleitkommafehlerBeendetDasAnwenden) {
  Sitzung s(GetParam());
  const std::string link = "E_r1=0&EA1=abc&E_r3=0&EA0=7&UA=1";
  s.starten(&link);
  ASSERT_EQ(s.ui.boxen.size(), 2u);
  EXPECT_EQ(s.ui.boxen[0], (Meldefenster{Meldeart::gleitkommafehler, programmtitel(),
                                         "Ungültige Gleitkommaoperation."}));
  EXPECT_EQ(s.ui.boxen[1].titel, "Fehler");
  EXPECT_NE(s.ui.boxen[1].text.find("EA1=abc"), std::string::npos);
  EXPECT_EQ(s.z.R1, 0.0L);
  EXPECT_EQ(s.z.R3, 0.0L);
  EXPECT_EQ(s.z.A[0], 40.0L);  // after the fault: not applied
  EXPECT_EQ(s.form.gewaehltes_item(), 2);
  EXPECT_EQ(s.ui.fokusziel, Bedienelement{Feld::EA0});
  EXPECT_EQ(s.ui.markiert, Feld::EA0);
}

// verweis() of a form, applied to a fresh one, gives the same picture.
TEST_P(Verweistest, VerweisDesFormularsGibtDasselbeBild) {
  Sitzung alt(GetParam());
  alt.starten();
  alt.eingeben(Feld::EA2, "33,5");
  alt.eingeben(Feld::EP3, "-90");
  alt.eingeben(Feld::E_r2, "1e2");
  // More digits than a field shows: the link carries the text as typed, so
  // the values come back to the last bit.
  alt.eingeben(Feld::E_l, "0.123456789012345");
  alt.eingeben(Feld::E_w1, "2000.00001234");
  alt.klicken(Ausgangsitem{3});
  alt.klicken(Knopf::Binvertier);
  alt.klicken(Knopf::Button1);
  alt.klicken(Knopf::B_ua);
  const std::string link = alt.form.verweis();
  EXPECT_NE(link.find("&UA=4&hell=1&ausgang=1&fg=1"), std::string::npos) << link;
  // w1 was entered last: f1 follows from it and is left out.
  EXPECT_NE(link.find("E_w1="), std::string::npos);
  EXPECT_EQ(link.find("E_f1="), std::string::npos);

  Sitzung neu(GetParam());
  neu.starten(&link);
  gleich_erwarten(neu, alt);
  EXPECT_EQ(neu.form.verweis(), link);
  EXPECT_TRUE(neu.ui.boxen.empty());
}

TEST_P(Verweistest, VerweisWirdNachJederAenderungGemeldet) {
  Sitzung s(GetParam());
  s.starten();
  ASSERT_EQ(s.ui.gemeldet.size(), 1u);
  // At the start values the link is empty: the bare address.
  EXPECT_EQ(s.ui.gemeldet.back(), "");
  EXPECT_EQ(s.form.verweis(), "");

  // Leaving a field with its text unchanged redraws but changes no link.
  s.eingeben(Feld::EA0, s.ui.text(Feld::EA0));
  s.klicken(Knopf::B_ua);
  ASSERT_EQ(s.ui.gemeldet.size(), 2u);
  EXPECT_EQ(s.ui.gemeldet.back(), "#ausgang=1");
  s.klicken(Knopf::B_ua);
  EXPECT_EQ(s.ui.gemeldet.size(), 2u);
  // A redraw takes the output view off the picture.
  s.eingeben(Feld::EA1, "60");
  ASSERT_EQ(s.ui.gemeldet.size(), 3u);
  EXPECT_EQ(s.ui.gemeldet.back().find("ausgang"), std::string::npos);
  // Only the value that differs from its start value.
  EXPECT_EQ(s.ui.gemeldet.back(), "#EA1=60");
  s.klicken(Knopf::Binvertier);
  ASSERT_EQ(s.ui.gemeldet.size(), 4u);
  EXPECT_EQ(s.ui.gemeldet.back(), s.form.verweis());

  // After the activation a link is no longer taken.
  s.form.verweis_vormerken("EA0=1");
  s.eingeben(Feld::EA0, s.ui.text(Feld::EA0));
  EXPECT_EQ(s.z.A[0], 40.0L);
  EXPECT_EQ(s.ui.gemeldet.size(), 4u);
}

// The states whose links did not give the values back: a phase beside a
// zero amplitude, a minus sign with many digits in fields that keep the
// magnitude, a text over 256 bytes, seven of them. Each comes back bit for
// bit from a short link.
TEST_P(Verweistest, GrenzfaelleKommenBitGenauZurueck) {
  const std::string lang = std::string(280, ' ') + "0,000000000000000000123456789012345";
  std::vector<std::pair<Feld, std::string>> sieben_lange;
  for (Feld f : {Feld::EA0, Feld::EA1, Feld::EP1, Feld::EA3, Feld::E_r1, Feld::E_l, Feld::E_c})
    sieben_lange.emplace_back(f, lang);
  const std::vector<std::vector<std::pair<Feld, std::string>>> faelle{
      {{Feld::EP2, "1e-7"}},
      {{Feld::EA1, "-12.3456789"},
       {Feld::E_r1, "-1234.56789"},
       {Feld::E_l, "-0.123456789"},
       {Feld::E_c, "-1.23456789e-6"},
       {Feld::E_f1, "-50.0000001"}},
      {{Feld::E_w1, "-314.1592653589793238"}},
      {{Feld::EA2, lang}},
      sieben_lange,
  };
  for (const auto& eingaben : faelle) {
    SCOPED_TRACE(eingaben.front().second);
    Sitzung getippt(GetParam());
    getippt.starten();
    for (const auto& [feld, text] : eingaben) getippt.eingeben(feld, text);
    EXPECT_TRUE(getippt.ui.boxen.empty());
    const std::string link = getippt.form.verweis();
    EXPECT_LT(link.size(), 400u) << link;
    Sitzung verlinkt(GetParam());
    verlinkt.starten(&link);
    EXPECT_TRUE(verlinkt.ui.boxen.empty()) << link;
    EXPECT_EQ(parameterbits(verlinkt.z), parameterbits(getippt.z)) << link;
  }
}

// A changed link in an open window is applied as opening the window with it:
// whatever was typed, chosen and shown before, the window ends as a fresh
// one started with that link, with the same box for what is refused.
TEST_P(Verweistest, GeaenderterVerweisWieBeimOeffnen) {
  const std::string faelle[] = {"#EA1=60&EP1=-45.5&UA=5&hell=1&fg=1", "EA2=7&foo=1&E_w1=1e3",
                                "#UA=1&ausgang=1", "", "#EA0=40"};
  for (const std::string& link : faelle) {
    SCOPED_TRACE(link);
    Sitzung offen(GetParam());
    offen.starten();
    offen.eingeben(Feld::E_c, "3e-6");
    offen.eingeben(Feld::E_f1, "123.456789");
    offen.klicken(Ausgangsitem{1});
    offen.klicken(Knopf::Binvertier);
    offen.klicken(Knopf::B_ua);
    // A refused text stands in EA3.
    offen.ui.fokusziel = Feld::EA3;
    offen.ui.tippen("12 V");
    offen.ui.tab();
    offen.ok();
    const std::size_t boxen_vorher = offen.ui.boxen.size();
    offen.oeffnen(link);

    Sitzung frisch(GetParam());
    frisch.starten(&link);
    gleich_erwarten(offen, frisch);
    EXPECT_EQ(offen.form.verweis(), frisch.form.verweis());
    EXPECT_EQ(offen.ui.gemeldet.back(), frisch.form.verweis());
    EXPECT_EQ(std::vector<Meldefenster>(offen.ui.boxen.begin() + static_cast<long>(boxen_vorher),
                                        offen.ui.boxen.end()),
              frisch.ui.boxen);
    EXPECT_EQ(offen.ui.fokusziel, Bedienelement{Feld::EA0});
    EXPECT_EQ(offen.ui.markiert, Feld::EA0);
  }
}

// The link told last, with "#" or without, changes nothing; a link that comes
// while a box is open is applied once the box is answered.
TEST_P(Verweistest, GemeldeterVerweisAendertNichts) {
  Sitzung s(GetParam());
  s.starten();
  s.eingeben(Feld::EA1, "60");
  const int laeufe = s.form.zeichenlaeufe_begonnen();
  s.oeffnen("#EA1=60");
  s.oeffnen("EA1=60");
  EXPECT_EQ(s.form.zeichenlaeufe_begonnen(), laeufe);
  EXPECT_EQ(s.z.A[1], 60.0L);

  if (GetParam() == Antwort::sofort) return;
  s.ui.fokusziel = Feld::EA2;
  s.ui.tippen("abc");
  s.ui.tab();
  ASSERT_TRUE(s.ui.box_offen());
  s.form.verweis_oeffnen("#EA2=5");
  EXPECT_EQ(s.z.A[2], 0.0L);
  s.ok();
  EXPECT_EQ(s.z.A[2], 5.0L);
  EXPECT_EQ(s.z.A[1], 80.0L);
  EXPECT_EQ(s.form.verweis(), "#EA2=5");
}

namespace {

// A text a user may type into a field: plain numbers, many digits with a
// sign (also where the field stores the magnitude), exponents, a zero of
// either sign, tiny and huge values, texts over 256 bytes, and texts the
// take-over refuses.
std::string zufallstext(Xoshiro256& zufall) {
  const auto wahl = [&](std::uint64_t n) { return zufall() % n; };
  const auto ziffern = [&](std::uint64_t n) {
    std::string t;
    for (std::uint64_t i = 0; i < n; ++i) t += static_cast<char>('0' + wahl(10));
    return t;
  };
  std::string t = wahl(3) == 0 ? "-" : "";
  switch (wahl(8)) {
    case 0:
      return t + ziffern(1 + wahl(4));
    case 1:
      return t + ziffern(1 + wahl(4)) + (wahl(2) == 0 ? "," : ".") + ziffern(1 + wahl(12));
    case 2:
      return t + ziffern(1 + wahl(3)) + "." + ziffern(7 + wahl(18)) + "e" +
             std::to_string(static_cast<int>(wahl(40)) - 20);
    case 3:
      return t + ziffern(1 + wahl(2)) + "e" + std::to_string(static_cast<int>(wahl(700)) - 350);
    case 4:
      return t + "0";
    case 5:  // over 256 bytes
      return std::string(250 + wahl(60), ' ') + t + std::string(wahl(40), '0') +
             ziffern(1 + wahl(25)) + "E-" + std::to_string(wahl(9));
    case 6:
      return t + "1e-" + std::to_string(1 + wahl(9));
    default: {
      static const char* const abgelehnt[] = {"12 V", "abc", "1e", "", "1E+1000", "0"};
      return abgelehnt[wahl(std::size(abgelehnt))];
    }
  }
}

// A window that draws nothing, for many states.
struct StilleSitzung {
  StilleSitzung() { ui.formular = &form; }
  void ok() {
    while (ui.box_offen()) ui.beantworten();
  }
  Schaltungszustand z;
  StummeLeinwand leinwand;
  Attrappe ui;
  Formular form{z, leinwand, ui};
};

}  // namespace

// Random states typed field by field as a user types them, in any order, each
// field left with Tab (or Enter), so that leaving E_w1 takes its shown text
// over as it does; then items and buttons. The state's own link, opened in a
// fresh window, gives every one of the sixteen parameters back bit for bit,
// the item and the view, without a box; it is short, and no value in it is
// refused for its length.
TEST(VerweisZufall, JederGetippteZustandKommtBitGenauZurueck) {
  Xoshiro256 zufall(2026);
  int geprueft = 0;
  for (int satz = 0; satz < 400; ++satz) {
    SCOPED_TRACE(satz);
    StilleSitzung getippt;
    getippt.form.aktivieren();
    getippt.ok();
    const int anzahl = 1 + static_cast<int>(zufall() % 16);
    for (int i = 0; i < anzahl; ++i) {
      const Feld feld = alle_felder[zufall() % alle_felder.size()];
      getippt.ui.fokusziel = feld;
      getippt.ui.tippen(zufallstext(zufall));
      if (zufall() % 2 == 0) {
        getippt.ui.tab();
      } else {
        getippt.ui.enter();
      }
      getippt.ok();
    }
    for (int i = static_cast<int>(zufall() % 3); i > 0; --i) {
      const Bedienelement ziele[] = {Ausgangsitem{static_cast<int>(zufall() % 5)},
                                     Knopf::Binvertier, Knopf::Button1, Knopf::B_ua};
      getippt.ui.klicken(ziele[zufall() % std::size(ziele)]);
      getippt.ok();
    }
    // A state whose picture faults ends the link's application at the fault,
    // as any fault ends a handler; such states are not compared.
    const bool fehler =
        std::any_of(getippt.ui.boxen.begin(), getippt.ui.boxen.end(),
                    [](const Meldefenster& m) { return m.art == Meldeart::gleitkommafehler; });
    if (fehler) continue;
    ++geprueft;
    const std::string link = getippt.form.verweis();
    EXPECT_LT(link.size(), 700u) << link;
    const Verweis gelesen = verweis_lesen(link);
    EXPECT_TRUE(gelesen.abgelehnt.empty()) << link;

    StilleSitzung verlinkt;
    verlinkt.form.verweis_vormerken(link);
    verlinkt.form.aktivieren();
    verlinkt.ok();
    EXPECT_TRUE(verlinkt.ui.boxen.empty()) << link;
    EXPECT_EQ(parameterbits(verlinkt.z), parameterbits(getippt.z)) << link;
    EXPECT_EQ(verlinkt.form.gewaehltes_item(), getippt.form.gewaehltes_item());
    EXPECT_EQ(verlinkt.z.invertiert, getippt.z.invertiert);
    EXPECT_EQ(verlinkt.form.verweis(), link);
  }
  EXPECT_GT(geprueft, 300);
}

// The value table is computed as a step of the form: its fault is reported in
// the fault box, and while a box is open nothing is computed.
TEST_P(Verweistest, WerteAlsSchrittDesFormulars) {
  Sitzung s(GetParam());
  s.starten();
  EXPECT_EQ(s.form.werte(), werte_csv(s.z));

  const std::string link = "E_r1=0&E_r3=0";
  Sitzung f(GetParam());
  f.form.verweis_vormerken(link);
  f.form.aktivieren();
  ASSERT_EQ(f.ui.boxen.size(), 1u);
  if (GetParam() == Antwort::spaeter) {
    EXPECT_EQ(f.form.werte(), std::nullopt);
    EXPECT_EQ(f.ui.boxen.size(), 1u);
    f.ok();
  }
  EXPECT_EQ(f.form.werte(), std::nullopt);
  f.ok();
  ASSERT_EQ(f.ui.boxen.size(), 2u);
  EXPECT_EQ(f.ui.boxen[1].art, Meldeart::gleitkommafehler);
}

}  // namespace

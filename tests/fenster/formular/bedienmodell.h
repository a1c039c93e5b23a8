#pragma once

// The model behind the randomized use tests, of the real window and of the
// form alone: it keeps its own copy of the parameters and predicts every
// take-over with the entry code on that copy, so that after each action the
// parameters, the "Fehler" messages and the redraws (begun and faulted) can
// be checked, and after a completed redraw every derived value and every
// field text against the model's own analysis of its parameters. Random and hostile texts come from
// here too.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "analyse/gleitkomma.h"
#include "analyse/uefkt.h"
#include "analyse/wellen.h"
#include "analyse/zahltext.h"
#include "eingabe/parameter_testhilfe.h"
#include "eingabe/uebernahme.h"
#include "fenster/formular/bedienelement.h"

namespace bedienmodell {

// What a redraw writes into a field for the given parameters.
inline std::string anzeigetext(Feld f, const Schaltungszustand& z) {
  const auto i = [](Feld a, Feld basis) { return static_cast<int>(a) - static_cast<int>(basis); };
  switch (f) {
    case Feld::EA0:
      return " " + zahl_e6_oder_f5(z.A[0]);
    case Feld::EA1:
    case Feld::EA2:
    case Feld::EA3:
    case Feld::EA4: {
      const auto k = static_cast<std::size_t>(1 + i(f, Feld::EA1) / 2);
      return " " + zahl_e6_oder_f5(z.A[k]);
    }
    case Feld::EP1:
    case Feld::EP2:
    case Feld::EP3:
    case Feld::EP4: {
      const auto k = static_cast<std::size_t>(1 + i(f, Feld::EP1) / 2);
      const bool inaktiv = z.Phi[k] == 0 || z.A[k] == 0;
      return " " + (inaktiv ? zahl_f5(z.Phi[k]) : zahl_e6(z.Phi[k]));
    }
    case Feld::E_f1:
      return " " + zahl_e6(z.f1);
    case Feld::E_w1:
      return " " + zahl_e6(z.f1 * ZWEI_PI);
    case Feld::E_r1:
      return " " + zahl_e6(z.R1);
    case Feld::E_r2:
      return " " + zahl_e6(z.R2);
    case Feld::E_r3:
      return " " + zahl_e6(z.R3);
    case Feld::E_l:
      return " " + zahl_e6(z.L);
    case Feld::E_c:
      return " " + zahl_e6(z.C);
  }
  return {};
}

// A text as a user might type it: hostile texts, numbers over a wide range of
// exponents with either sign and separator, or a jumble of number characters.
inline std::string zufallstext(std::mt19937& zufall) {
  static const char* const feindlich[] = {"",
                                          " ",
                                          "-",
                                          "+",
                                          ".",
                                          "e5",
                                          "1e",
                                          "1e+",
                                          "1.2.3",
                                          "1,000.5",
                                          "12 V",
                                          "abc",
                                          "0",
                                          "-0",
                                          "0,0",
                                          "1E+999",
                                          "-1E+999",
                                          "1.1E+999",
                                          "1E+4000",
                                          "1E+5000",
                                          "0E+5120",
                                          "1E-6000",
                                          "1e-4950",
                                          "1e4932",
                                          "%s%n%x",
                                          "'; rm -rf",
                                          "ÄÖÜ€",
                                          "1e+0000000000000000003",
                                          "   12",
                                          "12 ",
                                          "9999999999999999999999999999",
                                          "-.5",
                                          ",5",
                                          "1e300"};
  std::uniform_int_distribution<int> art(0, 9);
  const int a = art(zufall);
  if (a < 4) {
    std::uniform_int_distribution<std::size_t> w(0, std::size(feindlich) - 1);
    return feindlich[w(zufall)];
  }
  if (a < 8) {
    std::uniform_int_distribution<int> ziffern(0, 99999), exponent(-40, 40), vorz(0, 3);
    std::string t = vorz(zufall) == 0 ? "-" : "";
    t += std::to_string(ziffern(zufall));
    t += (vorz(zufall) == 1 ? "," : ".") + std::to_string(ziffern(zufall));
    t += "E" + std::to_string(exponent(zufall));
    return t;
  }
  static const std::string zeichen = "0123456789.,eE+- xä";
  std::uniform_int_distribution<std::size_t> laenge(0, 12), z(0, zeichen.size() - 1);
  std::string t;
  for (std::size_t n = laenge(zufall); n > 0; --n) t += zeichen[z(zufall)];
  return t;
}

// The user's next action: typing 3 times in 10, Tab, Shift+Tab or Enter 3 in
// 10, a click into a field 2 in 10, on a button or item 2 in 10; with arrow
// keys, those come once in 11 actions.
enum class Aktion { tippen, taste, feldklick, knopfklick, pfeiltaste };

inline Aktion aktion_waehlen(std::mt19937& zufall, bool mit_pfeiltasten) {
  const int a = std::uniform_int_distribution<int>(0, mit_pfeiltasten ? 10 : 9)(zufall);
  if (a < 3) return Aktion::tippen;
  if (a < 6) return Aktion::taste;
  if (a < 8) return Aktion::feldklick;
  if (a < 10) return Aktion::knopfklick;
  return Aktion::pfeiltaste;
}

inline std::string aktionsname(Aktion a) {
  static const char* const namen[] = {"tippen", "Taste", "Feldklick", "Knopfklick", "Pfeiltaste"};
  return namen[static_cast<int>(a)];
}

// What one action is expected to do.
struct Erwartung {
  std::vector<std::string> meldungen;  // "Fehler" messages in order, "\r" between the lines
  std::optional<Feld> abgelehnt;       // the field refused last
  std::string abgelehnt_text;          // the text the refusal leaves in it
  int zeichenlaeufe = 0;
  int gescheitert = 0;                  // redraws ending in a fault
  bool ansicht_darf_scheitern = false;  // output or frequency view drawn
  bool letzte_zeichnung_vollstaendig = true;
};

struct Modell {
  Schaltungszustand z;
  // The analysis of the parameters at the last redraw that ran to its end.
  std::optional<Schaltungszustand> berechnet;

  // The analysis a redraw runs; nothing when it faults.
  std::optional<Schaltungszustand> analyse() const {
    Schaltungszustand k = z;
    try {
      ue_ua_berechnen(k);
      (void)k_ue_berechnen(k);
      uefkt_berechnen(k, k.ua_wahl);
    } catch (const Gleitkommafehler&) {
      return std::nullopt;
    }
    return k;
  }

  // One redraw; false when it faults.
  bool zeichnen(Erwartung& e) {
    ++e.zeichenlaeufe;
    std::optional<Schaltungszustand> k = analyse();
    e.letzte_zeichnung_vollstaendig = k.has_value();
    if (!k) {
      ++e.gescheitert;
      return false;
    }
    berechnet = std::move(k);
    return true;
  }

  // One take-over; false when refused.
  bool uebernehmen(Feld f, const std::string& text, Erwartung& e) {
    Schaltungszustand kopie = z;
    const Uebernahmeergebnis ergebnis = feld_uebernehmen(f, text, kopie);
    if (!ergebnis.angenommen) {
      e.meldungen.push_back(ergebnis.meldung);
      e.abgelehnt = f;
      e.abgelehnt_text = ergebnis.neuer_feldtext.value_or(text);
      return false;
    }
    z = kopie;
    return true;
  }

  // The focused field taken over and redrawn, as on leaving it; false when
  // refused or when the redraw faults, which both end the handler.
  bool verlassen(std::optional<Feld> fokusfeld, const std::string& text, Erwartung& e) {
    if (!fokusfeld) return true;
    return uebernehmen(*fokusfeld, text, e) && zeichnen(e);
  }

  // The release of a click into field X: X forward, then back from the next
  // control, which takes that field over too. A refused X keeps the focus
  // with its one message; a refusal or a fault ends the click.
  void klick(Feld x, const std::string& text_x, Erwartung& e) {
    if (!uebernehmen(x, text_x, e) || !zeichnen(e) || !folgt_feld(x)) return;
    const Feld n = alle_felder[static_cast<std::size_t>(x) + 1];
    if (uebernehmen(n, anzeigetext(n, z), e)) zeichnen(e);
  }
  static bool folgt_feld(Feld f) { return f != Feld::E_w1 && f != Feld::E_c; }

  // What a button or an item does when it acts; the selected item is the
  // one chosen before.
  void wirkung(const Bedienelement& element, int gewaehltes_item, Erwartung& e) {
    if (element == Bedienelement{Knopf::Binvertier}) {
      z.invertiert = !z.invertiert;
      zeichnen(e);
    } else if (element == Bedienelement{Knopf::Button1}) {
      e.ansicht_darf_scheitern = zeichnen(e);
    } else if (element == Bedienelement{Knopf::B_ua}) {
      e.ansicht_darf_scheitern = true;
    } else if (const auto* item = std::get_if<Ausgangsitem>(&element);
               item != nullptr && item->index != gewaehltes_item) {
      z.ua_wahl = static_cast<std::uint8_t>(item->index + 1);
      zeichnen(e);
    }
  }

  // After a completed redraw every derived value and every field text (but
  // that of the focused field, which may hold what the user typed) belong
  // to the current parameters.
  void abgeleitete_werte_pruefen(const Schaltungszustand& ist,
                                 const std::function<std::string(Feld)>& feldtext,
                                 std::optional<Feld> fokusfeld) {
    if (!berechnet) berechnet = analyse();
    ASSERT_TRUE(berechnet.has_value());
    const Schaltungszustand& frisch = *berechnet;
    ASSERT_EQ(ist.ua_wahl, z.ua_wahl);
    ASSERT_EQ(ist.ua_name, frisch.ua_name);
    ASSERT_EQ(ist.G, frisch.G);
    ASSERT_EQ(ist.dPhi, frisch.dPhi);
    ASSERT_EQ(ist.G_f, frisch.G_f);
    ASSERT_EQ(ist.Phi_f, frisch.Phi_f);
    ASSERT_EQ(ist.Gmax, frisch.Gmax);
    ASSERT_EQ(ist.Ueff, frisch.Ueff);
    ASSERT_EQ(ist.UE_eff, frisch.UE_eff);
    ASSERT_EQ(ist.UA_A, frisch.UA_A);
    ASSERT_EQ(ist.UA_eff, frisch.UA_eff);
    ASSERT_EQ(ist.ue_t, frisch.ue_t);
    ASSERT_EQ(ist.ua_t, frisch.ua_t);
    ASSERT_EQ(ist.Umin, frisch.Umin);
    ASSERT_EQ(ist.Umax, frisch.Umax);
    for (Feld f : alle_felder) {
      if (f == fokusfeld) continue;
      ASSERT_EQ(feldtext(f), anzeigetext(f, z)) << feld_name(f);
    }
  }
};

}  // namespace bedienmodell

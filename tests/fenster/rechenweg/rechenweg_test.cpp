// The worked solution: its sections and steps for the start values, the
// values the form also shows against the form's own digits over many random
// sets, the fault cases, and the levels with "Schritt für Schritt".

#include "fenster/rechenweg/rechenweg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "analyse/erw_roh.h"
#include "analyse/gleitkomma.h"
#include "analyse/wellen.h"
#include "analyse/zahltext.h"
#include "fenster/ansichten/ausgangsansicht.h"
#include "fenster/ansichten/frequenzgang.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/rechenweg/stufen.h"
#include "saetze.h"
#include "testhilfe.h"

namespace {

const Schritt* schritt(const Rechenweg& rw, int k, const std::string& name) {
  for (const Abschnitt& a : rw.abschnitte)
    if (a.k == k)
      for (const Schritt& s : a.schritte)
        if (s.name == name) return &s;
  return nullptr;
}

Schaltungszustand mit_ausgang(std::uint8_t wahl) {
  Schaltungszustand z = startzustand();
  z.ua_wahl = wahl;
  return z;
}

TEST(Rechenweg, AbschnitteUndSchritteDerStartwerte) {
  const Rechenweg rw = rechenweg_erstellen(mit_ausgang(3));
  EXPECT_EQ(rw.ua_name, "U R3");
  EXPECT_FALSE(rw.abgebrochen);
  ASSERT_EQ(rw.abschnitte.size(), 6u);
  const char* titel[] = {"k = 0: Gleichanteil",   "k = 1: Grundschwingung", "k = 2: 2. Harmonische",
                         "k = 3: 3. Harmonische", "k = 4: 4. Harmonische",  "Gesamt"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(rw.abschnitte[i].titel, titel[i]);
    EXPECT_FALSE(rw.abschnitte[i].plausibilitaet.empty()) << titel[i];
    for (std::size_t n = 0; n < rw.abschnitte[i].schritte.size(); ++n) {
      const Schritt& s = rw.abschnitte[i].schritte[n];
      EXPECT_EQ(s.nummer, static_cast<int>(n) + 1);
      EXPECT_FALSE(s.name.empty());
      EXPECT_FALSE(klartext(s.formel).empty()) << s.name;
    }
  }
  // A harmonic goes from ω_k through the impedances, the current and the five
  // component voltages to H_k and the output's amplitude and phase.
  const std::vector<std::string> namen = {"Kreisfrequenz",
                                          "Blindwiderstand der Spule",
                                          "Blindwiderstand des Kondensators",
                                          "Impedanz des Zweigs R_2–C",
                                          "Parallelschaltung von R_3 und Z_2",
                                          "Gesamtimpedanz",
                                          "Zeiger der Eingangsspannung",
                                          "Strom",
                                          "Spannung an R_1",
                                          "Spannung an L",
                                          "Spannung am Querzweig (an R_3)",
                                          "Spannung an R_2",
                                          "Spannung an C",
                                          "Übertragungsfunktion",
                                          "Betrag der Übertragungsfunktion",
                                          "Phasenverschiebung",
                                          "Amplitude der Ausgangsspannung",
                                          "Phase der Ausgangsspannung"};
  for (int k = 1; k <= 4; ++k) {
    ASSERT_EQ(rw.abschnitte[k].schritte.size(), namen.size());
    for (std::size_t n = 0; n < namen.size(); ++n)
      EXPECT_EQ(rw.abschnitte[k].schritte[n].name, namen[n]);
    EXPECT_TRUE(rw.abschnitte[k].zeiger.has_value());
  }
  // k = 0 says in words that L is a short and C an open circuit.
  const Schritt* gleich = schritt(rw, 0, "Spule und Kondensator bei Gleichspannung");
  ASSERT_NE(gleich, nullptr);
  EXPECT_NE(gleich->erlaeuterung.find("Kurzschluss"), std::string::npos);
  EXPECT_NE(gleich->erlaeuterung.find("Unterbrechung"), std::string::npos);
  EXPECT_EQ(rw.abschnitte[5].schritte.size(), 6u);
}

// The start values with the output U R3 as the form shows them (frequency
// table, output box, input box), written with the decimal comma.
TEST(Rechenweg, StartwerteZeigenDieZahlenDerAnsichten) {
  const Rechenweg rw = rechenweg_erstellen(mit_ausgang(3));
  struct Fall {
    int k;
    const char* name;
    const char* ergebnis;
  };
  const Fall faelle[] = {
      {0, "Betrag der Übertragungsfunktion", "|H_0| = 1,0000"},
      {0, "Amplitude der Ausgangsspannung", "Û_A,0 = 40,000 V"},
      {1, "Betrag der Übertragungsfunktion", "|H_1| = 1,0384"},
      {1, "Phasenverschiebung", "arg(H_1) = −3,756°"},
      {1, "Amplitude der Ausgangsspannung", "Û_A,1 = 83,075 V"},
      {1, "Phase der Ausgangsspannung", "φ_A,1 = 86,244°"},
      {2, "Betrag der Übertragungsfunktion", "|H_2| = 1,1719"},
      {2, "Phasenverschiebung", "arg(H_2) = −8,602°"},
      {2, "Amplitude der Ausgangsspannung", "Û_A,2 = 0,0000 V"},
      {2, "Phase der Ausgangsspannung", "φ_A,2 = −8,602°"},
      {3, "Amplitude der Ausgangsspannung", "Û_A,3 = 59,076 V"},
      {3, "Phase der Ausgangsspannung", "φ_A,3 = 126,381°"},
      {4, "Betrag der Übertragungsfunktion", "|H_4| = 2,1720"},
      {4, "Phasenverschiebung", "arg(H_4) = −35,450°"},
      {-1, "Effektivwert der Ausgangsspannung", "U_A,eff = 82,4360 V"},
      {-1, "Klirrfaktor der Ausgangsspannung", "k_UA = 57,953 %"},
      {-1, "Effektivwert der Eingangsspannung", "U_E,eff = 74,8331 V"},
      {-1, "Klirrfaktor der Eingangsspannung", "k_UE = 44,721 %"},
      // Intermediate quantities of the fundamental, to six digits.
      {1, "Kreisfrequenz", "ω_1 = 628,319 1/s"},
      {1, "Blindwiderstand der Spule", "X_L = 62,8319 Ω"},
      {1, "Blindwiderstand des Kondensators", "X_C = 1591,55 Ω"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << "k = " << f.k << ", " << f.name);
    const Schritt* s = schritt(rw, f.k, f.name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(klartext(s->ergebnis), f.ergebnis);
  }
  const Schritt* summe = schritt(rw, -1, "Ausgangsspannung als Summe der Harmonischen");
  ASSERT_NE(summe, nullptr);
  EXPECT_EQ(klartext(summe->ergebnis),
            "u_A(t) = 40,000 V + 83,075 V·sin(1ω_1t + 86,244°) + 0,0000 V·sin(2ω_1t − 8,602°) + "
            "59,076 V·sin(3ω_1t + 126,381°) + 0,0000 V·sin(4ω_1t − 35,450°)");
}

// The value of the form that a step shows, read from an analysed state.
long double formfeld(const Schaltungszustand& z, const Abschnitt& a, const Schritt& s) {
  switch (s.formwert) {
    case Formwert::Verstaerkung:
      return z.G[a.k];
    case Formwert::Phasenverschiebung:
      return z.dPhi[a.k];
    case Formwert::Ausgangsamplitude:
      return z.UA_A[a.k];
    case Formwert::Ausgangsphase:
      return summe_roh(z.Phi[a.k], z.dPhi[a.k]);
    case Formwert::Ausgang_eff:
      return z.UA_eff;
    case Formwert::Eingang_eff:
      return z.UE_eff;
    case Formwert::Klirrfaktor_aus:
      return *k_ua_berechnen(z);
    case Formwert::Klirrfaktor_ein:
      return *k_ue_berechnen(z);
    case Formwert::Keiner:
      break;
  }
  return 0;
}

// Over many random sets, classroom and hostile, all five outputs: every value
// the form shows is the program's own and reads as in the form, and the
// route through the impedances gives the same digits.
TEST(Rechenweg, ZufallssaetzeHabenDieZiffernDesFormulars) {
  int verglichen = 0, dokumente = 0, abgebrochen = 0, unbestimmt = 0;
  for (const Rechenwegsatz& satz : rechenwegsaetze(1000, 20261217)) {
    SCOPED_TRACE(satz.name);
    Schaltungszustand z = satz.z;
    bool programm_ok = true;
    try {
      ue_ua_berechnen(z);
    } catch (const Gleitkommafehler&) {
      programm_ok = false;
    }
    const Rechenweg rw = rechenweg_erstellen(satz.z);
    ++dokumente;
    if (rw.abgebrochen) {
      ++abgebrochen;
      // The route divides by ω_k·C where the program's polynomial does not;
      // otherwise it fails only where the program fails.
      EXPECT_TRUE(!programm_ok || satz.z.C == 0) << rw.abschnitte.back().schritte.back().name;
      continue;
    }
    ASSERT_TRUE(programm_ok);
    for (const Abschnitt& a : rw.abschnitte)
      for (const Schritt& s : a.schritte) {
        if (s.formwert == Formwert::Keiner) continue;
        SCOPED_TRACE(testing::Message() << "k = " << a.k << ", " << s.name);
        EXPECT_TRUE(bitgleich(s.programmwert, formfeld(z, a, s)));
        const std::string gezeigt = zahl_de_text(s.programmwert, s.format);
        EXPECT_NE(klartext(s.ergebnis).find(" = " + gezeigt), std::string::npos);
        if (s.route_unbestimmt) {
          // H_k = 0: the gain is 0 and the angle the program's alone.
          EXPECT_EQ(z.G[a.k], 0.0L);
          ++unbestimmt;
          continue;
        }
        EXPECT_EQ(zahl_de_text(s.wert_re, s.format), gezeigt);
        ++verglichen;
      }
  }
  std::printf("%d Dokumente, %d abgebrochen, %d Formularwerte verglichen, %d Winkel von H = 0\n",
              dokumente, abgebrochen, verglichen, unbestimmt);
  EXPECT_GT(verglichen, 15000);
  EXPECT_LT(abgebrochen, dokumente / 10);
}

// A number's sign and its digits without leading zeros, from a form text
// ("-8.3075E+001", "  -3.756") or a worked-solution text ("−83,075",
// "1,2345·10^-7"): the digits the reader sees, whatever the notation.
std::string ziffernfolge(const std::string& text) {
  std::string t = text.substr(0, text.find_first_of("E·"));
  std::string ziffern;
  for (char c : t)
    if (c >= '0' && c <= '9' && !(ziffern.empty() && c == '0')) ziffern += c;
  const bool negativ = t.find('-') != std::string::npos || t.find("−") != std::string::npos;
  return (negativ && !ziffern.empty() ? "-" : "") + ziffern;
}

// The number after " = " in a step's result, without its unit.
std::string ergebniszahl(const Schritt& s) {
  const std::string t = klartext(s.ergebnis);
  const std::string zahl = t.substr(t.rfind(" = ") + 3);
  return zahl.substr(0, zahl.find_first_of(" °"));
}

const Zeichenbefehl* text_bei(const LeinwandAufzeichnung& l, int x, int y) {
  for (const Zeichenbefehl& b : l.befehle)
    if (b.art == Befehlsart::TextOut && b.x1 == x && b.y1 == y) return &b;
  return nullptr;
}

// The digits of every shown value against the texts the views draw: the
// frequency-response table (gain, phase shift) and the output box
// (amplitudes, output phases, effective value, distortion factor).
TEST(Rechenweg, ZiffernWieInDenAnsichten) {
  std::vector<Rechenwegsatz> saetze = rechenwegsaetze(60, 99);
  for (std::uint8_t wahl = 1; wahl <= 5; ++wahl)
    saetze.push_back({"Startwerte", mit_ausgang(wahl)});
  int verglichen = 0;
  for (const Rechenwegsatz& satz : saetze) {
    SCOPED_TRACE(satz.name);
    const Rechenweg rw = rechenweg_erstellen(satz.z);
    if (rw.abgebrochen) continue;
    Schaltungszustand z = satz.z;
    LeinwandAufzeichnung tabelle, ausgang;
    ue_ua_berechnen(z);
    frequenzgang_zeichnen(tabelle, z);
    ua_anz(ausgang, z);
    for (int k = 0; k <= 4; ++k) {
      SCOPED_TRACE(k);
      const Zeichenbefehl* zeile = text_bei(tabelle, 320, 195 + 20 * k);
      ASSERT_NE(zeile, nullptr);
      const std::string verstaerkung = zeile->text.substr(0, zeile->text.find(' '));
      const std::string phase = zeile->text.substr(zeile->text.find(' ') + 22);
      EXPECT_EQ(ziffernfolge(ergebniszahl(*schritt(rw, k, "Betrag der Übertragungsfunktion"))),
                ziffernfolge(verstaerkung));
      EXPECT_EQ(ziffernfolge(ergebniszahl(*schritt(rw, k, "Phasenverschiebung"))),
                ziffernfolge(phase));
      const Zeichenbefehl* term = text_bei(ausgang, 300, 348 + 18 * k);
      ASSERT_NE(term, nullptr);
      EXPECT_EQ(ziffernfolge(ergebniszahl(*schritt(rw, k, "Amplitude der Ausgangsspannung"))),
                ziffernfolge(term->text.substr(0, term->text.find(' '))));
      verglichen += 3;
      if (k == 0) continue;
      // "… ·w1·t - 8.602 ° )": the sign stands before the magnitude.
      const std::size_t t = term->text.find("·w1·t ");
      const bool minus = term->text.compare(t + std::string("·w1·t ").size(), 1, "-") == 0;
      const std::string betrag = term->text.substr(t + std::string("·w1·t ").size() + 1);
      EXPECT_EQ(ziffernfolge(ergebniszahl(*schritt(rw, k, "Phase der Ausgangsspannung"))),
                ziffernfolge((minus ? "-" : "") + betrag.substr(0, betrag.find(" °"))));
      ++verglichen;
    }
    const Zeichenbefehl* eff = text_bei(ausgang, 245, 445);
    ASSERT_NE(eff, nullptr);
    EXPECT_EQ(ziffernfolge(ergebniszahl(*schritt(rw, -1, "Effektivwert der Ausgangsspannung"))),
              ziffernfolge(eff->text.substr(std::string(" UA eff = ").size())));
    const Zeichenbefehl* klirr = text_bei(ausgang, 440, 445);
    ASSERT_NE(klirr, nullptr);
    const Schritt* k_ua = schritt(rw, -1, "Klirrfaktor der Ausgangsspannung");
    if (klirr->text == " k UA : ENTFÄLLT") {
      EXPECT_EQ(klartext(k_ua->ergebnis), "k_UA : ENTFÄLLT");
    } else {
      EXPECT_EQ(ziffernfolge(ergebniszahl(*k_ua)),
                ziffernfolge(klirr->text.substr(std::string(" k UA = ").size())));
    }
    verglichen += 2;
  }
  EXPECT_GT(verglichen, 1000);
}

// A fault shows the step where the calculation fails, with the fault box's
// text, as the last step of the document.
TEST(Rechenweg, FehlerZeigenDenSchrittUndNichtsDanach) {
  struct Fall {
    const char* name;
    std::function<void(Schaltungszustand&)> setzen;
    int k;
    const char* schritt;
    const char* text;
  };
  const Fall faelle[] = {
      {"R1 = R3 = 0 mit Gleichanteil", [](Schaltungszustand& z) { z.R1 = z.R3 = 0; }, 0, "Strom",
       "Gleitkommadivision durch Null"},
      {"R1 = R3 = 0 ohne Gleichanteil",
       [](Schaltungszustand& z) {
         z.R1 = z.R3 = 0;
         z.A[0] = 0;
       },
       0, "Strom", "Ungültige Gleitkommaoperation"},
      // Beyond what the entry admits (±1E+999), as a state may still hold it.
      // |Z| squares a reactance of 6E+4002 in its polar form.
      {"L = 1E+4000", [](Schaltungszustand& z) { z.L = 1e4000L; }, 1, "Gesamtimpedanz",
       "Gleitkommaüberlauf"},
      {"w1 = 1E+4900, L = 1E+100",
       [](Schaltungszustand& z) {
         z.w1 = 1e4900L;
         z.L = 1e100L;
       },
       1, "Blindwiderstand der Spule", "Gleitkommaüberlauf"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Schaltungszustand z = mit_ausgang(3);
    f.setzen(z);
    const Rechenweg rw = rechenweg_erstellen(z);
    ASSERT_TRUE(rw.abgebrochen);
    const Abschnitt& letzter = rw.abschnitte.back();
    EXPECT_EQ(letzter.k, f.k);
    EXPECT_EQ(letzter.schritte.back().name, f.schritt);
    EXPECT_EQ(letzter.schritte.back().fehler, f.text);
    EXPECT_TRUE(letzter.schritte.back().ergebnis.teile.empty());
    EXPECT_TRUE(letzter.plausibilitaet.empty());
    EXPECT_FALSE(letzter.zeiger.has_value());
    for (const Abschnitt& a : rw.abschnitte) {
      for (const Schritt& s : a.schritte) {
        if (&s != &letzter.schritte.back()) {
          EXPECT_TRUE(s.fehler.empty()) << s.name;
        }
      }
    }
  }
}

// ω_k·C = 0 is no fault of the analysis: the route takes the capacitor as
// open, as for the DC part, and ends with the form's values. Every output,
// since the branch R_2–C drops out of H for three of them.
TEST(Rechenweg, OhneKondensatorstromKeinFehler) {
  const std::pair<const char*, std::function<void(Schaltungszustand&)>> faelle[] = {
      {"C = 0", [](Schaltungszustand& z) { z.C = 0; }},
      {"w1 = 0", [](Schaltungszustand& z) { z.w1 = 0; }},
  };
  for (const auto& [name, setzen] : faelle) {
    for (int ausgang = 1; ausgang <= 5; ++ausgang) {
      SCOPED_TRACE(std::string(name) + ", Ausgang " + std::to_string(ausgang));
      Schaltungszustand z = mit_ausgang(ausgang);
      setzen(z);
      Schaltungszustand analysiert = z;
      ASSERT_NO_THROW(ue_ua_berechnen(analysiert));
      const Rechenweg rw = rechenweg_erstellen(z);
      ASSERT_FALSE(rw.abgebrochen);
      const Abschnitt& k1 = rw.abschnitte[1];
      ASSERT_EQ(k1.k, 1);
      ASSERT_TRUE(k1.zeiger);
      EXPECT_EQ(klartext(k1.schritte[2].ergebnis), "X_C → ∞");
      EXPECT_EQ(k1.zeiger->U_R2.re, 0);
      EXPECT_EQ(k1.zeiger->U_C.re, k1.zeiger->U_R3.re);
      EXPECT_EQ(k1.zeiger->U_C.im, k1.zeiger->U_R3.im);
      for (const Abschnitt& a : rw.abschnitte)
        for (const Schritt& s : a.schritte)
          if (s.formwert == Formwert::Ausgangsamplitude) {
            // The route's amplitude agrees with the program's to 12 digits.
            const long double p = s.programmwert;
            EXPECT_NEAR(static_cast<double>(s.wert_re), static_cast<double>(p),
                        1e-12 * (1 + std::fabs(static_cast<double>(p))))
                << a.titel;
          }
    }
  }
}

// When the program's analysis faults but the route through the impedances
// does not, the harmonics show the route's values and the total ends with
// the program's fault.
TEST(Rechenweg, ProgrammfehlerBeendetDieGesamtrechnung) {
  Schaltungszustand z = mit_ausgang(3);
  // den2 = L C (R2 + R3) is 2E+2997, its square leaves the range; the
  // impedances stay near 1E+2000.
  for (Feld f : {Feld::E_l, Feld::E_c, Feld::E_r2, Feld::E_r3}) eingeben(z, f, "1E+999");
  Schaltungszustand analysiert = z;
  EXPECT_THROW(ue_ua_berechnen(analysiert), Gleitkommafehler);
  const Rechenweg rw = rechenweg_erstellen(z);
  ASSERT_TRUE(rw.abgebrochen);
  EXPECT_EQ(rw.abschnitte.back().k, -1);
  EXPECT_EQ(rw.abschnitte.back().schritte.back().fehler, "Gleitkommaüberlauf");
  EXPECT_EQ(rw.abschnitte.size(), 6u);
}

// Before the first redraw no output is chosen: the program's numerator is
// 0, and the worked solution's H with it.
TEST(Rechenweg, OhneGewaehltenAusgangIstHNull) {
  const Rechenweg rw = rechenweg_erstellen(mit_ausgang(0));
  EXPECT_FALSE(rw.abgebrochen);
  EXPECT_EQ(rw.ua_name, "");
  int gains = 0;
  for (const Abschnitt& a : rw.abschnitte) {
    for (const Schritt& s : a.schritte) {
      if (s.formwert != Formwert::Verstaerkung) continue;
      ++gains;
      EXPECT_EQ(s.programmwert, 0.0L);
      EXPECT_EQ(s.wert_re, 0.0L);
    }
  }
  EXPECT_EQ(gains, 5);
}

TEST(Rechenweg, StufenZeigenFormelnZahlenOderErgebnisse) {
  const Rechenweg rw = rechenweg_erstellen(mit_ausgang(5));
  const Schritt& xl = rw.abschnitte[1].schritte[1];
  ASSERT_EQ(xl.name, "Blindwiderstand der Spule");
  const auto texte = [&](Stufe stufe) {
    std::vector<std::string> t;
    for (const Formel& f : sichtbare_formeln(xl, stufe)) t.push_back(klartext(f));
    return t;
  };
  EXPECT_EQ(texte(Stufe::Formeln), std::vector<std::string>{"X_L = ω_1·L"});
  EXPECT_EQ(
      texte(Stufe::Formeln_mit_Zahlen),
      (std::vector<std::string>{"X_L = ω_1·L", "X_L = 628,319 1/s·0,100000 H", "X_L = 62,8319 Ω"}));
  EXPECT_EQ(texte(Stufe::Ergebnisse), std::vector<std::string>{"X_L = 62,8319 Ω"});
  EXPECT_STREQ(stufe_name(Stufe::Formeln_mit_Zahlen), "Formeln mit Zahlen");

  const Rechenweg nur_formeln = sichtbarer_teil(rw, Stufe::Formeln, -1);
  const Rechenweg nur_ergebnisse = sichtbarer_teil(rw, Stufe::Ergebnisse, -1);
  ASSERT_EQ(anzahl_schritte(nur_formeln), anzahl_schritte(rw));
  for (const Abschnitt& a : nur_formeln.abschnitte) {
    for (const Schritt& s : a.schritte) {
      EXPECT_TRUE(s.mit_zahlen.teile.empty() && s.ergebnis.teile.empty()) << s.name;
    }
  }
  for (const Abschnitt& a : nur_ergebnisse.abschnitte) {
    for (const Schritt& s : a.schritte) EXPECT_TRUE(s.formel.teile.empty()) << s.name;
  }
}

// "Schritt für Schritt": the first n steps over all sections, the later ones
// not in the data at all; a section's plausibility line and phasor diagram
// once it is complete.
TEST(Rechenweg, SchrittFuerSchrittZeigtDieErstenSchritte) {
  const Rechenweg rw = rechenweg_erstellen(mit_ausgang(1));
  const int gesamt = anzahl_schritte(rw);
  const int k0 = static_cast<int>(rw.abschnitte[0].schritte.size());
  for (int n : {0, 1, k0 - 1, k0, k0 + 1, gesamt - 1, gesamt, gesamt + 5}) {
    SCOPED_TRACE(n);
    const Rechenweg teil = sichtbarer_teil(rw, Stufe::Formeln_mit_Zahlen, n);
    EXPECT_EQ(anzahl_schritte(teil), std::min(n, gesamt));
    if (n == 0) {
      EXPECT_TRUE(teil.abschnitte.empty());
      continue;
    }
    const Abschnitt& letzter = teil.abschnitte.back();
    const Abschnitt& original = rw.abschnitte[teil.abschnitte.size() - 1];
    EXPECT_EQ(letzter.schritte.back().name, original.schritte[letzter.schritte.size() - 1].name);
    EXPECT_EQ(letzter.plausibilitaet.empty(), letzter.schritte.size() < original.schritte.size());
    EXPECT_EQ(letzter.zeiger.has_value(),
              original.zeiger.has_value() && letzter.schritte.size() == original.schritte.size())
        << "das Zeigerdiagramm erst am Ende des Abschnitts";
  }
}

}  // namespace

// The worked solution against an independent computation: Python with mpmath
// at 150 digits computes every step's quantity from the same parameters
// (rechenweg_pruefung.py) and checks that the digits the step shows are a
// correct rounding of the exact value, over the start values and a fixed-seed
// set of classroom and hostile values with all five outputs.

#include <gtest/gtest.h>

#include "analyse/erw80.h"
#include "fenster/rechenweg/rechenweg.h"
#include "fenster/rechenweg/zahlformat.h"
#include "python_lauf.h"
#include "saetze.h"
#include "testhilfe.h"

namespace {

bool mpmath_vorhanden() {
  static const bool vorhanden =
      python_vorhanden() &&
      rechenweg_python("rechenweg_pruefung.py", "--mpmath").find("ja") != std::string::npos;
  return vorhanden;
}

// A value exactly, as sign, significand and power of two: v = m · 2^e.
std::string exakt(long double v) {
  const Erw80 x = erw80_aus_ld(v);
  const int exponent = x.vz_exponent & 0x7FFF;
  const int e = (exponent == 0 ? 1 : exponent) - 16383 - 63;
  return std::string(vorzeichen80(x) ? "-" : "") + std::to_string(x.mantisse) + " " +
         std::to_string(e);
}

const char* format_name(Zahlformat f) {
  return f == Zahlformat::f7_3 ? "f" : "e";
}

// One document: the parameters exactly, then per step with a result its
// section, name and the texts it shows.
std::string beschreibung(const std::string& name, const Schaltungszustand& z) {
  std::string t = "satz|" + name + "\n";
  const std::pair<const char*, long double> parameter[] = {
      {"A0", z.A[0]},   {"A1", z.A[1]},   {"A2", z.A[2]},   {"A3", z.A[3]},   {"A4", z.A[4]},
      {"P1", z.Phi[1]}, {"P2", z.Phi[2]}, {"P3", z.Phi[3]}, {"P4", z.Phi[4]}, {"w1", z.w1},
      {"R1", z.R1},     {"R2", z.R2},     {"R3", z.R3},     {"L", z.L},       {"C", z.C}};
  for (const auto& [n, v] : parameter) t += std::string("p|") + n + "|" + exakt(v) + "\n";
  t += "wahl|" + std::to_string(z.ua_wahl) + "\n";
  const Rechenweg rw = rechenweg_erstellen(z);
  for (const Abschnitt& a : rw.abschnitte)
    for (const Schritt& s : a.schritte) {
      const std::string kopf = std::to_string(a.k) + "|" + s.name + "|";
      if (s.art == Ergebnisart::Reell) {
        const long double gezeigt = s.formwert != Formwert::Keiner ? s.programmwert : s.wert_re;
        t += "r|" + kopf + format_name(s.format) + "|" + zahl_de_text(gezeigt, s.format) + "|" +
             (s.route_unbestimmt ? "unbestimmt" : "") + "\n";
      } else if (s.art == Ergebnisart::Komplex) {
        t += "k|" + kopf + zahl_de_text(s.wert_re, Zahlformat::e6) + "|" +
             zahl_de_text(s.wert_im, Zahlformat::e6) + "|" +
             zahl_de_text(s.betrag, Zahlformat::e6) + "|" +
             zahl_de_text(s.winkel_grad, Zahlformat::f7_3) + "\n";
      }
    }
  return t;
}

TEST(Unabhaengig, SchritteStimmenMitMpmathUeberein) {
  if (!mpmath_vorhanden())
    GTEST_SKIP() << "SKIPPED: python3 oder python3-mpmath fehlt, keine unabhängige Rechnung";
  std::string inhalt;
  int dokumente = 0;
  for (std::uint8_t wahl = 1; wahl <= 5; ++wahl) {
    Schaltungszustand z = startzustand();
    z.ua_wahl = wahl;
    inhalt += beschreibung("Startwerte " + std::to_string(wahl), z);
    ++dokumente;
  }
  for (const Rechenwegsatz& s : rechenwegsaetze(250, 31337)) {
    inhalt += beschreibung(s.name, s.z);
    ++dokumente;
  }
  const auto datei = temporaere_datei("rechenweg_schritte.txt");
  datei_schreiben(datei, inhalt);
  const std::string ausgabe = rechenweg_python("rechenweg_pruefung.py", zitiert(datei));
  std::filesystem::remove(datei);
  std::printf("%s", ausgabe.c_str());
  ASSERT_EQ(ausgabe.rfind("ok ", 0), 0u) << ausgabe;
  // "ok <values> <documents>": every document read, and many values compared.
  int werte = 0, gelesen = 0;
  ASSERT_EQ(std::sscanf(ausgabe.c_str(), "ok %d %d", &werte, &gelesen), 2);
  EXPECT_EQ(gelesen, dokumente);
  EXPECT_GT(werte, 30000);
}

// The check itself finds a wrong digit: the start values' document with the
// magnitude of Û_R3 at k = 1 one unit off in its last digit, and the gain of
// k = 1 one unit off.
TEST(Unabhaengig, PruefungFindetEineFalscheZiffer) {
  if (!mpmath_vorhanden())
    GTEST_SKIP() << "SKIPPED: python3 oder python3-mpmath fehlt, keine unabhängige Rechnung";
  Schaltungszustand z = startzustand();
  z.ua_wahl = 3;
  const std::string richtig = beschreibung("Startwerte", z);
  const std::pair<std::string, std::string> faelschungen[] = {
      {"|83,0749|86,244", "|83,0748|86,244"},
      {"1|Betrag der Übertragungsfunktion|e|1,0384|",
       "1|Betrag der Übertragungsfunktion|e|1,0385|"},
  };
  // Each forged document on its own: the check names exactly one deviation in each.
  std::string falsch;
  for (const auto& [vorher, nachher] : faelschungen) {
    std::string dokument = richtig;
    const std::size_t stelle = dokument.find(vorher);
    ASSERT_NE(stelle, std::string::npos) << richtig;
    dokument.replace(stelle, vorher.size(), nachher);
    falsch += dokument;
  }
  const auto datei = temporaere_datei("rechenweg_falsch.txt");
  datei_schreiben(datei, falsch);
  const std::string ausgabe = rechenweg_python("rechenweg_pruefung.py", zitiert(datei));
  std::filesystem::remove(datei);
  EXPECT_EQ(ausgabe.rfind("2 Abweichungen:", 0), 0u) << ausgabe;
  EXPECT_NE(ausgabe.find("Spannung am Querzweig (an R_3): gezeigt"), std::string::npos) << ausgabe;
  EXPECT_NE(ausgabe.find("Betrag der Übertragungsfunktion: gezeigt 1,0385"), std::string::npos)
      << ausgabe;
}

}  // namespace

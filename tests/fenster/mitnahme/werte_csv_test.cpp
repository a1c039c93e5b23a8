#include "fenster/mitnahme/werte_csv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "analyse/erw80.h"
#include "analyse/erw_roh.h"
#include "analyse/gleitkomma.h"
#include "analyse/wellen.h"
#include "bildfolge.h"
#include "eingabe/uebernahme.h"
#include "python_lauf.h"

namespace {

// A value as the reader script prints it: "x:" + sign and exponent + significand.
std::string bits(long double v) {
  const Erw80 e = erw80_aus_ld(v);
  char puffer[40];
  std::snprintf(puffer, sizeof puffer, "x:%04x%016llx", static_cast<unsigned>(e.vz_exponent),
                static_cast<unsigned long long>(e.mantisse));
  return puffer;
}

std::string zeile(const std::vector<std::string>& zellen) {
  std::string z;
  for (std::size_t i = 0; i < zellen.size(); ++i) z += (i ? "\t" : "") + zellen[i];
  return z + "\n";
}

// The table the CSV must hold, built from the analysis' own results: each
// number as its bits, so that only an exact round trip matches.
std::string erwartete_tabelle(Schaltungszustand z) {
  ue_ua_berechnen(z);
  std::string t = zeile({"Parameter", "Wert", "Einheit"});
  for (int k = 0; k <= 4; ++k) t += zeile({"A" + std::to_string(k), bits(z.A[k]), "V"});
  for (int k = 1; k <= 4; ++k) t += zeile({"Phi" + std::to_string(k), bits(z.Phi[k]), "°"});
  t += zeile({"f1", bits(z.f1), "Hz"}) + zeile({"w1", bits(z.w1), "1/s"}) +
       zeile({"R1", bits(z.R1), "Ohm"}) + zeile({"R2", bits(z.R2), "Ohm"}) +
       zeile({"R3", bits(z.R3), "Ohm"}) + zeile({"L", bits(z.L), "H"}) +
       zeile({"C", bits(z.C), "F"}) + zeile({"Ausgang", z.ua_name, ""});
  const std::string ua = z.ua_name;
  t += "\n" + zeile({"k", "A UE in V", "Phase UE in °", "A " + ua + " in V",
                     "Phase " + ua + " in °", "Verstärkung", "Phasenverschiebung in °"});
  for (int k = 0; k <= 4; ++k)
    t += zeile({bits(k), bits(z.A[k]), bits(z.Phi[k]), bits(z.UA_A[k]),
                bits(summe_roh(z.Phi[k], z.dPhi[k])), bits(z.G[k]), bits(z.dPhi[k])});
  const auto faktor = [](std::optional<long double> k) { return k ? bits(*k) : "ENTFÄLLT"; };
  t += "\n" + zeile({"Größe", "Wert", "Einheit"});
  for (int k = 0; k <= 4; ++k) t += zeile({"U" + std::to_string(k) + "eff", bits(z.Ueff[k]), "V"});
  t += zeile({"UE eff", bits(z.UE_eff), "V"}) + zeile({"k UE", faktor(k_ue_berechnen(z)), "%"}) +
       zeile({ua + " eff", bits(z.UA_eff), "V"}) +
       zeile({"k " + ua, faktor(k_ua_berechnen(z)), "%"});
  t += "\n" + zeile({"t in s", "UE in V", ua + " in V"});
  for (int i = 0; i < anzahl_abtastwerte; ++i)
    t += zeile({bits(quotient_roh(quotient_roh(i, z.f1), 320)), bits(z.ue_t[i]), bits(z.ua_t[i])});
  t += "\n" + zeile({"w/w1", "Verstärkung", "Phasenverschiebung in °"});
  for (int i = 0; i < anzahl_frequenzpunkte; ++i)
    t += zeile({bits(quotient_roh(i, 60)), bits(z.G_f[i]), bits(z.Phi_f[i])});
  return t;
}

// The first line where two texts differ, both versions; empty when equal.
std::string erste_abweichung(const std::string& gelesen, const std::string& erwartet) {
  std::istringstream a(gelesen), b(erwartet);
  std::string za, zb;
  for (int nr = 1;; ++nr) {
    const bool hat_a = static_cast<bool>(std::getline(a, za));
    const bool hat_b = static_cast<bool>(std::getline(b, zb));
    if (!hat_a && !hat_b) return "";
    if (hat_a != hat_b || za != zb)
      return "Zeile " + std::to_string(nr) + ": gelesen \"" + za + "\", erwartet \"" + zb + "\"";
  }
}

Schaltungszustand zustand(const Parametersatz& satz) {
  Schaltungszustand z;
  startwerte_setzen(z);
  for (const auto& [feld, text] : satz.eingaben) feld_uebernehmen(feld, text, z);
  z.ua_wahl = static_cast<std::uint8_t>(satz.ua_wahl);
  return z;
}

// The start values, the hostile sets and random ones: Python's csv module
// reads each table with ";" and the decimal comma, and every number rounds to
// exactly the extended value the analysis computed. Sets whose analysis
// faults (there are some among the hostile ones) give no table but the fault.
TEST(WerteCsv, PythonLiestJedenWertBitgenauZurueck) {
  if (!python_vorhanden()) GTEST_SKIP() << "python3 fehlt";
  std::vector<std::filesystem::path> dateien;
  std::string dateinamen;
  std::string erwartet;
  int fehler = 0;
  for (const Parametersatz& satz : parametersaetze(4)) {
    SCOPED_TRACE(satz.name);
    const Schaltungszustand z = zustand(satz);
    std::string tabelle;
    try {
      tabelle = erwartete_tabelle(z);
    } catch (const Gleitkommafehler&) {
      EXPECT_THROW(werte_csv(z), Gleitkommafehler);
      ++fehler;
      continue;
    }
    dateien.push_back(temporaere_datei("werte.csv", dateien.size()));
    datei_schreiben(dateien.back(), werte_csv(z));
    dateinamen.append(" ").append(dateien.back().string());
    erwartet += "== " + dateien.back().string() + "\n" + tabelle;
  }
  EXPECT_GE(dateien.size(), 5u);
  EXPECT_GE(fehler, 1);
  EXPECT_EQ(erste_abweichung(python_ausgabe("csv_lesen.py", dateinamen), erwartet), "");
  for (const auto& datei : dateien) std::filesystem::remove(datei);
}

// Byte order mark, ";" and the decimal comma, CRLF after every row, and the
// sections' row counts.
TEST(WerteCsv, FormDerDatei) {
  Schaltungszustand z;
  startwerte_setzen(z);
  const std::string csv = werte_csv(z);
  ASSERT_EQ(csv.substr(0, 3), "\xEF\xBB\xBF");
  std::vector<int> abschnitte{0};
  std::istringstream zeilen(csv.substr(3));
  std::string zeile;
  while (std::getline(zeilen, zeile)) {
    ASSERT_FALSE(zeile.empty());
    ASSERT_EQ(zeile.back(), '\r');
    zeile.pop_back();
    if (zeile.empty()) {
      abschnitte.push_back(0);
      continue;
    }
    ++abschnitte.back();
    EXPECT_EQ(zeile.find('.'), std::string::npos) << zeile;
  }
  EXPECT_EQ(abschnitte, (std::vector<int>{1 + 17, 1 + 5, 1 + 9, 1 + 321, 1 + 331}));
  EXPECT_NE(csv.find("\r\nR2;1E+01;Ohm\r\n"), std::string::npos);
  EXPECT_NE(csv.find("\r\nw1;6,283185307E+02;1/s\r\n"), std::string::npos);
  // One name per quantity in both tables, the output named by its voltage.
  for (const char* kopf :
       {"\r\nk;A UE in V;Phase UE in °;A U R3 in V;Phase U R3 in °;Verstärkung;"
        "Phasenverschiebung in °\r\n",
        "\r\nt in s;UE in V;U R3 in V\r\n", "\r\nw/w1;Verstärkung;Phasenverschiebung in °\r\n",
        "\r\nk UE;4,47213595499957939292E+01;%\r\nU R3 eff;8,24360093677108461685E+01;V\r\n"})
    EXPECT_NE(csv.find(kopf), std::string::npos) << kopf;
  z.ua_wahl = 5;
  EXPECT_NE(werte_csv(z).find("\r\nt in s;UE in V;U C in V\r\n"), std::string::npos);
}

TEST(WerteCsv, ZahlenformFuerGrenzfaelle) {
  constexpr long double unendlich = std::numeric_limits<long double>::infinity();
  const struct {
    long double wert;
    const char* text;
  } faelle[] = {
      {40.0L, "4E+01"},
      {-0.5L, "-5E-01"},
      {0.0L, "0"},
      {-0.0L, "-0"},
      {unendlich, "INF"},
      {-unendlich, "-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
      {ld_aus_erw80(Erw80{1, 0}), "3.64519953188247460253E-4951"},
      {ld_aus_erw80(Erw80{~0ULL, 0x7FFE}), "1.18973149535723176502E+4932"},
  };
  for (const auto& f : faelle) EXPECT_EQ(csv_zahl(f.wert), f.text);
}

}  // namespace

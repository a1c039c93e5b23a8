#pragma once

// The independent mpmath check of the Bode numbers (bode_pruefung.py beside
// these tests): exact values for its files and the call of the script.

#include <filesystem>
#include <sstream>
#include <string>

#include "analyse/erw80.h"
#include "fenster/mitnahme/python_lauf.h"

inline bool bode_mpmath_vorhanden() {
  static const bool vorhanden =
      python_vorhanden() &&
      python_ausgabe("bode_pruefung.py", "--mpmath", std::filesystem::path(__FILE__).parent_path())
              .find("ja") != std::string::npos;
  return vorhanden;
}

// A finite value exactly, as "m e" with v = m * 2^e.
inline std::string exakt(long double v) {
  const Erw80 x = erw80_aus_ld(v);
  const int exponent = x.vz_exponent & 0x7FFF;
  const int e = (exponent == 0 ? 1 : exponent) - 16383 - 63;
  std::ostringstream s;
  s << (vorzeichen80(x) ? "-" : "") << x.mantisse << ' ' << e;
  return s.str();
}

// Writes the rows to a file of this process and returns the script's verdict.
inline std::string bode_pruefen(const std::string& art, const std::string& zeilen) {
  const std::filesystem::path datei = temporaere_datei(art + ".txt");
  datei_schreiben(datei, zeilen);
  std::string argumente = art;
  argumente.append(" '").append(datei.string()).append("'");
  const std::string ausgabe =
      python_ausgabe("bode_pruefung.py", argumente, std::filesystem::path(__FILE__).parent_path());
  std::filesystem::remove(datei);
  return ausgabe;
}

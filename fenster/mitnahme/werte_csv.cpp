#include "fenster/mitnahme/werte_csv.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "analyse/dezimal80.h"
#include "analyse/erw80.h"
#include "analyse/erw_roh.h"
#include "analyse/wellen.h"

namespace {

constexpr std::string_view ZEILENENDE = "\r\n";

// 21 significant digits tell every 64-bit significand apart.
constexpr int signifikante_ziffern = 21;

std::string mit_komma(std::string zahl) {
  for (char& c : zahl)
    if (c == '.') c = ',';
  return zahl;
}

void zeile(std::string& csv, std::initializer_list<std::string> zellen) {
  bool erste = true;
  for (const std::string& zelle : zellen) {
    if (!erste) csv += ';';
    csv += zelle;
    erste = false;
  }
  csv += ZEILENENDE;
}

std::string ziffer(int k) {
  return std::string(1, static_cast<char>('0' + k));
}

// A name around the output's voltage: "A " + "U R3" + " in V". (Appending
// rather than adding with + keeps GCC 12 from a false -Wrestrict alarm.)
std::string name(std::string_view vorne, std::string_view mitte, std::string_view hinten) {
  return std::string(vorne).append(mitte).append(hinten);
}

std::string zelle(long double v) {
  return mit_komma(csv_zahl(v));
}

void parameter(std::string& csv, const Schaltungszustand& z) {
  zeile(csv, {"Parameter", "Wert", "Einheit"});
  for (int k = 0; k <= 4; ++k) zeile(csv, {std::string("A").append(ziffer(k)), zelle(z.A[k]), "V"});
  for (int k = 1; k <= 4; ++k)
    zeile(csv, {std::string("Phi").append(ziffer(k)), zelle(z.Phi[k]), "°"});
  zeile(csv, {"f1", zelle(z.f1), "Hz"});
  zeile(csv, {"w1", zelle(z.w1), "1/s"});
  zeile(csv, {"R1", zelle(z.R1), "Ohm"});
  zeile(csv, {"R2", zelle(z.R2), "Ohm"});
  zeile(csv, {"R3", zelle(z.R3), "Ohm"});
  zeile(csv, {"L", zelle(z.L), "H"});
  zeile(csv, {"C", zelle(z.C), "F"});
  zeile(csv, {"Ausgang", z.ua_name, ""});
}

// The names of the gain and the phase shift of the network, the same in the
// table of harmonics and in the sweep.
constexpr const char* VERSTAERKUNG = "Verstärkung";
constexpr const char* PHASENVERSCHIEBUNG = "Phasenverschiebung in °";

// The output phase of a harmonic is its input phase plus the network's phase
// shift, a plain sum, as the output view shows it.
void harmonische(std::string& csv, const Schaltungszustand& z) {
  const std::string& ua = z.ua_name;
  zeile(csv, {"k", "A UE in V", "Phase UE in °", name("A ", ua, " in V"),
              name("Phase ", ua, " in °"), VERSTAERKUNG, PHASENVERSCHIEBUNG});
  for (int k = 0; k <= 4; ++k)
    zeile(csv, {ziffer(k), zelle(z.A[k]), zelle(z.Phi[k]), zelle(z.UA_A[k]),
                zelle(summe_roh(z.Phi[k], z.dPhi[k])), zelle(z.G[k]), zelle(z.dPhi[k])});
}

// A distortion factor, or the window's word where it does not apply.
std::string klirrfaktor(const std::optional<long double>& k) {
  return k ? zelle(*k) : "ENTFÄLLT";
}

// The effective values and distortion factors the window shows, under the
// names it shows them by: the input's parts U0eff .. U4eff, the input's and
// the output's effective value and distortion factor.
void effektivwerte(std::string& csv, const Schaltungszustand& z) {
  const std::string& ua = z.ua_name;
  zeile(csv, {"Größe", "Wert", "Einheit"});
  for (int k = 0; k <= 4; ++k) zeile(csv, {name("U", ziffer(k), "eff"), zelle(z.Ueff[k]), "V"});
  zeile(csv, {"UE eff", zelle(z.UE_eff), "V"});
  zeile(csv, {"k UE", klirrfaktor(k_ue_berechnen(z)), "%"});
  zeile(csv, {name("", ua, " eff"), zelle(z.UA_eff), "V"});
  zeile(csv, {name("k ", ua, ""), klirrfaktor(k_ua_berechnen(z)), "%"});
}

// Sample i lies at t = i / f1 / 320, divided in this order as the sampling does.
void abtastwerte(std::string& csv, const Schaltungszustand& z) {
  zeile(csv, {"t in s", "UE in V", name("", z.ua_name, " in V")});
  for (int i = 0; i < anzahl_abtastwerte; ++i) {
    const long double t =
        quotient_roh(quotient_roh(static_cast<long double>(i), z.f1), anzahl_abtastwerte - 1);
    zeile(csv, {zelle(t), zelle(z.ue_t[i]), zelle(z.ua_t[i])});
  }
}

// Point i of the sweep lies at w / w1 = i / 60.
void frequenzgang(std::string& csv, const Schaltungszustand& z) {
  zeile(csv, {"w/w1", VERSTAERKUNG, PHASENVERSCHIEBUNG});
  for (int i = 0; i < anzahl_frequenzpunkte; ++i)
    zeile(csv, {zelle(quotient_roh(static_cast<long double>(i), 60.0L)), zelle(z.G_f[i]),
                zelle(z.Phi_f[i])});
}

}  // namespace

std::string csv_zahl(long double v) {
  if (std::isnan(v)) return "NAN";
  if (std::isinf(v)) return v < 0 ? "-INF" : "INF";
  const std::string vorzeichen = std::signbit(v) ? "-" : "";
  if (v == 0) return vorzeichen + "0";
  const Dezimalziffern d = dezimalziffern80(erw80_aus_ld(v), signifikante_ziffern);
  std::string ziffern = d.ziffern;
  ziffern.erase(ziffern.find_last_not_of('0') + 1);
  std::string text = vorzeichen + ziffern[0];
  if (ziffern.size() > 1) text.append(".").append(ziffern, 1);
  const std::string exponent = std::to_string(std::abs(d.exponent));
  text += d.exponent < 0 ? "E-" : "E+";
  if (exponent.size() < 2) text += '0';
  return text + exponent;
}

std::string werte_csv(const Schaltungszustand& z) {
  Schaltungszustand berechnet = z;
  ue_ua_berechnen(berechnet);
  std::string csv = "\xEF\xBB\xBF";
  parameter(csv, berechnet);
  csv += ZEILENENDE;
  harmonische(csv, berechnet);
  csv += ZEILENENDE;
  effektivwerte(csv, berechnet);
  csv += ZEILENENDE;
  abtastwerte(csv, berechnet);
  csv += ZEILENENDE;
  frequenzgang(csv, berechnet);
  return csv;
}

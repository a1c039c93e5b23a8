/*
 * Collects the printed parameters as rows of text, reading each value through feldtext. The
 * harmonics come first, then the circuit values in table order, with the chosen output as last
 * row.
 */
#include "fenster/mitnahme/druckwerte.h"

#include "eingabe/felder.h"

namespace {

constexpr Feld amplitudenfelder[] = {Feld::EA0, Feld::EA1, Feld::EA2, Feld::EA3, Feld::EA4};
// Starts at harmonic 1, so the phase of harmonic k is at index k - 1.
constexpr Feld phasenfelder[] = {Feld::EP1, Feld::EP2, Feld::EP3, Feld::EP4};

// The unit texts are those the form's labels show beside the fields.
struct Schaltungswert {
  const char* name;
  Feld feld;
  const char* einheit;
};
constexpr Schaltungswert schaltungswerte[] = {
    {"f1", Feld::E_f1, "Hz"},  {"w1", Feld::E_w1, "1/sec"}, {"R1", Feld::E_r1, "Ohm"},
    {"R2", Feld::E_r2, "Ohm"}, {"R3", Feld::E_r3, "Ohm"},   {"L", Feld::E_l, "Henry"},
    {"C", Feld::E_c, "Farad"},
};

}  // namespace

Druckwerte druckwerte(const Schaltungszustand& z) {
  Druckwerte d;
  d.spannungskopf = {"k", "Amplitude Ak in V", "Phase Øk in °"};
  for (int k = 0; k <= 4; ++k) {
    // For k = 0 the phase cell stays empty, which also avoids index -1; k = 1 reads EP1.
    d.harmonische.push_back({std::to_string(k), feldtext(z, amplitudenfelder[k]),
                             k == 0 ? std::string() : feldtext(z, phasenfelder[k - 1])});
  }
  for (const Schaltungswert& w : schaltungswerte)
    d.schaltung.push_back({w.name, feldtext(z, w.feld), w.einheit});
  d.schaltung.push_back({"Ausgang", "UA = " + z.ua_name, ""});
  return d;
}

/*
 * Ties each entry field to the state parameter behind it and turns that parameter into text. A
 * constant table holds, per field, a function returning a reference into the caller's state, so a
 * value can be stored without a switch over the fields. The text for display does not go through
 * the table but chooses parameter and number format by its own switch, so a changed binding has to
 * be made in both places.
 */
#include "eingabe/felder.h"

#include <cstddef>

#include "analyse/erw_roh.h"
#include "analyse/gleitkomma.h"
#include "analyse/zahltext.h"

namespace {

using enum Vorzeichenregel;

// The parameters the fields write.
template <std::size_t i>
long double& amplitude(Schaltungszustand& z) {
  return z.A[i];
}
template <std::size_t i>
long double& phase(Schaltungszustand& z) {
  return z.Phi[i];
}
// With the member pointer as template argument, each instantiation is a plain function whose
// address fits the table's function pointer, just like amplitude<i> and phase<i>.
template <long double Schaltungszustand::*parameter>
long double& wert(Schaltungszustand& z) {
  return z.*parameter;
}

// One row per field, in the order of the enumeration. The amplitudes A[1..4]
// and every component store magnitudes; the DC part and the phases keep
// their sign. E_f1 and E_w1 write the fundamental they name; the take-over
// derives the other one.
// clang-format off
constexpr std::array<Feldbeschreibung, alle_felder.size()> tabelle{{
    {Feld::EA0,  "EA0",  behalten, amplitude<0>,                  "A0: Gleichanteil der Eingangsspannung in Volt"},
    {Feld::EA1,  "EA1",  betrag,   amplitude<1>,                  "A1: Amplitude der 1. Oberschwingung in Volt"},
    {Feld::EP1,  "EP1",  behalten, phase<1>,                      "Phi 1: Phasenwinkel der 1. Oberschwingung in Grad"},
    {Feld::EA2,  "EA2",  betrag,   amplitude<2>,                  "A2: Amplitude der 2. Oberschwingung in Volt"},
    {Feld::EP2,  "EP2",  behalten, phase<2>,                      "Phi 2: Phasenwinkel der 2. Oberschwingung in Grad"},
    {Feld::EA3,  "EA3",  betrag,   amplitude<3>,                  "A3: Amplitude der 3. Oberschwingung in Volt"},
    {Feld::EP3,  "EP3",  behalten, phase<3>,                      "Phi 3: Phasenwinkel der 3. Oberschwingung in Grad"},
    {Feld::EA4,  "EA4",  betrag,   amplitude<4>,                  "A4: Amplitude der 4. Oberschwingung in Volt"},
    {Feld::EP4,  "EP4",  behalten, phase<4>,                      "Phi 4: Phasenwinkel der 4. Oberschwingung in Grad"},
    {Feld::E_f1, "E_f1", betrag,   wert<&Schaltungszustand::f1>,  "f1: Grundfrequenz in Hertz"},
    {Feld::E_w1, "E_w1", betrag,   wert<&Schaltungszustand::w1>,  "w1: Grundkreisfrequenz in 1 pro Sekunde"},
    {Feld::E_r1, "E_r1", betrag,   wert<&Schaltungszustand::R1>,  "R1: Widerstand R1 in Ohm"},
    {Feld::E_r2, "E_r2", betrag,   wert<&Schaltungszustand::R2>,  "R2: Widerstand R2 in Ohm"},
    {Feld::E_r3, "E_r3", betrag,   wert<&Schaltungszustand::R3>,  "R3: Widerstand R3 in Ohm"},
    {Feld::E_l,  "E_l",  betrag,   wert<&Schaltungszustand::L>,   "L: Induktivität in Henry"},
    {Feld::E_c,  "E_c",  betrag,   wert<&Schaltungszustand::C>,   "C: Kapazität in Farad"},
}};
// clang-format on

constexpr bool in_der_reihenfolge_der_felder() {
  // A missing row fails here too: the array would fill up with zeroed rows, whose field is EA0.
  for (std::size_t i = 0; i < tabelle.size(); ++i)
    if (tabelle[i].feld != alle_felder[i]) return false;
  return true;
}
static_assert(in_der_reihenfolge_der_felder(), "the field table follows the Feld enumeration");

}  // namespace

// The enumerator's number is the row index, so alle_felder, against which the rows are checked,
// must itself keep the enumeration's order; at() throws for a number beyond the table.
const Feldbeschreibung& feldbeschreibung(Feld feld) {
  return tabelle.at(static_cast<std::size_t>(feld));
}

std::string_view feld_name(Feld feld) {
  return feldbeschreibung(feld).name;
}

std::string feldtext(const Schaltungszustand& z, Feld feld) {
  // The harmonic of an amplitude or phase field: EA0, then EA1 and EP1, ...
  const auto k = (static_cast<std::size_t>(feld) + 1) / 2;
  // For EA4, number 7, k is (7 + 1) / 2 = 4; for EP4, number 8, the integer division 9 / 2 gives 4
  // as well.
  switch (feld) {
    case Feld::EA0:
    case Feld::EA1:
    case Feld::EA2:
    case Feld::EA3:
    case Feld::EA4:
      return zahl_e6_oder_f5(z.A[k]);
    case Feld::EP1:
    case Feld::EP2:
    case Feld::EP3:
    case Feld::EP4:
      return z.Phi[k] == 0 || z.A[k] == 0 ? zahl_f5(z.Phi[k]) : zahl_e6(z.Phi[k]);
    case Feld::E_f1:
      return zahl_e6(z.f1);
    case Feld::E_w1:
      // Computed from f1, not from the stored w1, so a newly written w1 shows only once f1 has
      // been derived from it; f1 = 50 gives about 314.159.
      return zahl_e6(produkt_roh(z.f1, ZWEI_PI));
    case Feld::E_r1:
      return zahl_e6(z.R1);
    case Feld::E_r2:
      return zahl_e6(z.R2);
    case Feld::E_r3:
      return zahl_e6(z.R3);
    case Feld::E_l:
      return zahl_e6(z.L);
    case Feld::E_c:
      return zahl_e6(z.C);
  }
  // Reached only by a value outside the enumeration, since every case returns.
  return {};
}

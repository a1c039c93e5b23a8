#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analyse/zustand.h"

// The sixteen entry fields of the left-hand panels, in the window's focus order.
enum class Feld {
  EA0,
  EA1,
  EP1,
  EA2,
  EP2,
  EA3,
  EP3,
  EA4,
  EP4,
  E_f1,
  E_w1,
  E_r1,
  E_r2,
  E_r3,
  E_l,
  E_c
};

inline constexpr std::array alle_felder{
    Feld::EA0, Feld::EA1,  Feld::EP1,  Feld::EA2,  Feld::EP2,  Feld::EA3,  Feld::EP3, Feld::EA4,
    Feld::EP4, Feld::E_f1, Feld::E_w1, Feld::E_r1, Feld::E_r2, Feld::E_r3, Feld::E_l, Feld::E_c};

// How a field stores the number it read: with its sign, or its magnitude.
enum class Vorzeichenregel { behalten, betrag };

// Everything the program knows about one field, in one row: its control name,
// how it stores its number and into which parameter, and the German name a
// screen reader announces. Where its control sits is the control table's
// (fenster/formular/steuertabelle.cpp).
struct Feldbeschreibung {
  Feld feld;
  std::string_view name;  // e.g. "EA0" or "E_f1"
  Vorzeichenregel regel;
  long double& (*parameter)(Schaltungszustand& z);
  std::string_view zugangsname;
};

const Feldbeschreibung& feldbeschreibung(Feld feld);

// The control name of a field, e.g. "EA0" or "E_f1".
std::string_view feld_name(Feld feld);

// The number a field shows for what the state holds, without the blank the
// field puts before it: amplitudes "%.6e" ("%.5f" for zero), a phase "%.6e"
// where it shapes the voltage and "%.5f" where it or its amplitude is zero,
// E_w1 2 pi f1 (so both frequency fields always show the same frequency), the
// other fields "%.6e". The input view writes the fields with it, and the
// printout lists the parameters with it.
std::string feldtext(const Schaltungszustand& z, Feld feld);

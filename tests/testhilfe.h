#pragma once

// Small helpers that tests of several layers share, without Qt so that the
// core's tests can use them: the circuit with its start values, comparison
// of extended values bit for bit, a value's leading digits, and colours by
// their names.

#include <cstdio>
#include <string>

#include "analyse/erw80.h"
#include "analyse/farbe.h"
#include "analyse/zustand.h"

// A circuit state with the start values and nothing derived yet.
inline Schaltungszustand startzustand() {
  Schaltungszustand z;
  startwerte_setzen(z);
  return z;
}

// Equal in every bit of the extended format: the sign of a zero counts, and
// a NaN equals only the same NaN. Through the format's own conversion, so it
// holds for the x87 type and for binary128 alike.
inline bool bitgleich(long double a, long double b) {
  const Erw80 x = erw80_aus_ld(a);
  const Erw80 y = erw80_aus_ld(b);
  return x.mantisse == y.mantisse && x.vz_exponent == y.vz_exponent;
}

// A value to n significant digits, as "%.*Lg" writes it.
inline std::string stellen(long double v, int n) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.*Lg", n, v);
  return puffer;
}

// A colour by its own name where the colour itself is asserted; any other as
// "r,g,b".
inline std::string farbname(Farbe f) {
  struct Name {
    Farbe farbe;
    const char* name;
  };
  static constexpr Name namen[] = {
      {clWhite, "weiss"}, {clBlack, "schwarz"}, {clYellow, "gelb"}, {clLime, "gruen"},
      {clRed, "rot"},     {clPurple, "lila"},   {clBlue, "blau"},   {clAqua, "aqua"},
      {clGray, "grau"},   {clSilver, "silber"},
  };
  for (const Name& n : namen)
    if (n.farbe == f) return n.name;
  return std::to_string(f.r) + "," + std::to_string(f.g) + "," + std::to_string(f.b);
}

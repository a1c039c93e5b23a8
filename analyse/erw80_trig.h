#pragma once

// TEMPORARY BRIDGE, to be replaced by the software sine and atan2 of the
// extended format: until then both go through the C library's long double
// functions. Bit-exact only where long double is the x87 format (x86), which
// is enough to run the whole program with the forced software arithmetic; on
// a binary128 long double the result is the binary128 function rounded to the
// extended format, which may differ from x87 in the last bit.

#include <cmath>

#include "analyse/erw80.h"

inline Erw80 sinus80(Erw80 x) {
  return erw80_aus_ld(std::sin(ld_aus_erw80(x)));
}

inline Erw80 atan2_80(Erw80 y, Erw80 x) {
  return erw80_aus_ld(std::atan2(ld_aus_erw80(y), ld_aus_erw80(x)));
}

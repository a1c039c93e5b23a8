#pragma once

#include <cstdint>
#include <string>

#include "analyse/erw80.h"

// Exact conversions between extended values and decimal numbers, computed
// with integer arithmetic so that they give the same result on every machine.

// The magnitude of a finite value to n significant decimal digits (1 <= n <=
// 100), correctly rounded to nearest with exact ties to even, as the C
// library's printf rounds: value ~ d0.d1d2...d(n-1) * 10^exponent. A zero gives
// n zeros and the exponent 0. Subnormals are converted exactly like every
// other value; the cost grows with the distance of the exponent from 0.
struct Dezimalziffern {
  std::string ziffern;
  int exponent = 0;
};
Dezimalziffern dezimalziffern80(Erw80 x, int n);

// Adds one unit in the last place of a string of decimal digits. When the
// carry runs out of the front, the string becomes "1" followed by zeros, one
// digit longer, and the result is true.
bool ziffern_aufrunden(std::string& ziffern);

// v * 10^s as one correctly rounded operation (nearest, ties to even): the
// exact product is formed in integers and rounded once, to a subnormal or to
// zero without a fault when it is too small, to infinity when it is too large.
// Zeros, infinities and NaNs come back unchanged.
Erw80 zehnerskalierung80(Erw80 v, std::int64_t s);

#pragma once

#include <cfloat>
#include <cmath>

#include "analyse/erw80.h"
#include "analyse/erw80_trig.h"

// Unchecked arithmetic of the 80-bit extended format on long double storage.
// Every long double the program holds is an exact extended value; these
// operations give exactly what the x87 unit gives, infinities and NaNs
// included, on every machine. Where long double is the x87 format they are the
// native operators; elsewhere (binary128 on ARM64 and WebAssembly), or when
// OBERWELLE_SOFT_EXTENDED is defined, each converts its operands exactly to
// Erw80, computes in software and converts the result back exactly.
//
// Sine and atan2 are the program's own, correctly rounded functions of
// analyse/erw80_trig.h on every machine, the x87 one included. The C
// library's sinl and atan2l are off by 1 ulp in about one case in a hundred,
// and such a last bit decides a pixel row where a value lies on a rounding
// boundary (a phase tending to -90 degrees falls exactly between two rows):
// with one definition of both functions every machine draws the same picture.
//
// Erw (analyse/gleitkomma.h) checks their results for faults; code that must
// not throw, such as the views' pixel arithmetic, calls them directly.

#if LDBL_MANT_DIG == 64 && !defined(OBERWELLE_SOFT_EXTENDED)
#define OBERWELLE_ERW_NATIV 1
#elif LDBL_MANT_DIG == 64 || LDBL_MANT_DIG == 113
#define OBERWELLE_ERW_NATIV 0
#else
#error "long double must be the x87 extended format (64-bit significand) or binary128"
#endif

#if OBERWELLE_ERW_NATIV

inline long double summe_roh(long double a, long double b) {
  return a + b;
}
inline long double differenz_roh(long double a, long double b) {
  return a - b;
}
inline long double produkt_roh(long double a, long double b) {
  return a * b;
}
inline long double quotient_roh(long double a, long double b) {
  return a / b;
}
inline long double wurzel_roh(long double a) {
  return std::sqrt(a);
}

#else

inline long double summe_roh(long double a, long double b) {
  return ld_aus_erw80(summe80(erw80_aus_ld(a), erw80_aus_ld(b)));
}
inline long double differenz_roh(long double a, long double b) {
  return ld_aus_erw80(differenz80(erw80_aus_ld(a), erw80_aus_ld(b)));
}
inline long double produkt_roh(long double a, long double b) {
  return ld_aus_erw80(produkt80(erw80_aus_ld(a), erw80_aus_ld(b)));
}
inline long double quotient_roh(long double a, long double b) {
  return ld_aus_erw80(quotient80(erw80_aus_ld(a), erw80_aus_ld(b)));
}
inline long double wurzel_roh(long double a) {
  return ld_aus_erw80(wurzel80(erw80_aus_ld(a)));
}
#endif

inline long double sinus_roh(long double a) {
  return ld_aus_erw80(sinus80(erw80_aus_ld(a)));
}
inline long double atan2_roh(long double y, long double x) {
  return ld_aus_erw80(atan2_80(erw80_aus_ld(y), erw80_aus_ld(x)));
}

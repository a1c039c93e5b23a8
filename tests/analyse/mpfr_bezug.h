#pragma once

// The correctly rounded sine and arc tangent of the x87 extended format, from
// MPFR: computed with a 64-bit significand in the format's exponent range
// (smallest subnormal 2^-16445, largest value below 2^16384), a subnormal
// result rounded once onto its shorter grid. Only where long double is the x87
// format, which mpfr_set_ld and mpfr_get_ld carry exactly; the build defines
// OBERWELLE_MPFR there when MPFR is installed.

#include <cfloat>

#if defined(OBERWELLE_MPFR) && LDBL_MANT_DIG == 64

#include <mpfr.h>

#include "analyse/erw80.h"

namespace mpfr_bezug_detail {

// The exponent range of the format in MPFR's convention (x = m 2^e with
// 1/2 <= m < 1), set for the calling thread.
inline void x87_bereich() {
  mpfr_set_emin(-16444);
  mpfr_set_emax(16384);
}

// The result in `r`, rounded to nearest with its ternary value `t` (the sign
// of the rounding error), brought onto the format's grid.
inline Erw80 ergebnis(mpfr_t r, int t) {
  t = mpfr_check_range(r, t, MPFR_RNDN);
  mpfr_subnormalize(r, t, MPFR_RNDN);
  return erw80_aus_ld(mpfr_get_ld(r, MPFR_RNDN));
}

}  // namespace mpfr_bezug_detail

inline Erw80 sinus_mpfr(Erw80 x) {
  using namespace mpfr_bezug_detail;
  x87_bereich();
  mpfr_t a, r;
  mpfr_inits2(64, a, r, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_ld(a, ld_aus_erw80(x), MPFR_RNDN);
  const Erw80 e = ergebnis(r, mpfr_sin(r, a, MPFR_RNDN));
  mpfr_clears(a, r, static_cast<mpfr_ptr>(nullptr));
  return e;
}

inline Erw80 atan2_mpfr(Erw80 y, Erw80 x) {
  using namespace mpfr_bezug_detail;
  x87_bereich();
  mpfr_t a, b, r;
  mpfr_inits2(64, a, b, r, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_ld(a, ld_aus_erw80(y), MPFR_RNDN);
  mpfr_set_ld(b, ld_aus_erw80(x), MPFR_RNDN);
  const Erw80 e = ergebnis(r, mpfr_atan2(r, a, b, MPFR_RNDN));
  mpfr_clears(a, b, r, static_cast<mpfr_ptr>(nullptr));
  return e;
}

#endif

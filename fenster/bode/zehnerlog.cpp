#include "fenster/bode/zehnerlog.h"

#include <cmath>
#include <limits>

#include "analyse/erw_roh.h"

namespace {

// ln 2 as a head of 32 significant bits and the rest; log10(e), log2(10) and
// sqrt(2), each rounded to extended precision (decimal values in the comments).
constexpr long double LN2_HOCH = 0xb17217f800000000p-64L;   // 0.6931471806019544601
constexpr long double LN2_TIEF = -0xb8c21950d87131a0p-98L;  // -4.200915072681084729e-11
constexpr long double LN2 = 0xb17217f7d1cf79acp-64L;        // 0.6931471805599453094
constexpr long double LOG10_E = 0xde5bd8a937287195p-65L;    // 0.4342944819032518277
constexpr long double LOG2_10 = 0xd49a784bcd1b8afep-62L;    // 3.321928094887362348
constexpr long double WURZEL2 = 0xb504f333f9de6484p-63L;    // 1.414213562373095049

// ln m for m in [sqrt(1/2), sqrt(2)): 2 (s + s^3/3 + ... + s^27/27).
long double ln_kern(long double m) {
  const long double s = quotient_roh(differenz_roh(m, 1.0L), summe_roh(m, 1.0L));
  const long double t = produkt_roh(s, s);
  long double p = quotient_roh(1.0L, 27.0L);
  for (int k = 25; k >= 3; k -= 2) {
    p = summe_roh(quotient_roh(1.0L, static_cast<long double>(k)), produkt_roh(t, p));
  }
  const long double zwei_s = produkt_roh(2.0L, s);
  return summe_roh(zwei_s, produkt_roh(produkt_roh(zwei_s, t), p));
}

}  // namespace

long double zehnerlog(long double x) {
  if (std::isnan(x) || x < 0) return std::numeric_limits<long double>::quiet_NaN();
  if (x == 0) return -std::numeric_limits<long double>::infinity();
  if (std::isinf(x)) return x;
  // frexp and ldexp only move the exponent: exact on every machine.
  int e = 0;
  long double m = std::frexp(x, &e);  // m in [1/2, 1)
  m = std::ldexp(m, 1);
  e -= 1;  // now m in [1, 2)
  if (m >= WURZEL2) {
    m = std::ldexp(m, -1);
    e += 1;
  }
  const long double le = static_cast<long double>(e);
  const long double klein = summe_roh(produkt_roh(le, LN2_TIEF), ln_kern(m));
  const long double ln = summe_roh(produkt_roh(le, LN2_HOCH), klein);
  return produkt_roh(ln, LOG10_E);
}

namespace {

// 10^n for an integer n by squaring: exact for 0 <= n <= 27 (5^27 fits 64
// bits); a negative n gives the reciprocal of 10^-n.
long double zehn_ganz(int n) {
  const bool negativ = n < 0;
  unsigned rest = static_cast<unsigned>(negativ ? -n : n);
  long double p = 1.0L, basis = 10.0L;
  while (rest != 0) {
    if (rest & 1U) p = produkt_roh(p, basis);
    rest >>= 1U;
    if (rest != 0) basis = produkt_roh(basis, basis);
  }
  return negativ ? quotient_roh(1.0L, p) : p;
}

}  // namespace

long double zehn_hoch(long double y) {
  if (std::isnan(y)) return y;
  // Past the extended range the result is infinite; below its normal range it
  // is taken as 0, so that no subnormal result depends on how wide the
  // machine's long double is.
  if (y > 4933) return std::numeric_limits<long double>::infinity();
  if (y < -4931) return 0;
  // 10^y = 10^n 10^f with n the nearest integer and |f| <= 1/2 (exact), and
  // 10^f = 2^k exp(r ln 2) with k the nearest integer to f log2(10).
  const long double n = std::round(y);
  const long double f = differenz_roh(y, n);
  const long double p = produkt_roh(f, LOG2_10);
  const long double k = std::round(p);
  const long double x = produkt_roh(differenz_roh(p, k), LN2);  // |x| <= ln2 / 2
  long double e = 1.0L;
  for (int i = 18; i >= 1; --i) {
    e = summe_roh(1.0L, produkt_roh(quotient_roh(x, static_cast<long double>(i)), e));
  }
  if (f == 0) e = 1.0L;
  const long double zwei_k = std::ldexp(e, static_cast<int>(k));
  // Up to 10^27 the power of ten is exact: one multiplication or division.
  const int nn = static_cast<int>(n);
  if (nn >= 0 && nn <= 27) return produkt_roh(zwei_k, zehn_ganz(nn));
  if (nn < 0 && nn >= -27) return quotient_roh(zwei_k, zehn_ganz(-nn));
  // Beyond in two halves, so that 10^4933 does not overflow on the way where
  // 10^f < 1 brings it back.
  return produkt_roh(produkt_roh(zwei_k, zehn_ganz(nn / 2)), zehn_ganz(nn - nn / 2));
}

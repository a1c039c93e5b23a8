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

long double zehn_hoch(long double y) {
  if (std::isnan(y)) return y;
  // Past the extended range the result is infinite; below its normal range it
  // is taken as 0, so that no subnormal result depends on how wide the
  // machine's long double is.
  if (y > 4933) return std::numeric_limits<long double>::infinity();
  if (y < -4931) return 0;
  const long double p = produkt_roh(y, LOG2_10);
  const long double k = std::round(p);
  const long double x = produkt_roh(differenz_roh(p, k), LN2);  // |x| <= ln2 / 2
  long double e = 1.0L;
  for (int n = 18; n >= 1; --n) {
    e = summe_roh(1.0L, produkt_roh(quotient_roh(x, static_cast<long double>(n)), e));
  }
  return std::ldexp(e, static_cast<int>(k));
}

// The decimal logarithm and its inverse of the extended arithmetic against
// mpmath, and their edge cases.

#include "fenster/bode/zehnerlog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "analyse/erw_roh.h"
#include "bode_python.h"
#include "xoshiro.h"

namespace {

// A decimal literal as the extended value it stands for: where long double is
// binary128 the compiler rounds it to 113 bits, which no entry can give.
long double als80(long double x) {
  return ld_aus_erw80(erw80_aus_ld(x));
}

// The neighbour of a positive extended value one unit in the last of its 64
// significand bits up (+1) or down (-1), whatever the machine's long double
// is; below a power of two that unit is half as large.
long double nachbar80(long double x, int richtung) {
  int e = 0;
  const long double m = std::frexp(x, &e);
  const int stelle = richtung < 0 && m == 0.5L ? e - 65 : e - 64;
  return x + static_cast<long double>(richtung) * std::ldexp(1.0L, stelle);
}

// A value with a random 64-bit significand and a random power of two within
// +-spanne.
long double zufallswert(Xoshiro256& z, int spanne) {
  const std::uint64_t m = z() | (1ULL << 63);
  const int e = static_cast<int>(z() % static_cast<std::uint64_t>(2 * spanne + 1)) - spanne;
  return std::ldexp(static_cast<long double>(m), e - 63);
}

TEST(Zehnerlog, GegenMpmath) {
  if (!bode_mpmath_vorhanden()) GTEST_SKIP() << "SKIPPED: python3 oder python3-mpmath fehlt";
  std::string zeilen;
  const auto lg = [&](long double x) {
    zeilen.append("lg ").append(exakt(x)).append(" ").append(exakt(zehnerlog(x))).append("\n");
  };
  const auto hoch = [&](long double y) {
    zeilen.append("hoch ").append(exakt(y)).append(" ").append(exakt(zehn_hoch(y))).append("\n");
  };
  // Powers of ten and their neighbours, the ends of the reduction interval
  // around sqrt(2), values next to 1, the range's ends (the smallest
  // subnormal and the largest value), and random values near 1 and across the
  // whole range.
  for (int k = -30; k <= 30; ++k) {
    const long double p = zehn_hoch(k);
    lg(p);
    lg(nachbar80(p, -1));
    lg(nachbar80(p, +1));
  }
  for (const long double x :
       {0x1.6a09e667f3bcc908p+0L, 0x1.6a09e667f3bcc906p+0L, 0x1.6a09e667f3bcc908p-1L, 1.0L, 2.0L,
        0.5L, 3.0L, als80(1e-4945L), 0x1.fffffffffffffffep+16383L, 0x1p-16382L}) {
    lg(x);
  }
  for (int i = 1; i <= 20; ++i) {
    lg(1.0L + std::ldexp(1.0L, -i * 3));
    lg(1.0L - std::ldexp(1.0L, -i * 3));
  }
  Xoshiro256 z(20261218);
  for (int i = 0; i < 400; ++i) lg(zufallswert(z, 4));
  for (int i = 0; i < 400; ++i) lg(zufallswert(z, 16000));
  for (int i = 0; i < 400; ++i) {
    const long double y = zufallswert(z, 5);
    hoch(i % 2 ? y : -y);
  }
  for (const long double y : {0.0L, 1.0L, -1.0L, 0.02L, -0.2L, 4.5L, 26.7L, -26.7L, 30.0L, -30.0L,
                              100.3L, -4000.0L, 4000.0L})
    hoch(y);
  const std::string ergebnis = bode_pruefen("log", zeilen);
  EXPECT_EQ(ergebnis.rfind("ok ", 0), 0U) << ergebnis;
  std::cout << "  Pruefung: " << ergebnis;
}

TEST(Zehnerlog, Randfaelle) {
  constexpr long double inf = std::numeric_limits<long double>::infinity();
  EXPECT_EQ(zehnerlog(0.0L), -inf);
  EXPECT_EQ(zehnerlog(inf), inf);
  EXPECT_TRUE(std::isnan(zehnerlog(-1.0L)));
  EXPECT_TRUE(std::isnan(zehnerlog(std::numeric_limits<long double>::quiet_NaN())));
  EXPECT_EQ(zehnerlog(1.0L), 0.0L);
  EXPECT_EQ(zehn_hoch(0.0L), 1.0L);
  EXPECT_EQ(zehn_hoch(5000.0L), inf);
  EXPECT_EQ(zehn_hoch(-5000.0L), 0.0L);
  // Integer powers of ten: exact up to 10^27, their reciprocals rounded once.
  long double p = 1.0L;
  for (int k = 0; k <= 27; ++k) {
    EXPECT_EQ(zehn_hoch(k), p) << k;
    EXPECT_EQ(zehn_hoch(-k), quotient_roh(1.0L, p)) << k;
    p = produkt_roh(p, 10.0L);
  }
}

}  // namespace

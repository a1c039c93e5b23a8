/*
 * Checks the exact texts of the number formatters and the rounding to pixels. One table sends
 * values through formatieren to the formatter named in the row; two further tests cover the field
 * text, whole numbers and pixel_runden. The cases lie mostly at the edges: halves, signed zeros,
 * carries, very large values, infinities and NaN.
 */
#include "analyse/zahltext.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

namespace {

enum class Muster { e6, e5, f5, f7_3 };

std::string formatieren(Muster m, long double v) {
  switch (m) {
    case Muster::e6:
      return zahl_e6(v);
    case Muster::e5:
      return zahl_e5(v);
    case Muster::f5:
      return zahl_f5(v);
    case Muster::f7_3:
      return zahl_f7_3(v);
  }
  // Reached only with a value outside the four enumerators, since every case returns.
  return {};
}

struct Textfall {
  Muster muster;
  long double wert;
  const char* text;
};

TEST(Zahltext, MusterTabelle) {
  const long double inf = std::numeric_limits<long double>::infinity();
  // The exponent has at least three digits and grows to four for 1e1000. The f5 pattern changes to
  // exponent form at 1e18. The f7_3 pattern pads to seven characters on the left, but longer
  // numbers are not cut.
  const Textfall faelle[] = {
      {Muster::e6, 1.23456e123L, "1.23456E+123"},
      {Muster::e6, 82.436010L, "8.24360E+001"},
      {Muster::e6, 1e-6L, "1.00000E-006"},
      {Muster::e6, -3.0L, "-3.00000E+000"},
      {Muster::e6, 0.0L, "0.00000E+000"},
      {Muster::e5, 179.40042L, "1.7940E+002"},
      {Muster::e5, -99.40042L, "-9.9400E+001"},
      {Muster::e5, 0.0L, "0.0000E+000"},
      {Muster::e5, -0.0L, "0.0000E+000"},
      {Muster::e5, 1e1000L, "1.0000E+1000"},
      {Muster::e5, 9.99996L, "1.0000E+001"},                 // carry into the exponent
      {Muster::e6, 1.2345649999999999999L, "1.23457E+000"},  // 18 digits first, then the cut
      {Muster::e6, 1.2345649L, "1.23456E+000"},
      {Muster::f5, 0.0L, "0.00000"},
      {Muster::f5, -0.0L, "0.00000"},
      {Muster::f5, -0.000004L, "0.00000"},  // shows as zero: no minus sign
      {Muster::f5, 0.000005L, "0.00001"},   // halves away from zero
      {Muster::f5, -0.000005L, "-0.00001"},
      {Muster::f5, 77.0L, "77.00000"},
      {Muster::f5, 999999999999999999.0L, "999999999999999999.00000"},
      {Muster::f5, 1e18L, "1E18"},
      {Muster::f5, -1.5e20L, "-1.5E20"},
      {Muster::f7_3, 86.244L, " 86.244"},
      {Muster::f7_3, 0.0L, "  0.000"},
      {Muster::f7_3, -16.74884L, "-16.749"},
      {Muster::f7_3, 0.0005L, "  0.001"},
      {Muster::f7_3, -0.0004L, "  0.000"},
      {Muster::f7_3, 143.13L, "143.130"},
      {Muster::f7_3, 12345.6789L, "12345.679"},
      {Muster::f7_3, 2.5e19L, "2.5E019"},
      {Muster::f7_3, inf, "    INF"},
      {Muster::e6, -inf, "-INF"},
      {Muster::e6, std::numeric_limits<long double>::quiet_NaN(), "NAN"},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(formatieren(f.muster, f.wert), f.text) << "wert " << static_cast<double>(f.wert);
}

TEST(Zahltext, FeldtextUndGanzzahl) {
  // Zero of either sign takes the f5 form, as -0 equals 0 in a comparison; the other values here,
  // even 1e-4000, take the e6 form.
  EXPECT_EQ(zahl_e6_oder_f5(0.0L), "0.00000");
  EXPECT_EQ(zahl_e6_oder_f5(-0.0L), "0.00000");
  EXPECT_EQ(zahl_e6_oder_f5(1.5L), "1.50000E+000");
  EXPECT_EQ(zahl_e6_oder_f5(1e-4000L), "1.00000E-4000");
  EXPECT_EQ(ganzzahl(0), "0");
  EXPECT_EQ(ganzzahl(-24), "-24");
}

TEST(Zahltext, PixelRundenHalbeZurGeradenZahl) {
  // Halves go to the even neighbour: 22.5 gives 22, 77.5 gives 78. Values beyond int end at its
  // limits and NaN gives 0. 2.5000000000000001 needs the extended format: as a double it would be
  // exactly 2.5 and round to 2.
  const struct {
    long double wert;
    int pixel;
  } faelle[] = {
      {22.5L, 22},
      {77.5L, 78},
      {-127.5L, -128},
      {-42.5L, -42},
      {67.5L, 68},
      {45.5L, 46},
      {44.5L, 44},
      {0.49999999999999999L, 0},
      {-0.5L, 0},
      {2.5000000000000001L, 3},
      {1e30L, INT_MAX},
      {-1e30L, INT_MIN},
      {std::numeric_limits<long double>::infinity(), INT_MAX},
      {-std::numeric_limits<long double>::infinity(), INT_MIN},
      {std::numeric_limits<long double>::quiet_NaN(), 0},
  };
  // The cast to double affects only the failure message; the comparison uses the full value.
  for (const auto& f : faelle)
    EXPECT_EQ(pixel_runden(f.wert), f.pixel) << static_cast<double>(f.wert);
}

}  // namespace

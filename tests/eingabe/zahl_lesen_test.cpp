#include "eingabe/zahl_lesen.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "analyse/dezimal80.h"
#include "analyse/gleitkomma.h"
#include "analyse/zustand.h"
#include "testhilfe.h"

namespace {

// The extended value nearest to 1e999, the entry limit B.
constexpr long double B = 0xc.2d7c194b0fe2338p+3315L;

constexpr long double UNENDLICH = std::numeric_limits<long double>::infinity();

struct Zahlfall {
  std::string text;
  long double wert;
};

// Whole numbers: position 0 and exactly this value, the correctly rounded one
// where the mantissa's digits fit the significand. Inexact values are written
// as their extended values in hexadecimal, the same on every machine.
TEST(ZahlLesen, GanzeZahlenLiefernDenWert) {
  const std::vector<Zahlfall> faelle = {
      {"   12", 12.0L},
      {"12", 12.0L},
      {"+7", 7.0L},
      {".", 0.0L},
      {"e5", 0.0L},
      {"-.5", -0.5L},
      {"5.", 5.0L},
      {"-0", -0.0L},
      {"-0.000", -0.0L},
      {"1E3", 1000.0L},
      {"1e+3", 1000.0L},
      {"1e-3", 0x8.3126e978d4fdf3bp-13L},
      {"0.1", 0xc.ccccccccccccccdp-7L},
      {"  -2.5e-2", -0xc.ccccccccccccccdp-9L},
      {"18446744073709551615", 0xf.fffffffffffffffp+60L},
      {"1E+999", B},
      {"-1E+999", -B},
      {"1E+4000", 0xd.1ba8323fe558c61p+13284L},
      {"1E+4932", 0xd.72cb2a95c7ef6cdp+16380L},
      {"1.1E+999", 0xd.653bb56c2b126bdp+3315L},
      {"1E+5120", UNENDLICH},
      {"0E+5120", UNENDLICH},
      {"0E+5000", 0.0L},  // 0 * 10^5000 is 0: the power itself is never formed
      {"-0E+4999", -0.0L},
      {"1.8225997659412373013e-4951", 0x0.000000000000001p-16385L},  // just above half the
                                                                     // smallest subnormal
      {"1.8225997659412373012e-4951", 0.0L},                         // just below it
      {"0.5e-4950", 0x0.000000000000001p-16385L},
      {"1e-4940", 0x0.000000663278e62p-16385L},
      {"-0e5120", -UNENDLICH},
      {"1E99999999999999999999999999", UNENDLICH},
      {"1E-6000", 0.0L},
      {"-1E-5120", -0.0L},
      {"1E-99999999999999999999999999", 0.0L},
      {"0." + std::string(6000, '0') + "1", 0.0L},
      {std::string(6000, '0') + "7", 7.0L},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.text.substr(0, 40));
    const Leseergebnis e = zahl_lesen(fall.text);
    EXPECT_EQ(e.position, 0);
    EXPECT_TRUE(bitgleich(e.wert, fall.wert));
  }
}

TEST(ZahlLesen, GrenzwerteDesBereichs) {
  EXPECT_GT(zahl_lesen("1.1E+999").wert, B);
  EXPECT_LT(zahl_lesen("-1.1E+999").wert, -B);
  EXPECT_TRUE(bitgleich(zehnerpotenz(999), B));
  EXPECT_TRUE(bitgleich(zehnerpotenz(0), 1.0L));
  EXPECT_TRUE(bitgleich(zehnerpotenz(4932), 0xd.72cb2a95c7ef6cdp+16380L));
  EXPECT_TRUE(std::isinf(zehnerpotenz(4933)));
  // The mantissa 100000000000000000005 accumulates to 10^20 + 8, which puts the
  // value above B, as the exact decimal lies above 1E+999 too.
  EXPECT_GT(zahl_lesen("1.00000000000000000005e999").wert, B);
  EXPECT_TRUE(bitgleich(zahl_lesen("1.0000000000000000000e999").wert, B));

  // Beyond the smallest normal value: a denormal, reached without a fault.
  const long double klein = zahl_lesen("1e-4940").wert;
  EXPECT_GT(klein, 0.0L);
  EXPECT_LT(klein, LDBL_MIN);
}

TEST(ZahlLesen, UeberlaufIstEinGleitkommafehler) {
  const std::vector<std::string> texte = {
      "1E+5000",
      "1E+4933",
      "2E+4932",
      "1.1897314953572317651e4932",  // rounds past the largest finite value
      "-1e5119",
      std::string(5000, '9'),
      std::string(5000, '9') + "E-5000",  // the accumulation overflows before scaling
  };
  for (const auto& text : texte) {
    SCOPED_TRACE(text.substr(0, 40));
    try {
      zahl_lesen(text);
      ADD_FAILURE() << "kein Fehler";
    } catch (const Gleitkommafehler& f) {
      EXPECT_EQ(f.art(), Gleitkommaart::Ueberlauf);
    }
  }
}

// Every inexact decimal constant of the program is written as its extended
// value; it must be what the reader makes of its decimal text, and on x86 what
// the compiler makes of the decimal literal. The reader rounds the mantissa
// while accumulating more than 19 digits, so pi and 180/pi (21 and 20 digits)
// are checked the other way round: written back to as many digits they give
// their text, and those digits are finer than half the extended unit, so no
// other extended value is nearer.
TEST(ZahlLesen, KonstantenSindDieWerteIhrerDezimaltexte) {
  Schaltungszustand z;
  const long double L = z.L, C = z.C, w1 = z.w1;
  startwerte_setzen(z);
  const struct {
    long double wert;
    const char* text;
  } konstanten[] = {
      {PI_ERW, "3.14159265358979323851"},
      {ZWEI_PI, "6.283185307179586477"},
      {GRAD_PRO_RAD, "57.295779513082320877"},
      {ZEHN_HOCH_100, "1e100"},
      {MILLIONSTEL, "1e-6"},
      {ZEHN_HOCH_MINUS_10, "1e-10"},
      {L, "0.1"},
      {C, "1e-6"},
      {w1, "628.3185307"},
      {z.Phi[3], "143.13"},
  };
  for (const auto& k : konstanten) {
    std::string ziffern = k.text;
    std::erase(ziffern, '.');
    if (ziffern.size() <= 19 || ziffern.find('e') != std::string::npos) {
      EXPECT_TRUE(bitgleich(k.wert, zahl_lesen(k.text).wert)) << k.text;
    } else {
      ziffern.erase(0, ziffern.find_first_not_of('0'));
      const Dezimalziffern d = dezimalziffern80(erw80_aus_ld(k.wert), ziffern.size());
      EXPECT_EQ(d.ziffern, ziffern) << k.text;
    }
  }
#if LDBL_MANT_DIG == 64
  const long double literale[] = {3.14159265358979323851L,
                                  6.283185307179586477L,
                                  57.295779513082320877L,
                                  1e100L,
                                  1e-6L,
                                  1e-10L,
                                  0.1L,
                                  1e-6L,
                                  628.3185307L,
                                  143.13L};
  for (std::size_t i = 0; i < std::size(literale); ++i) {
    EXPECT_TRUE(bitgleich(konstanten[i].wert, literale[i])) << konstanten[i].text;
  }
#endif
}

#if LDBL_MANT_DIG == 64
// On x86 the C library's conversion is correctly rounded, so wherever the
// accumulated mantissa is exact (at most 19 digits) the reader must agree with
// it in every bit, also for powers far beyond 10^27 and for subnormal results.
TEST(ZahlLesen, KorrektGerundetWieDieCBibliothek) {
  const char* texte[] = {
      "1234567890123456789e-4960",
      "9999999999999999999e4913",
      "3.333333333333333333e-4940",
      "7e-4951",
      "3.6451995318824746025e-4951",
      "5.4210108624275221700e-20",
      "1.7976931348623157e308",
      "123456789e300",
      "9007199254740993e-500",
      "8.5e-4951",
      "1e28",
      "4.9406564584124654e-324",
  };
  for (const char* text : texte) {
    EXPECT_TRUE(bitgleich(zahl_lesen(text).wert, std::strtold(text, nullptr))) << text;
  }
}
#endif

struct Positionsfall {
  std::string text;
  int position;
};

// Reading stops at the first character that does not fit; one past the end
// when the text ends too early; blanks before the number count.
TEST(ZahlLesen, FehlerstelleZaehltAbDemErstenZeichen) {
  const std::vector<Positionsfall> faelle = {
      {"", 1},      {"   ", 4},   {"-", 2},       {"+", 2},      {"  +", 4},
      {"12 ", 3},   {"12 V", 3},  {"1e", 3},      {"1e+", 4},    {"E", 2},
      {"+.e", 4},   {"1.2.3", 4}, {"1,000.5", 2}, {"1.5E1x", 6}, {"1e5.0", 4},
      {"--1", 2},   {"+-1", 2},   {"1e--1", 4},   {"\t1", 1},    {"1\t", 2},
      {" \t 1", 2}, {"1 000", 2}, {"0x10", 2},    {"inf", 1},    {"1E 5", 3},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.text);
    EXPECT_EQ(zahl_lesen(fall.text).position, fall.position);
  }
}

}  // namespace

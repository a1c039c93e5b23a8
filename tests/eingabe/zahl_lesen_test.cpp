#include "eingabe/zahl_lesen.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "analyse/gleitkomma.h"

namespace {

// Equal in every bit for values that are not NaN: the sign of a zero counts.
bool bitgleich(long double a, long double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

// The correctly rounded extended value of a decimal text.
long double dezimal(const char* text) {
  return std::strtold(text, nullptr);
}

constexpr long double UNENDLICH = std::numeric_limits<long double>::infinity();

struct Zahlfall {
  std::string text;
  long double wert;
};

// Whole numbers: position 0 and exactly this value. Where the mantissa and the
// power of ten are exact the result is the correctly rounded one, so the C
// library's conversion of the same text is the reference.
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
      {"1e-3", dezimal("1e-3")},
      {"0.1", dezimal("0.1")},
      {"  -2.5e-2", dezimal("-0.025")},
      {"18446744073709551615", dezimal("18446744073709551615")},
      {"1E+999", dezimal("1e999")},
      {"-1E+999", dezimal("-1e999")},
      {"1E+4000", dezimal("1e4000")},
      {"1E+4932", dezimal("1e4932")},
      {"1E+5120", UNENDLICH},
      {"0E+5120", UNENDLICH},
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
  const long double b = dezimal("1e999");
  EXPECT_GT(zahl_lesen("1.1E+999").wert, b);
  EXPECT_LT(zahl_lesen("-1.1E+999").wert, -b);
  EXPECT_TRUE(bitgleich(zehnerpotenz(999), b));
  EXPECT_TRUE(std::isinf(zehnerpotenz(4933)));

  // Beyond the smallest normal value: a denormal, reached without a fault.
  const long double klein = zahl_lesen("1e-4940").wert;
  EXPECT_GT(klein, 0.0L);
  EXPECT_LT(klein, LDBL_MIN);
}

TEST(ZahlLesen, UeberlaufIstEinGleitkommafehler) {
  const std::vector<std::string> texte = {
      "1E+5000",
      "1E+4933",
      "0E+5000",  // the power of ten itself leaves the range
      "2E+4932",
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

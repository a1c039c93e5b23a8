/*
 * Checks arithmetic, comparison and conversion of 80-bit extended values, which are written as raw
 * bits so that rounding, zero signs and NaN payloads are all pinned down. Most tests walk a table
 * of inputs and expected results and name the failing row by its text or its bits. Results of type
 * Erw80 are turned into hex strings before they are compared, since a numeric comparison would
 * take -0 for +0 and could never match a NaN. The conversions cover int64, double, binary128 and
 * long double; the last two tests cover decimal digits and scaling by powers of ten.
 */
#include "analyse/erw80.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "analyse/dezimal80.h"

namespace {

// Values by their bits: sign and biased exponent, significand.
constexpr Erw80 E(std::uint16_t vz_exponent, std::uint64_t mantisse) {
  // The parameters run in reading order, exponent word first, but the aggregate stores the
  // significand first.
  return {mantisse, vz_exponent};
}
// The integer bit, which this format stores explicitly at bit 63. With the biased exponent 0x3FFF
// it makes 1.0; DREI is 1.5 * 2^1, with exponent 0x4000 and bits 63 and 62 set.
constexpr std::uint64_t EINS = 0x8000000000000000ULL;
constexpr Erw80 NULL_P = E(0x0000, 0), NULL_N = E(0x8000, 0);
constexpr Erw80 EINS_P = E(0x3FFF, EINS), ZWEI = E(0x4000, EINS), HALB = E(0x3FFE, EINS);
constexpr Erw80 DREI = E(0x4000, 0xC000000000000000ULL);
// An exponent field of 0 scales like a field of 1, so MIN_SUB is 2^-16382 * 2^-63 = 2^-16445, the
// unit "u" of the subnormal grid. MIN_NORMAL is 2^-16382, one unit above the largest subnormal.
constexpr Erw80 MIN_SUB = E(0x0000, 1), MIN_NORMAL = E(0x0001, EINS);
constexpr Erw80 GROESSTE = E(0x7FFE, ~0ULL);
constexpr Erw80 INF_P = E(0x7FFF, EINS), INF_N = E(0xFFFF, EINS);
// The NaN expected from invalid operations such as 0 / 0: sign set, quiet bit 62 set, payload
// empty.
constexpr Erw80 STANDARD_NAN = E(0xFFFF, 0xC000000000000000ULL);
// Both are quiet and differ in sign and payload (5 and 9), so a result shows which operand it came
// from.
constexpr Erw80 NAN_A = E(0x7FFF, 0xC000000000000005ULL), NAN_B = E(0xFFFF, 0xC000000000000009ULL);
// Signalling, because bit 62 is clear; quieting sets that bit and keeps the payload 7.
constexpr Erw80 SNAN = E(0x7FFF, 0x8000000000000007ULL);
constexpr Erw80 ULP_VON_EINS = E(0x3FFF - 63, EINS);  // 2^-63
constexpr Erw80 HALBES_ULP = E(0x3FFF - 64, EINS);    // 2^-64, half the unit at 1
constexpr Erw80 EINS_PLUS_ULP = E(0x3FFF, EINS | 1);  // 1 + 2^-63

// Sign and exponent, a colon, then the significand: 1.0 gives "3fff:8000000000000000". The 21
// characters and the final zero fit the buffer.
std::string hex(Erw80 a) {
  char p[32];
  std::snprintf(p, sizeof p, "%04x:%016" PRIx64, a.vz_exponent, a.mantisse);
  return p;
}

enum class Op { plus, minus, mal, durch, wurzel };

// For Op::wurzel only a is used; those rows leave b as {}.
struct Rechenfall {
  Op op;
  Erw80 a, b, ergebnis;
  const char* was;
};

// The switch covers each enumerator, so the return after it only serves an Op value outside the
// enumeration.
Erw80 rechnen(Op op, Erw80 a, Erw80 b) {
  switch (op) {
    case Op::plus:
      return summe80(a, b);
    case Op::minus:
      return differenz80(a, b);
    case Op::mal:
      return produkt80(a, b);
    case Op::durch:
      return quotient80(a, b);
    case Op::wurzel:
      return wurzel80(a);
  }
  return {};
}

// The edges where rounding, range and special values decide the bits; each
// expected result is what the x87 unit gives (the mass comparison checks the
// same against the hardware at random).
TEST(Erw80, RechnenAnDenKanten) {
  // Ties go to the even significand: 1 + 2^-64 lies midway between 1 and 1 + 2^-63 and falls back
  // to 1. In "Ausloeschung mit Rest" the subtrahend's last bit, worth 2^-127, decides: without it
  // 2 - 2^-64 would be a tie and give 2, with it the result is 2 - 2^-63. In "ruhig vor
  // signalisierend" the quiet NaN must be chosen before quieting, as the payload 7 would then beat
  // 5. The unnormal operand has a nonzero exponent but no integer bit and counts as invalid.
  const Rechenfall faelle[] = {
      {Op::plus, EINS_P, EINS_P, ZWEI, "exakt"},
      {Op::plus, EINS_P, HALBES_ULP, EINS_P, "Mitte, zur geraden abgerundet"},
      {Op::plus, EINS_PLUS_ULP, HALBES_ULP, E(0x3FFF, EINS | 2), "Mitte, zur geraden aufgerundet"},
      {Op::plus, EINS_P, E(0x3FFF - 64, EINS | 1), EINS_PLUS_ULP, "knapp ueber der Mitte"},
      {Op::minus, ZWEI, E(0x3FFF - 64, EINS | 1), E(0x3FFF, ~0ULL), "Ausloeschung mit Rest"},
      {Op::plus, GROESSTE, E(0x7FFE - 64, EINS), INF_P, "Mitte an der Obergrenze"},
      {Op::plus, GROESSTE, E(0x7FFE - 65, EINS), GROESSTE, "knapp unter der Mitte"},
      {Op::mal, GROESSTE, ZWEI, INF_P, "Ueberlauf"},
      {Op::mal, E(0x8000 | 0x7FFE, EINS), ZWEI, INF_N, "Ueberlauf negativ"},
      {Op::plus, E(0, 0x7FFFFFFFFFFFFFFFULL), MIN_SUB, MIN_NORMAL, "subnormal zu normal"},
      {Op::minus, MIN_NORMAL, MIN_SUB, E(0, 0x7FFFFFFFFFFFFFFFULL), "normal zu subnormal"},
      {Op::mal, MIN_SUB, HALB, NULL_P, "halbe kleinste: Mitte zur Null"},
      {Op::mal, E(0, 3), HALB, E(0, 2), "anderthalb: Mitte zur geraden"},
      {Op::mal, E(0x8000, 5), HALB, E(0x8000, 2), "zweieinhalb negativ"},
      {Op::mal, MIN_NORMAL, E(0x3FFF - 63, 0xC000000000000000ULL), E(0, 2), "einmal gerundet"},
      {Op::durch, MIN_SUB, DREI, NULL_P, "Drittel der kleinsten"},
      {Op::durch, E(0, 2), DREI, MIN_SUB, "zwei Drittel der kleinsten"},
      {Op::durch, MIN_SUB, E(0x3FFF + 16000, EINS), NULL_P, "tief unter dem Bereich"},
      {Op::plus, NULL_P, NULL_N, NULL_P, "+0 + -0"},
      {Op::plus, NULL_N, NULL_N, NULL_N, "-0 + -0"},
      {Op::minus, DREI, DREI, NULL_P, "x - x"},
      {Op::mal, NULL_N, DREI, NULL_N, "-0 * 3"},
      {Op::durch, DREI, INF_N, NULL_N, "3 / -inf"},
      {Op::wurzel, NULL_N, {}, NULL_N, "Wurzel aus -0"},
      {Op::wurzel, E(0x4001, EINS), {}, ZWEI, "Wurzel aus 4"},
      {Op::wurzel, MIN_SUB, {}, E(0x3FFF - 8223, 0xB504F333F9DE6484ULL), "Wurzel der kleinsten"},
      {Op::wurzel, INF_P, {}, INF_P, "Wurzel aus inf"},
      {Op::durch, EINS_P, NULL_N, INF_N, "1 / -0"},
      {Op::minus, INF_P, INF_P, STANDARD_NAN, "inf - inf"},
      {Op::mal, NULL_P, INF_N, STANDARD_NAN, "0 * inf"},
      {Op::durch, NULL_P, NULL_P, STANDARD_NAN, "0 / 0"},
      {Op::durch, INF_P, INF_N, STANDARD_NAN, "inf / inf"},
      {Op::wurzel, E(0x8000 | 0x3FFF, EINS), {}, STANDARD_NAN, "Wurzel aus -1"},
      {Op::wurzel, INF_N, {}, STANDARD_NAN, "Wurzel aus -inf"},
      {Op::plus, E(0x3FFF, 0x4000000000000000ULL), EINS_P, STANDARD_NAN, "Unnormale"},
      {Op::plus, NAN_A, EINS_P, NAN_A, "NaN bleibt"},
      {Op::minus, EINS_P, NAN_B, NAN_B, "NaN behaelt sein Vorzeichen"},
      {Op::mal, NAN_A, NAN_B, NAN_B, "groessere Mantisse gewinnt"},
      {Op::plus, NAN_B, E(0x7FFF, 0xC000000000000009ULL), E(0x7FFF, 0xC000000000000009ULL),
       "gleiche Mantisse: die positive"},
      {Op::plus, SNAN, EINS_P, E(0x7FFF, 0xC000000000000007ULL), "signalisierend wird ruhig"},
      {Op::durch, SNAN, NAN_A, NAN_A, "ruhig vor signalisierend"},
      {Op::wurzel, SNAN, {}, E(0x7FFF, 0xC000000000000007ULL), "Wurzel aus NaN"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(hex(rechnen(f.op, f.a, f.b)), hex(f.ergebnis)) << f.was;
  }
}

// Zeros compare equal whatever their signs, although their bits differ. For negative values the
// order of the significands is reversed.
TEST(Erw80, VergleicheNachIeee) {
  EXPECT_TRUE(gleich80(NULL_P, NULL_N));
  EXPECT_FALSE(kleiner80(NULL_N, NULL_P));
  EXPECT_TRUE(kleiner_gleich80(NULL_N, NULL_P));
  EXPECT_TRUE(kleiner80(MIN_SUB, MIN_NORMAL));
  EXPECT_TRUE(kleiner80(E(0x8000, 2), E(0x8000, 1)));  // -2u < -u
  EXPECT_TRUE(kleiner80(INF_N, E(0x8000 | 0x7FFE, ~0ULL)));
  EXPECT_TRUE(kleiner80(GROESSTE, INF_P));
  // A NaN is unordered, even against itself, so each of the three comparisons must be false. An
  // implementation of <= as "not greater" would fail here.
  for (const Erw80 x : {NULL_P, EINS_P, INF_P, NAN_A}) {
    EXPECT_FALSE(gleich80(NAN_A, x));
    EXPECT_FALSE(kleiner80(NAN_A, x));
    EXPECT_FALSE(kleiner_gleich80(x, NAN_A));
  }
}

TEST(Erw80, GanzzahlenHinUndZurueck) {
  EXPECT_EQ(hex(erw80_aus_int64(0)), hex(NULL_P));
  EXPECT_EQ(hex(erw80_aus_int64(-3)), hex(negation80(DREI)));
  EXPECT_EQ(hex(erw80_aus_int64(INT64_MIN)), hex(E(0x8000 | (0x3FFF + 63), EINS)));
  // 2^63 - 1 has only 63 bits, so normalising shifts it left by one and leaves bit 0 clear.
  EXPECT_EQ(hex(erw80_aus_int64(INT64_MAX)), hex(E(0x3FFF + 62, ~0ULL << 1)));
  // NaN and results out of range give INT64_MIN, the same value as a genuine -2^63, so the result
  // alone doesn't tell them apart. The range is judged after rounding: 2^63 - 0.5 overflows when
  // rounded to nearest but is INT64_MAX when truncated.
  const struct {
    Erw80 x;
    std::int64_t gerundet, abgeschnitten;
  } faelle[] = {
      {E(0x4000, 0xA000000000000000ULL), 2, 2},    // 2.5: halves to even
      {E(0x4000, 0xE000000000000000ULL), 4, 3},    // 3.5
      {E(0xC000, 0xA000000000000000ULL), -2, -2},  // -2.5
      {E(0xC000, 0xB000000000000000ULL), -3, -2},  // -2.75
      {HALB, 0, 0},                                // 0.5
      {E(0x3FFE, EINS | 1), 1, 0},                 // just above 0.5
      {MIN_SUB, 0, 0},
      {E(0x8000 | (0x3FFF + 63), EINS), INT64_MIN, INT64_MIN},  // -2^63 is in range
      {E(0x3FFF + 63, EINS), INT64_MIN, INT64_MIN},             // 2^63 is not
      {E(0x3FFF + 62, ~0ULL), INT64_MIN, INT64_MAX},            // 2^63 - 0.5 rounds out of range
      {INF_N, INT64_MIN, INT64_MIN},
      {NAN_A, INT64_MIN, INT64_MIN},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(int64_gerundet80(f.x), f.gerundet) << hex(f.x);
    EXPECT_EQ(int64_abgeschnitten80(f.x), f.abgeschnitten) << hex(f.x);
  }
}

// Copying the bytes keeps -0 and NaN payloads visible, which comparing doubles would not.
std::uint64_t double_bits(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, 8);
  return b;
}
double aus_bits(std::uint64_t b) {
  double d;
  std::memcpy(&d, &b, 8);
  return d;
}

TEST(Erw80, DoubleHinUndZurueck) {
  // Values that survive both directions unchanged. A double has 53 significant bits against 64, so
  // fraction and NaN payload move by 11 places: payload 0x800 becomes 1. Subnormal doubles are
  // normal numbers in the wider exponent range, hence the set integer bit in their rows.
  const struct {
    Erw80 x;
    std::uint64_t d;  // the double's bits
  } exakt[] = {
      {EINS_P, 0x3FF0000000000000ULL},
      {NULL_N, 0x8000000000000000ULL},
      {E(0x3FFF - 1074, EINS), 1},  // smallest subnormal double
      {E(0x3FFF - 1023, 0xFFFFFFFFFFFFF000ULL), 0x000FFFFFFFFFFFFFULL},  // largest subnormal
      {E(0x3FFF + 1023, 0xFFFFFFFFFFFFF800ULL), 0x7FEFFFFFFFFFFFFFULL},  // largest double
      {INF_N, 0xFFF0000000000000ULL},
      {E(0x7FFF, 0xC000000000000800ULL), 0x7FF8000000000001ULL},  // NaN payload moves
  };
  for (const auto& f : exakt) {
    EXPECT_EQ(hex(erw80_aus_double(aus_bits(f.d))), hex(f.x));
    EXPECT_EQ(double_bits(double_aus_erw80(f.x)), f.d) << hex(f.x);
  }
  // Rounding on the way down: ties to even, on the subnormal grid, overflow.
  const struct {
    // Checked downwards only, since the discarded bits can't come back. One double ulp at 1 is
    // 0x800 in the significand, so 0x400 is the tie: 1 + 0x400 goes down to the even 1, 1 + 0xC00
    // up to the even 1 + 2 ulp. A NaN whose payload is lost must keep its quiet bit, or it would
    // turn into infinity.
    Erw80 x;
    std::uint64_t d;
  } gerundet[] = {
      {E(0x3FFF, EINS | 0x400), 0x3FF0000000000000ULL},  // 1 + half a double ulp
      {E(0x3FFF, EINS | 0xC00), 0x3FF0000000000002ULL},  // 1 + 1.5 ulp
      {E(0x3FFF, EINS | 0x401), 0x3FF0000000000001ULL},  // just above the half
      {E(0x3FFF - 1075, EINS), 0},                       // half the smallest: to 0
      {E(0x3FFF - 1075, EINS | 1), 1},
      {E(0x3FFF - 1074, 0xC000000000000000ULL), 2},      // 1.5 smallest: to even
      {E(0x3FFF + 1023, ~0ULL), 0x7FF0000000000000ULL},  // rounds past the largest
      {GROESSTE, 0x7FF0000000000000ULL},
      {MIN_SUB, 0},
      {E(0x7FFF, 0x8000000000000001ULL), 0x7FF8000000000000ULL},  // payload below the double's
  };
  for (const auto& f : gerundet) EXPECT_EQ(double_bits(double_aus_erw80(f.x)), f.d) << hex(f.x);
}

// binary128 stores every extended value exactly (same exponent, 112 fraction
// bits); the way back rounds a value with more bits to nearest even.
TEST(Erw80, Binaer128) {
  // The high half is widened before the shift, because shifting a 64-bit value by 64 is undefined.
  const auto b128 = [](std::uint64_t hoch, std::uint64_t tief) {
    return (static_cast<Wort128>(hoch) << 64) | tief;
  };
  // binary128 has no stored integer bit, and its fraction is 112 bits long against 63, so extended
  // bits move up by 49: the lowest becomes 1 << 49. For the subnormal with bit 62 set that gives
  // bit 111, which is bit 47 of the high half.
  const struct {
    Erw80 x;
    Wort128 bits;
  } exakt[] = {
      {EINS_P, b128(0x3FFF000000000000ULL, 0)},
      {NULL_N, b128(0x8000000000000000ULL, 0)},
      {EINS_PLUS_ULP, b128(0x3FFF000000000000ULL, 1ULL << 49)},
      {MIN_SUB, b128(0, 1ULL << 49)},
      {E(0, 0x4000000000000000ULL), b128(0x0000800000000000ULL, 0)},
      {GROESSTE, b128(0x7FFEFFFFFFFFFFFFULL, 0xFFFE000000000000ULL)},
      {INF_N, b128(0xFFFF000000000000ULL, 0)},
      {STANDARD_NAN, b128(0xFFFF800000000000ULL, 0)},
  };
  for (const auto& f : exakt) {
    EXPECT_TRUE(binaer128_aus_erw80(f.x) == f.bits) << hex(f.x);
    EXPECT_EQ(hex(erw80_aus_binaer128(f.bits)), hex(f.x));
  }
  // Bit 48 is the highest of the 49 bits dropped on the way back, so it alone is an exact tie, and
  // one more lies above the middle.
  const Wort128 halb = Wort128(1) << 48;
  const struct {
    Wort128 bits;
    Erw80 x;
  } gerundet[] = {
      {b128(0x3FFF000000000000ULL, 0) | halb, EINS_P},                        // tie to even
      {b128(0x3FFF000000000000ULL, 1ULL << 49) | halb, E(0x3FFF, EINS | 2)},  // tie up
      {b128(0x3FFF000000000000ULL, 0) | (halb + 1), EINS_PLUS_ULP},
      {b128(0, 0) | halb, NULL_P},  // half the smallest subnormal
      {b128(0, 0) | (halb + 1), MIN_SUB},
      {b128(0x0000FFFFFFFFFFFFULL, ~0ULL), MIN_NORMAL},  // subnormal carries into normal
      {b128(0x7FFEFFFFFFFFFFFFULL, ~0ULL), INF_P},       // past the largest finite
      {b128(0x7FFF000000000000ULL, 1), E(0x7FFF, 0xC000000000000000ULL)},  // NaN stays NaN
  };
  for (const auto& f : gerundet) EXPECT_EQ(hex(erw80_aus_binaer128(f.bits)), hex(f.x));
}

// Needs a long double that holds 64 significant bits and the 15-bit exponent. The list includes a
// NaN with sign and payload, which must pass unaltered; it is a quiet one.
TEST(Erw80, LongDoubleUnveraendertHinUndZurueck) {
  for (const Erw80 x :
       {EINS_PLUS_ULP, MIN_SUB, E(0x8000, 0x7FFFFFFFFFFFFFFFULL), GROESSTE, INF_N, NAN_B, NULL_N}) {
    EXPECT_EQ(hex(erw80_aus_ld(ld_aus_erw80(x))), hex(x));
  }
  EXPECT_EQ(hex(erw80_aus_ld(0.5L)), hex(HALB));
  EXPECT_EQ(hex(erw80_aus_ld(-std::numeric_limits<long double>::infinity())), hex(INF_N));
}

// n is the number of digits asked for. The digits carry no point or sign, and exponent is the
// power of ten of the first one: "12" with 2 means 1.2 * 10^2.
struct Ziffernfall {
  Erw80 x;
  int n;
  const char* ziffern;
  int exponent;
};

// Decimal digits correctly rounded with exact ties to even, as the C
// library's printf gives them; the expansions of the range's ends are known.
TEST(Dezimal80, ZiffernKorrektGerundet) {
  // At two digits 125 is a tie between 12 and 13 and gives 12, while 135 gives 14. 9.5 at one
  // digit rounds to 10, which is returned as "1" with exponent 1, so the length stays n. 2^-64 has
  // 45 significant digits, so asking for 60 pads with zeros. Zero yields n zeros and exponent 0,
  // and its sign is not reported.
  const Ziffernfall faelle[] = {
      {E(0x4000, 0xA000000000000000ULL), 1, "2", 0},   // 2.5: tie to even
      {E(0x4000, 0xE000000000000000ULL), 1, "4", 0},   // 3.5
      {E(0x4005, 0xFA00000000000000ULL), 2, "12", 2},  // 125
      {E(0x4006, 0x8700000000000000ULL), 2, "14", 2},  // 135
      {E(0x4002, 0x9800000000000000ULL), 1, "1", 1},   // 9.5: carry into the exponent
      {HALBES_ULP, 20, "54210108624275221700", -20},   // 2^-64 = 5.42101086242752217003...e-20
      {HALBES_ULP, 60, "542101086242752217003726400434970855712890625000000000000000", -20},
      {MIN_SUB, 20, "36451995318824746025", -4951},
      {MIN_NORMAL, 21, "336210314311209350626", -4932},
      {GROESSTE, 21, "118973149535723176502", 4932},
      {NULL_N, 3, "000", 0},
  };
  for (const auto& f : faelle) {
    const Dezimalziffern d = dezimalziffern80(f.x, f.n);
    EXPECT_EQ(d.ziffern, f.ziffern) << hex(f.x) << " n " << f.n;
    EXPECT_EQ(d.exponent, f.exponent) << hex(f.x) << " n " << f.n;
  }
}

// The expected result is v * 10^s.
struct Skalierungsfall {
  Erw80 v;
  std::int64_t s;
  Erw80 ergebnis;
};

TEST(Dezimal80, SkalierungEinmalGerundet) {
  // 5^27 still fits 64 bits, 5^28 does not, so 10^28 is the first power to be rounded. The row
  // with -4970 lies just above half of MIN_SUB: rounding to 64 bits first would land exactly on
  // the half, and the second rounding would then give 0 instead of MIN_SUB. Far exponents must end
  // in infinity or zero with v's sign, while zero and NaN pass through whatever s is.
  const Skalierungsfall faelle[] = {
      {EINS_P, 0, EINS_P},
      {E(0x4002, 0xA000000000000000ULL), -1, EINS_P},           // 10 * 10^-1
      {EINS_P, 27, E(0x3FFF + 89, 0xCECB8F27F4200F3AULL)},      // 10^27 = 5^27 2^27, exact
      {EINS_P, 28, E(0x3FFF + 93, 0x813F3978F8940984ULL)},      // 10^28, rounded once (down)
      {EINS_P, -4950, E(0, 3)},                                 // 1e-4950 = 2.74 u
      {E(0x3FFF + 63, 0xFCEFC04E46601E15ULL), -4970, MIN_SUB},  // 18225997659412373013e-4970
      {EINS_P, 4933, INF_P},
      {E(0x8000 | 0x3FFF, EINS), 4933, INF_N},
      {EINS_P, -5000, NULL_P},
      {NULL_N, 5000, NULL_N},
      {MIN_SUB, 10000, INF_P},  // the largest exact products formed
      {GROESSTE, -10000, NULL_P},
      {NAN_A, 3, NAN_A},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(hex(zehnerskalierung80(f.v, f.s)), hex(f.ergebnis)) << hex(f.v) << " s " << f.s;
  }
}

}  // namespace

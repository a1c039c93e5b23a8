#pragma once

#include <cstdint>

// The 80-bit extended format of x86 in software: a sign, a 15-bit biased
// exponent and a 64-bit significand whose integer bit is explicit (bit 63),
// as the x87 unit stores it. Used where long double is not that format, so
// that the analysis computes the same bits on every machine.
//
// Encoding (as x87 stores it in memory, little end first):
//   vz_exponent bit 15      sign
//   vz_exponent bits 0..14  biased exponent, bias 16383; 0 for zeros and
//                           subnormals (value = mantisse * 2^-16445),
//                           0x7fff for infinities (mantisse 0x8000000000000000)
//                           and NaNs (mantisse above that)
//   mantisse                significand with the integer bit explicit; a
//                           normal number has bit 63 set:
//                           value = mantisse * 2^(exponent - 16383 - 63)
// 128-bit unsigned integer of GCC and Clang (x86-64, aarch64 and wasm32 all
// have it); __extension__ keeps -Wpedantic quiet about it.
__extension__ typedef unsigned __int128 Wort128;

struct Erw80 {
  std::uint64_t mantisse = 0;
  std::uint16_t vz_exponent = 0;
  friend constexpr bool operator==(Erw80, Erw80) = default;  // the same bits
};

// The operations below give exactly the bits the x87 unit gives at 64-bit
// precision with rounding to nearest, ties to even: one rounding per
// operation, subnormal results rounded once on the subnormal grid, overflow to
// infinity. An invalid operation (inf - inf, 0 * inf, 0/0, inf/inf, the root
// of a negative number) gives the x87 default NaN; NaN operands propagate as
// the x87 unit propagates them (a signalling NaN comes out quiet, of two NaNs
// the one with the larger significand). No operation traps or sets flags.
// Encodings that no x87 operation produces (an exponent other than 0 without
// the integer bit) count as invalid operands.

inline constexpr Erw80 ERW80_STANDARD_NAN{0xC000000000000000ULL, 0xFFFF};
inline constexpr Erw80 ERW80_UNENDLICH{0x8000000000000000ULL, 0x7FFF};

Erw80 summe80(Erw80 a, Erw80 b);
Erw80 differenz80(Erw80 a, Erw80 b);
Erw80 produkt80(Erw80 a, Erw80 b);
Erw80 quotient80(Erw80 a, Erw80 b);
Erw80 wurzel80(Erw80 a);

constexpr Erw80 negation80(Erw80 a) {
  return {a.mantisse, static_cast<std::uint16_t>(a.vz_exponent ^ 0x8000)};
}
constexpr Erw80 betrag80(Erw80 a) {
  return {a.mantisse, static_cast<std::uint16_t>(a.vz_exponent & 0x7FFF)};
}

// Classification.
constexpr bool vorzeichen80(Erw80 a) {
  return (a.vz_exponent & 0x8000) != 0;
}
constexpr bool ist_nan80(Erw80 a) {
  return (a.vz_exponent & 0x7FFF) == 0x7FFF && (a.mantisse << 1) != 0;
}
constexpr bool ist_unendlich80(Erw80 a) {
  return (a.vz_exponent & 0x7FFF) == 0x7FFF && (a.mantisse << 1) == 0;
}
constexpr bool ist_endlich80(Erw80 a) {
  return (a.vz_exponent & 0x7FFF) != 0x7FFF;
}
constexpr bool ist_null80(Erw80 a) {
  return (a.vz_exponent & 0x7FFF) == 0 && a.mantisse == 0;
}
constexpr bool ist_subnormal80(Erw80 a) {
  return (a.vz_exponent & 0x7FFF) == 0 && a.mantisse != 0;
}

// IEEE comparisons: a NaN is unordered with everything, -0 equals +0.
bool gleich80(Erw80 a, Erw80 b);
bool kleiner80(Erw80 a, Erw80 b);
bool kleiner_gleich80(Erw80 a, Erw80 b);

// Conversions. From int64 and double they are exact. To int64 as the x87 unit
// stores an integer: rounded to nearest even, or cut towards zero as a C cast
// does; a NaN or a value outside the int64 range gives INT64_MIN (the x87
// "integer indefinite"). To double rounded once to nearest even, on the
// double's subnormal grid where needed; a NaN keeps its sign and leading
// significand bits and comes out quiet.
Erw80 erw80_aus_int64(std::int64_t n);
std::int64_t int64_gerundet80(Erw80 a);
std::int64_t int64_abgeschnitten80(Erw80 a);
Erw80 erw80_aus_double(double d);
double double_aus_erw80(Erw80 a);

// IEEE binary128, the long double of ARM64 and WebAssembly, as its 128 bits.
// It has the same exponent range and bias, so every x87 value is exact there;
// a binary128 value with more significand bits is rounded to nearest even.
Erw80 erw80_aus_binaer128(Wort128 bits);
Wort128 binaer128_aus_erw80(Erw80 a);

// The platform's long double, which is either the x87 format itself or
// binary128; the build refuses any other.
Erw80 erw80_aus_ld(long double x);
long double ld_aus_erw80(Erw80 a);

// Rounds sig * 2^exponent2 (sig != 0) to the extended format, with `rest`
// telling whether a nonzero part lies below the lowest bit of sig: one
// rounding to nearest even, subnormal or infinite where the range ends. The
// building block of every operation that computes an exact intermediate.
Erw80 erw80_runden(bool negativ, std::int64_t exponent2, Wort128 sig, bool rest);

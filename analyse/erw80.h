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
struct Erw80 {
  std::uint64_t mantisse = 0;
  std::uint16_t vz_exponent = 0;
  friend constexpr bool operator==(Erw80, Erw80) = default;  // the same bits
};

#pragma once

#include <bit>
#include <cstdint>

#include "analyse/erw80.h"

// The building blocks that the software extended arithmetic (erw80.cpp), its
// exact decimal conversion (dezimal80.cpp) and its sine and arc tangent
// (erw80_trig.cpp) share: the fields of the format, a value taken apart, the
// x87 rules for NaN operands and the 128-by-64-bit division. Only these three
// include it.
namespace erw80_intern {

constexpr int BIAS = 16383;
constexpr int EXP_MAX = 0x7FFF;                    // exponent of infinities and NaNs
constexpr std::uint64_t GANZZAHLBIT = 1ULL << 63;  // the explicit integer bit
constexpr std::uint64_t RUHIGBIT = 1ULL << 62;     // the quiet bit of a NaN

constexpr int fuehrende_nullen(Wort128 x) {  // x != 0
  const auto hoch = static_cast<std::uint64_t>(x >> 64);
  return hoch ? std::countl_zero(hoch) : 64 + std::countl_zero(static_cast<std::uint64_t>(x));
}

// floor(n / d) and the remainder, for a quotient known to fit in 64 bits
// (n < d * 2^64). On x86-64 one divq; elsewhere the compiler's 128-bit
// division, which gives the same exact result.
inline std::uint64_t teilen_128_durch_64(Wort128 n, std::uint64_t d, std::uint64_t& rest) {
#if defined(__x86_64__)
  const auto hoch = static_cast<std::uint64_t>(n >> 64), tief = static_cast<std::uint64_t>(n);
  std::uint64_t q;
  __asm__("divq %4" : "=a"(q), "=d"(rest) : "a"(tief), "d"(hoch), "rm"(d));
  return q;
#else
  const auto q = static_cast<std::uint64_t>(n / d);
  rest = static_cast<std::uint64_t>(n - static_cast<Wort128>(q) * d);
  return q;
#endif
}

// What an encoding is. Ungueltig are the encodings the x87 unit refuses as
// operands: an exponent other than 0 without the integer bit (unnormals,
// pseudo-infinities, pseudo-NaNs).
enum class Art { Null, Endlich, Unendlich, NaN, Ungueltig };

// An extended value taken apart. For Endlich, value = m * 2^(e - 63) with bit
// 63 of m set: subnormals are normalised, so e then lies below 1 - BIAS. For
// the other kinds other than Null, m is the significand as stored and e the
// stored exponent less BIAS.
struct Entpackt {
  Art art;
  bool negativ;
  std::uint64_t m;
  int e;
};

constexpr Entpackt entpacken(Erw80 x) {
  const bool negativ = (x.vz_exponent & 0x8000) != 0;
  const int biased = x.vz_exponent & EXP_MAX;
  const std::uint64_t m = x.mantisse;
  const bool ganz = (m & GANZZAHLBIT) != 0;
  if (biased == 0) {
    if (m == 0) return {Art::Null, negativ, 0, 0};
    // Subnormals (and pseudo-denormals, whose integer bit is set) count units of 2^-16445.
    const int n = std::countl_zero(m);
    return {Art::Endlich, negativ, m << n, 1 - BIAS - n};
  }
  const int e = biased - BIAS;
  if (!ganz) return {Art::Ungueltig, negativ, m, e};
  if (biased == EXP_MAX) return {m == GANZZAHLBIT ? Art::Unendlich : Art::NaN, negativ, m, e};
  return {Art::Endlich, negativ, m, e};
}

constexpr Erw80 ruhig(Erw80 nan) {
  return {nan.mantisse | RUHIGBIT, nan.vz_exponent};
}

// The x87 rules for NaN operands of a two-operand operation, at least one of
// them a NaN and neither refused: a quiet NaN wins over a signalling one, of
// two of the same kind the larger significand wins (the positive one when the
// significands are equal), and the result is always quiet.
constexpr Erw80 nan_ergebnis(Erw80 a, Erw80 b) {
  const bool na = ist_nan80(a), nb = ist_nan80(b);
  if (!(na && nb)) return ruhig(na ? a : b);
  const bool qa = a.mantisse & RUHIGBIT, qb = b.mantisse & RUHIGBIT;
  if (qa != qb) return qa ? a : b;
  if (a.mantisse != b.mantisse) return ruhig(a.mantisse > b.mantisse ? a : b);
  return ruhig(vorzeichen80(a) ? b : a);
}

}  // namespace erw80_intern

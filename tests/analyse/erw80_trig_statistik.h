#pragma once

// Mass comparison of the software sine and arc tangent with a reference on
// x86, where long double is the x87 extended format: the correctly rounded
// values from MPFR where it is installed, or the C library's sinl and atan2l.
// The inputs are spread over the kinds of argument the analysis and the edges
// of the format produce; every result is compared bit for bit.

#include <cfloat>

#if LDBL_MANT_DIG == 64

#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "analyse/erw80.h"
#include "analyse/erw80_trig.h"
#include "mpfr_bezug.h"

inline bool ist_nan(Erw80 x) {
  return (x.vz_exponent & 0x7fff) == 0x7fff && (x.mantisse << 1) != 0;
}

// The distance in units of the last place between two finite values or
// infinities: consecutive values of the format have consecutive keys, across
// the step from subnormal to normal and through zero (+0 and -0 share key 0).
__extension__ typedef __int128 ulp_zahl;

inline ulp_zahl ulp_schluessel(Erw80 x) {
  const ulp_zahl betrag =
      static_cast<ulp_zahl>(x.vz_exponent & 0x7fff) << 63 | (x.mantisse & 0x7fffffffffffffffull);
  return x.vz_exponent & 0x8000 ? -betrag : betrag;
}

inline ulp_zahl ulp_abstand(Erw80 a, Erw80 b) {
  const ulp_zahl d = ulp_schluessel(a) - ulp_schluessel(b);
  return d < 0 ? -d : d;
}

// What the two functions are compared with. MPFR's NaN carries no bits of
// its own, so against it a NaN agrees with any NaN (the bits of the
// program's NaNs are fixed by a table of special values); the C library gives
// the x87 unit's NaNs, compared bit for bit.
struct Trig_bezug {
  Erw80 (*sinus)(Erw80);
  Erw80 (*atan2)(Erw80, Erw80);
  bool nan_bits;
};

inline Erw80 sinl_c(Erw80 x) {
  return erw80_aus_ld(sinl(ld_aus_erw80(x)));
}
inline Erw80 atan2l_c(Erw80 y, Erw80 x) {
  return erw80_aus_ld(atan2l(ld_aus_erw80(y), ld_aus_erw80(x)));
}
inline constexpr Trig_bezug c_bibliothek{sinl_c, atan2l_c, true};
#ifdef OBERWELLE_MPFR
inline constexpr Trig_bezug korrekt_gerundet{sinus_mpfr, atan2_mpfr, false};
#endif

// Figures of one function: inputs checked, results whose bits differ from the
// reference, the largest distance among those in ulps, results of which one
// is a NaN and the other is not (or, against the C library, a NaN with other
// bits), and the first differing inputs with both results.
struct Trig_vergleich {
  struct Beispiel {
    Erw80 ein1, ein2, ergebnis, bezug;
  };
  std::uint64_t geprueft = 0;
  std::uint64_t abweichend = 0;
  std::int64_t max_ulp = 0;
  std::uint64_t nan_abweichend = 0;
  Erw80 schlimmste_eingabe_1{}, schlimmste_eingabe_2{};
  std::vector<Beispiel> beispiele;

  void eintragen(Erw80 soft, Erw80 bezug, Erw80 ein1, Erw80 ein2, bool nan_bits) {
    ++geprueft;
    if (soft == bezug || (!nan_bits && ist_nan(soft) && ist_nan(bezug))) return;
    ++abweichend;
    if (beispiele.size() < 8) beispiele.push_back({ein1, ein2, soft, bezug});
    if (ist_nan(soft) || ist_nan(bezug)) {
      ++nan_abweichend;
      schlimmste_eingabe_1 = ein1;
      schlimmste_eingabe_2 = ein2;
      return;
    }
    const ulp_zahl d = ulp_abstand(soft, bezug);
    if (d > max_ulp) {
      max_ulp = d > INT64_MAX ? INT64_MAX : static_cast<std::int64_t>(d);
      schlimmste_eingabe_1 = ein1;
      schlimmste_eingabe_2 = ein2;
    }
  }
};

struct Trig_statistik {
  Trig_vergleich sinus;
  Trig_vergleich atan2;
};

namespace trig_statistik_detail {

using Zufall = std::mt19937_64;

inline long double gleichverteilt(Zufall& z, long double von, long double bis) {
  const long double u = static_cast<long double>(z() >> 11) * 0x1p-53L;
  return von + (bis - von) * u;
}

inline bool muenze(Zufall& z) {
  return z() & 1;
}

// Any finite value: a random exponent field (0 gives a subnormal) and significand.
inline Erw80 beliebig_endlich(Zufall& z) {
  const std::uint16_t exponent = static_cast<std::uint16_t>(z() % 0x7fff);
  std::uint64_t m = z();
  if (exponent != 0)
    m |= 1ull << 63;
  else
    m &= ~(1ull << 63);
  return {m, static_cast<std::uint16_t>(exponent | (muenze(z) ? 0x8000 : 0))};
}

inline Erw80 subnormal(Zufall& z) {
  std::uint64_t m = z() >> (z() % 64);
  m &= ~(1ull << 63);
  return {m, static_cast<std::uint16_t>(muenze(z) ? 0x8000 : 0)};
}

// Values at the edges of the format and of the functions.
inline Erw80 besonders(Zufall& z) {
  static const std::array<Erw80, 16> werte = {{
      {0, 0},
      {0, 0x8000},
      {1ull << 63, 0x7fff},             // +inf
      {1ull << 63, 0xffff},             // -inf
      {0xc000000000000000ull, 0xffff},  // default NaN
      {0xc000000000001234ull, 0x7fff},  // quiet NaN with payload
      {0x8000000000000001ull, 0x7fff},  // signalling NaN
      {1, 0},                           // smallest subnormal
      {0x7fffffffffffffffull, 0x8000},  // largest subnormal, negative
      {1ull << 63, 1},                  // smallest normal
      {~0ull, 0x7ffe},                  // largest finite
      {0xc90fdaa22168c235ull, 0x3fff},  // pi/2
      {0xc90fdaa22168c235ull, 0x4000},  // pi
      {0xc90fdaa22168c235ull, 0x3ffe},  // pi/4
      {1ull << 63, 0x3fff},             // 1
      {1ull << 63, 0xbfff},             // -1
  }};
  return werte[z() % werte.size()];
}

// Angles as the waveform synthesis forms them: k w1 t + Phi pi / 180 with
// t = i / f1 / 320, w1 = 2 pi f1 and phases in degrees.
inline Erw80 phasenwinkel(Zufall& z) {
  const long double pi = 3.14159265358979323851L;
  const long double f1 = std::pow(10.0L, gleichverteilt(z, -2, 6));
  const long double w1 = 2 * pi * f1;
  const long double t = static_cast<long double>(z() % 321) / f1 / 320;
  const long double phi = std::round(gleichverteilt(z, -720, 720) * 1000) / 1000;
  const long double k = static_cast<long double>(1 + z() % 4);
  return erw80_aus_ld(k * w1 * t + pi * phi / 180);
}

// Ordinary angles up to some thousand radians, and values a few ulps from a
// multiple of pi/2, where the reduction cancels most bits.
inline Erw80 gewoehnlich(Zufall& z) {
  if (muenze(z)) return erw80_aus_ld(gleichverteilt(z, -3000, 3000));
  const long double pi_halbe = 1.57079632679489661926L;
  Erw80 x = erw80_aus_ld(static_cast<long double>(1 + z() % 100000) * pi_halbe);
  x.mantisse += z() % 9 - 4;
  return x;
}

inline Erw80 sinus_eingabe(Zufall& z, std::uint64_t i) {
  switch (i % 5) {
    case 0:
      return gewoehnlich(z);
    case 1:
      return phasenwinkel(z);
    case 2:
      return beliebig_endlich(z);
    case 3:
      return subnormal(z);
    default:
      return besonders(z);
  }
}

// A value with a random significand and an exponent from `von` to `bis`.
inline Erw80 mit_exponent(Zufall& z, int von, int bis) {
  const int e = von + static_cast<int>(z() % static_cast<std::uint64_t>(bis - von + 1));
  return {z() | 1ull << 63, static_cast<std::uint16_t>((e + 16383) | (muenze(z) ? 0x8000 : 0))};
}

// Operand pairs as the transfer function forms them (real and imaginary parts
// of polynomials in w, of any sign and a moderate ratio), over the whole
// range, with subnormals, and at the edges.
inline void atan2_eingabe(Zufall& z, std::uint64_t i, Erw80& y, Erw80& x) {
  switch (i % 5) {
    case 0:
      y = mit_exponent(z, -40, 40);
      x = mit_exponent(z, -40, 40);
      return;
    case 1:
      y = mit_exponent(z, -3, 3);
      x = mit_exponent(z, -3, 3);
      return;
    case 2:
      y = beliebig_endlich(z);
      x = beliebig_endlich(z);
      return;
    case 3:
      y = muenze(z) ? subnormal(z) : beliebig_endlich(z);
      x = muenze(z) ? subnormal(z) : mit_exponent(z, -16382, -16300);
      return;
    default:
      y = muenze(z) ? besonders(z) : mit_exponent(z, -10, 10);
      x = besonders(z);
      if (muenze(z)) std::swap(x, y);
      return;
  }
}

}  // namespace trig_statistik_detail

// Compares `anzahl` inputs of each function with the reference, or fewer when
// `sekunden` (if above 0) run out first; the same seed gives the same inputs.
inline Trig_statistik trig_statistik(const Trig_bezug& bezug, std::uint64_t seed,
                                     std::uint64_t anzahl, double sekunden = 0) {
  using namespace trig_statistik_detail;
  Zufall z(seed);
  Trig_statistik s;
  const auto beginn = std::chrono::steady_clock::now();
  for (std::uint64_t i = 0; i < anzahl; ++i) {
    if (sekunden > 0 && i % 4096 == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count() >
            sekunden) {
      break;
    }
    const Erw80 w = sinus_eingabe(z, i);
    s.sinus.eintragen(sinus80(w), bezug.sinus(w), w, w, bezug.nan_bits);
    Erw80 y, x;
    atan2_eingabe(z, i, y, x);
    s.atan2.eintragen(atan2_80(y, x), bezug.atan2(y, x), y, x, bezug.nan_bits);
  }
  return s;
}

#endif  // LDBL_MANT_DIG == 64

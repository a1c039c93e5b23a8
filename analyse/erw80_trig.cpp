#include "analyse/erw80_trig.h"

#include <array>
#include <bit>
#include <cstdint>
#include <utility>

#include "analyse/erw80_intern.h"

namespace {

using namespace erw80_intern;
using u128 = Wort128;
using u64 = std::uint64_t;

#include "analyse/erw80_trig_tabellen.inc"

constexpr u128 woerter(u64 hoch, u64 tief) {
  return static_cast<u128>(hoch) << 64 | tief;
}
constexpr u64 hoch(u128 a) {
  return static_cast<u64>(a >> 64);
}
constexpr u64 tief(u128 a) {
  return static_cast<u64>(a);
}

// The full 128-bit product of two words. WebAssembly has no such multiply and
// the compiler would call a general 128-bit library routine; four 32-bit
// partial products inline cost less there.
inline u128 mal(u64 a, u64 b) {
#if defined(__wasm__)
  const u64 a0 = a & 0xffffffffu, a1 = a >> 32, b0 = b & 0xffffffffu, b1 = b >> 32;
  const u64 p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
  const u64 mitte = (p00 >> 32) + (p01 & 0xffffffffu) + (p10 & 0xffffffffu);
  return woerter(p11 + (p01 >> 32) + (p10 >> 32) + (mitte >> 32),
                 mitte << 32 | (p00 & 0xffffffffu));
#else
  return static_cast<u128>(a) * b;
#endif
}

// The upper half of the 256-bit product a b, too small by less than 2: the
// product of the low words is left out.
inline u128 mal_hoch(u128 a, u128 b) {
  const u128 hh = mal(hoch(a), hoch(b));
  const u128 ht = mal(hoch(a), tief(b));
  const u128 th = mal(tief(a), hoch(b));
  const u128 mitte = static_cast<u128>(tief(ht)) + tief(th);
  return hh + hoch(ht) + hoch(th) + (mitte >> 64);
}

// floor(2^128 / n) for n >= 2: a fraction with 128 bits after the point.
constexpr u128 kehrwert(u128 n) {
  const u128 alle = ~static_cast<u128>(0);
  u128 q = alle / n;
  if (alle - q * n == n - 1) ++q;  // n divides 2^128
  return q;
}

// Series coefficients as fractions with 128 bits after the point, computed
// here from their exact definition: 1/(2k+1)! and 1/(2k)! for k = 1..15 (sine
// and cosine) and 1/(2k+1) for k = 1..8 (arc tangent).
constexpr int SIN_GLIEDER = 15;
constexpr int ATAN_GLIEDER = 8;

constexpr std::array<u128, SIN_GLIEDER> fakultaet_kehrwerte(int versatz) {
  std::array<u128, SIN_GLIEDER> c{};
  u128 fakultaet = 1;
  for (int n = 2, k = 0; k < SIN_GLIEDER; ++n) {
    fakultaet *= static_cast<unsigned>(n);
    if (n % 2 == versatz) c[k++] = kehrwert(fakultaet);
  }
  return c;
}
constexpr auto SIN_KOEFF = fakultaet_kehrwerte(1);  // 1/3!, 1/5!, ..., 1/31!
constexpr auto COS_KOEFF = fakultaet_kehrwerte(0);  // 1/2!, 1/4!, ..., 1/30!

constexpr std::array<u128, ATAN_GLIEDER> ungerade_kehrwerte() {
  std::array<u128, ATAN_GLIEDER> c{};
  for (int k = 0; k < ATAN_GLIEDER; ++k) c[k] = kehrwert(2 * k + 3);
  return c;
}
constexpr auto ATAN_KOEFF = ungerade_kehrwerte();  // 1/3, 1/5, ..., 1/17

constexpr u128 PI = woerter(PI_Q126[0], PI_Q126[1]);

// c[0] - z (c[1] - z (c[2] - ... z c[n-1])) for 0 <= z < 1 and coefficients
// that shrink fast enough for every partial sum to stay positive. All values
// are fractions with 128 bits after the point. The terms from index `klein`
// on are below 2^-64, so their sums fit in the low word and need one
// multiplication each; every step errs by less than 2^-126.
template <std::size_t N>
u128 horner_fallend(u128 z, const std::array<u128, N>& c, std::size_t klein) {
  u64 p = tief(c[N - 1]);
  for (std::size_t i = N - 1; i-- > klein;) p = tief(c[i]) - hoch(mal(hoch(z), p));
  u128 summe = p;
  for (std::size_t i = klein; i-- > 0;) summe = c[i] - mal_hoch(z, summe);
  return summe;
}

// The same sum for z < 2^-13 and coefficients below 1. The level of index i
// enters the final z times the sum with the factor z^(i+1); from index `grob`
// = 4 on that is below 2^-65, so 64 bits after the point are enough there.
template <std::size_t N>
u128 horner_klein(u128 z, const std::array<u128, N>& c, std::size_t grob) {
  u64 p = hoch(c[N - 1]);
  for (std::size_t i = N - 1; i-- > grob;) p = hoch(c[i]) - hoch(mal(hoch(z), p));
  u128 summe = static_cast<u128>(p) << 64;
  for (std::size_t i = grob; i-- > 0;) summe = c[i] - mal_hoch(z, summe);
  return summe;
}

// A positive value m 2^(e - 128) with m normalised (bit 127 set) or 0, with
// about 125 correct bits.
struct Lang {
  u128 m;
  int e;
};

Lang normalisiert(u128 m, int e) {
  if (m == 0) return {0, 0};
  const int n = fuehrende_nullen(m);
  return {m << n, e - n};
}

// The square of m 2^(e - 128), e <= 0, as a fraction with 128 bits after the point.
u128 quadrat_als_bruch(const Lang& r) {
  const int schieben = -2 * r.e;
  return schieben >= 128 ? 0 : mal_hoch(r.m, r.m) >> schieben;
}

// Rounds m 2^(e - 128) to nearest, ties to even, into the extended format,
// also to a subnormal or zero. The results here lie below 4: no overflow.
Erw80 runden(const Lang& w, bool negativ) {
  const std::uint16_t vorzeichen = negativ ? 0x8000 : 0;
  if (w.m == 0) return {0, vorzeichen};
  const int biased = w.e - 1 + BIAS;
  // A subnormal significand counts units of 2^-16445; normal ones start at 2^63.
  const int schieben = biased >= 1 ? 64 : 65 - biased;
  if (schieben > 128) return {0, vorzeichen};
  const u128 halb = static_cast<u128>(1) << (schieben - 1);
  const u128 abgeschnitten = schieben == 128 ? w.m : w.m & ((halb << 1) - 1);
  u64 mantisse = schieben == 128 ? 0 : static_cast<u64>(w.m >> schieben);
  int exponent = biased >= 1 ? biased : 0;
  if (abgeschnitten > halb || (abgeschnitten == halb && (mantisse & 1))) {
    ++mantisse;
    if (mantisse == 0) {  // carried out of the significand
      mantisse = GANZZAHLBIT;
      ++exponent;
    } else if (exponent == 0 && (mantisse & GANZZAHLBIT)) {
      exponent = 1;  // the largest subnormal rounded up to the smallest normal
    }
  }
  return {mantisse, static_cast<std::uint16_t>(vorzeichen | exponent)};
}

// A fraction with 126 bits after the point (below 4), rounded.
Erw80 fest_runden(u128 q, bool negativ) {
  return runden(normalisiert(q, 2), negativ);
}

// ---------------------------------------------------------------- sine

// The reduced argument: x = (4k + quadrant) pi/2 + r with |r| <= pi/4.
struct Rest {
  Lang r;
  bool negativ;
  unsigned quadrant;
};

// Payne-Hanek reduction of x = m 2^(e - 63), e >= -1, exact for every finite x.
// x 2/pi is the sum of m b_i 2^(e - 63 - i) over the bits b_i (weight 2^-i) of
// 2/pi; the bits with e - 63 - i >= 2 add multiples of 4, which do not change
// the sine. A window of 384 bits starting 62 bits before the first bit that
// counts puts the binary point of the product m * window at bit 320. The bits
// after the window add less than 2^-256, while no finite argument comes closer
// to a multiple of pi/2 than 2^-76.2 of a quadrant (the table generator proves
// it), so the fraction keeps more than 170 correct bits.
Rest reduzieren(u64 m, int e) {
  const int position = e + 1;  // table position of bit i = e - 63 of 2/pi
  const int wort = position >> 6, bit = position & 63;
  u64 produkt[7];
  u64 uebertrag = 0;
  for (int k = 5; k >= 0; --k) {
    const u64* t = ZWEI_DURCH_PI + wort + k;
    const u64 fenster = bit ? t[0] << bit | t[1] >> (64 - bit) : t[0];
    const u128 teil = mal(m, fenster) + uebertrag;
    produkt[5 - k] = tief(teil);
    uebertrag = hoch(teil);
  }
  produkt[6] = uebertrag;

  // Round to the nearest quadrant: a fraction of one half or more counts from
  // the next one, negatively.
  const bool negativ = produkt[4] >> 63;
  const unsigned quadrant = static_cast<unsigned>(produkt[5] + negativ) & 3;
  if (negativ) {
    u64 eins = 1;
    for (int k = 0; k < 5; ++k) {
      produkt[k] = ~produkt[k] + eins;
      eins = eins && produkt[k] == 0;
    }
  }
  int oben = 4;
  while (oben >= 0 && produkt[oben] == 0) --oben;
  if (oben < 0) return {{0, 0}, false, quadrant};  // unreachable: x 2/pi is irrational

  // The leading 128 bits of the fraction f = sum produkt[k] 2^(64k - 320).
  const int n = std::countl_zero(produkt[oben]);
  const u64 w1 = oben >= 1 ? produkt[oben - 1] : 0;
  const u64 w0 = oben >= 2 ? produkt[oben - 2] : 0;
  u128 f = woerter(produkt[oben], w1) << n;
  if (n) f |= w0 >> (64 - n);
  const int ef = 64 * oben - n - 256;

  // r = f pi/2, with pi/2 = PI 2^-127.
  return {normalisiert(mal_hoch(f, PI), ef + 1), negativ, quadrant};
}

// sin r and cos r for 0 <= r <= pi/4 by their Taylor series, whose remainders
// stay below 2^-129 with terms up to r^31 and r^30.
Lang sinus_kern(const Lang& r) {
  const u128 z = quadrat_als_bruch(r);
  // sin r = r (1 - z (1/3! - z (1/5! - ...))), the inner sums from 1/21! on below 2^-64.
  const u128 u = mal_hoch(z, horner_fallend(z, SIN_KOEFF, 9));
  return normalisiert(r.m - mal_hoch(r.m, u), r.e);
}

Lang kosinus_kern(const Lang& r) {
  const u128 z = quadrat_als_bruch(r);
  // cos r = 1 - z (1/2! - z (1/4! - ...)) >= 0.7, the inner sums from 1/22! on below 2^-64.
  const u128 v = mal_hoch(z, horner_fallend(z, COS_KOEFF, 10));
  if (v == 0) return {static_cast<u128>(1) << 127, 1};  // 1 - v rounds to 1
  return {static_cast<u128>(0) - v, 0};
}

// --------------------------------------------------------------- arc tangent

// The index j of the table point j/64 nearest to t = ma / mb 2^-s <= 1,
// within 2^-30, from the leading 32 bits of both.
unsigned stuetzstelle(u64 ma, u64 mb, int s) {
  if (s > 7) return 0;
  const u64 doppelt = ((ma >> 32) << 7) / ((mb >> 32) << s);  // about 128 t
  return static_cast<unsigned>((doppelt + 1) >> 1);
}

// One quotient word of the long division of (rest, naechstes) by d = (d1, d0),
// d1 with its top bit set and rest < d; rest becomes the new remainder. The
// estimate from the two leading words is corrected with d0 until exact.
u64 quotientenwort(u128& rest, u64 naechstes, u64 d1, u64 d0) {
  u64 q;
  u128 r;
  if (hoch(rest) >= d1) {
    q = ~0ull;
    r = rest - mal(q, d1);
  } else {
    u64 r64;
    q = teilen_128_durch_64(rest, d1, r64);
    r = r64;
  }
  while (hoch(r) == 0 && mal(q, d0) > woerter(tief(r), naechstes)) {
    --q;
    r += d1;
  }
  rest = (r << 64 | naechstes) - mal(q, d0);
  return q;
}

// floor(n 2^127 / d) for n and d with bit 127 set: a value in (2^126, 2^128).
u128 quotient(u128 n, u128 d) {
  u128 rest = n >> 1;
  const u64 q1 = quotientenwort(rest, static_cast<u64>(n << 63), hoch(d), tief(d));
  const u64 q0 = quotientenwort(rest, 0, hoch(d), tief(d));
  return woerter(q1, q0);
}

// The quotient of two positive integers as a Lang.
Lang teilen_lang(u128 zaehler, u128 nenner) {
  const int nz = fuehrende_nullen(zaehler), nn = fuehrende_nullen(nenner);
  return normalisiert(quotient(zaehler << nz, nenner << nn), nn - nz + 1);
}

// atan d for 0 <= d <= 2^-7 (1 + 2^-24): d (1 - z (1/3 - z (1/5 - ...))) with
// z = d^2; the terms stop at d^17/17, the remainder below 2^-130 of d.
Lang atan_kern(const Lang& d) {
  const u128 z = quadrat_als_bruch(d);
  const u128 w = mal_hoch(z, horner_klein(z, ATAN_KOEFF, 4));
  return normalisiert(d.m - mal_hoch(d.m, w), d.e);
}

// m 2^(e - 128) as a fraction with `nach` bits after the point.
u128 fest(const Lang& w, int nach) {
  const int schieben = 128 - nach - w.e;
  return schieben >= 128 ? 0 : w.m >> schieben;
}

// atan(a/b) for finite a, b > 0, in the quadrant of (b, a) flipped to x < 0
// when links is set. With t = min/max <= 1 and the nearest table point c = j/64,
// atan t = atan c + atan d with d = (t - c) / (1 + t c), |d| <= 2^-7; numerator
// and denominator of d are exact integers of at most 80 bits.
Erw80 atan_positiv(Entpackt a, Entpackt b, bool links, bool negativ) {
  const bool getauscht = a.e > b.e || (a.e == b.e && a.m > b.m);
  if (getauscht) std::swap(a, b);
  const int s = b.e - a.e;
  const unsigned j = stuetzstelle(a.m, b.m, s);
  Lang d;
  bool d_negativ = false;
  if (j == 0) {
    d = teilen_lang(a.m, b.m);
    d.e -= s;
  } else {
    const u128 ma = a.m, mb = static_cast<u128>(b.m) << s;
    const u128 zaehler_plus = 64 * ma, zaehler_minus = j * mb;
    d_negativ = zaehler_minus > zaehler_plus;
    const u128 zaehler = d_negativ ? zaehler_minus - zaehler_plus : zaehler_plus - zaehler_minus;
    d = zaehler == 0 ? Lang{0, 0} : teilen_lang(zaehler, 64 * mb + j * ma);
  }
  const Lang atan_d = d.m == 0 ? d : atan_kern(d);

  if (!getauscht && !links) {
    if (j == 0) return runden(atan_d, negativ);  // keeps tiny results exact to the last bit
    const u128 c = woerter(ATAN_STUETZ[j][0], ATAN_STUETZ[j][1]);
    const u128 teil = fest(atan_d, 128);
    return runden(normalisiert(d_negativ ? c - teil : c + teil, 0), negativ);
  }
  // Past pi/4 the result needs two integer bits: 126 bits after the point.
  const u128 c = woerter(ATAN_STUETZ[j][0], ATAN_STUETZ[j][1]) >> 2;
  const u128 teil = fest(atan_d, 126);
  u128 theta = d_negativ ? c - teil : c + teil;
  if (getauscht) theta = (PI >> 1) - theta;
  if (links) theta = PI - theta;
  return fest_runden(theta, negativ);
}

}  // namespace

Erw80 sinus80(Erw80 x) {
  const Entpackt z = entpacken(x);
  switch (z.art) {
    case Art::Null:
      return x;
    case Art::NaN:
      return ruhig(x);
    case Art::Unendlich:
    case Art::Ungueltig:
      return ERW80_STANDARD_NAN;
    case Art::Endlich:
      break;
  }
  // Below 2^-32, sin x = x (1 - x^2/6 + ...) lies within 2^-66.5 of x, less
  // than half a unit of x: the rounded result is x itself.
  if (z.e < -32) return x;
  const Rest rest =
      z.e < -1 ? Rest{{static_cast<u128>(z.m) << 64, z.e + 1}, false, 0} : reduzieren(z.m, z.e);
  // sin(k pi/2 + r) is sin r, cos r, -sin r, -cos r for k = 0, 1, 2, 3.
  bool negativ = z.negativ != (rest.quadrant >= 2);
  if (rest.quadrant & 1) return runden(kosinus_kern(rest.r), negativ);
  if (rest.r.m == 0) return {0, static_cast<std::uint16_t>(negativ ? 0x8000 : 0)};
  negativ = negativ != rest.negativ;
  return runden(sinus_kern(rest.r), negativ);
}

Erw80 atan2_80(Erw80 y, Erw80 x) {
  const Entpackt a = entpacken(y), b = entpacken(x);
  if (a.art == Art::Ungueltig || b.art == Art::Ungueltig) return ERW80_STANDARD_NAN;
  if (a.art == Art::NaN || b.art == Art::NaN) return nan_ergebnis(y, x);
  const bool negativ = a.negativ;
  const Erw80 null{0, static_cast<std::uint16_t>(negativ ? 0x8000 : 0)};
  const Lang pi{PI, 2}, pi_halbe{PI, 1}, pi_viertel{PI, 0};
  if (a.art == Art::Null) return b.negativ ? runden(pi, negativ) : null;
  if (b.art == Art::Null) return runden(pi_halbe, negativ);
  if (a.art == Art::Unendlich) {
    if (b.art != Art::Unendlich) return runden(pi_halbe, negativ);
    return b.negativ ? fest_runden((PI >> 1) + (PI >> 2), negativ) : runden(pi_viertel, negativ);
  }
  if (b.art == Art::Unendlich) return b.negativ ? runden(pi, negativ) : null;
  return atan_positiv(a, b, b.negativ, negativ);
}

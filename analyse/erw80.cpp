#include "analyse/erw80.h"

#include <cfloat>
#include <cmath>
#include <cstring>
#include <utility>

#include "analyse/erw80_intern.h"

namespace {

using namespace erw80_intern;
using u128 = Wort128;
using std::int64_t;
using std::uint16_t;
using std::uint64_t;

constexpr uint64_t EINS = GANZZAHLBIT;       // the integer bit; in a low word, one half
constexpr uint64_t UEBER_HALB = 3ULL << 62;  // low word meaning "more than a half"
constexpr uint16_t VZ = 0x8000;

int exponent_von(Erw80 a) {
  return a.vz_exponent & EXP_MAX;
}
uint16_t vz_von(Erw80 a) {
  return a.vz_exponent & VZ;
}

// A finite nonzero operand whose exponent is in the normal range and whose
// integer bit is set: the case every fast path handles.
bool normal(Erw80 a) {
  return static_cast<unsigned>(exponent_von(a)) - 1 < EXP_MAX - 1 && (a.mantisse & EINS);
}

// An exponent other than 0 without the integer bit: unnormals, pseudo-NaNs and
// pseudo-infinities, which the x87 unit rejects as invalid operands.
bool unzulaessig(Erw80 a) {
  return exponent_von(a) != 0 && !(a.mantisse & EINS);
}

// Value = sig * 2^(e - BIAS - 127) with bit 127 of sig set, rounded by the low
// 64 bits to nearest even. e <= 0 is the subnormal range: the significand is
// shifted onto the subnormal grid first, so that it is rounded only once.
Erw80 packen_subnormal(uint16_t vz, int64_t e, u128 sig) {
  const int64_t schub = 1 - e;
  if (schub >= 128) {
    sig = 1;
  } else {
    const bool rest = (sig << (128 - schub)) != 0;
    sig = (sig >> schub) | rest;
  }
  uint64_t m = static_cast<uint64_t>(sig >> 64);
  const uint64_t tief = static_cast<uint64_t>(sig);
  if (tief > EINS || (tief == EINS && (m & 1))) ++m;
  // A carry into the integer bit makes the smallest normal number.
  return {m, static_cast<uint16_t>(vz | (m >> 63))};
}

Erw80 packen(uint16_t vz, int64_t e, u128 sig) {
  if (e <= 0) return packen_subnormal(vz, e, sig);
  uint64_t m = static_cast<uint64_t>(sig >> 64);
  const uint64_t tief = static_cast<uint64_t>(sig);
  if (tief > EINS || (tief == EINS && (m & 1))) {
    if (++m == 0) {
      m = EINS;
      ++e;
    }
  }
  if (e >= EXP_MAX) return {EINS, static_cast<uint16_t>(vz | EXP_MAX)};
  return {m, static_cast<uint16_t>(vz | e)};
}

// Sum of two finite nonzero values given as sign, exponent and normalised
// significand. The larger magnitude comes first; both significands sit at bit
// 126 of a 128-bit word, so 63 bits below the rounding point keep the sum
// exact up to a sticky bit for whatever was shifted out.
Erw80 summe_kern(uint16_t vza, int ea, uint64_t ma, uint16_t vzb, int eb, uint64_t mb) {
  if (ea < eb || (ea == eb && ma < mb)) {
    std::swap(vza, vzb);
    std::swap(ea, eb);
    std::swap(ma, mb);
  }
  const u128 A = static_cast<u128>(ma) << 63;
  u128 B = static_cast<u128>(mb) << 63;
  const int d = ea - eb;
  if (d >= 128) {
    B = 1;
  } else if (d > 0) {
    const bool rest = (B << (128 - d)) != 0;
    B = (B >> d) | rest;
  }
  if (vza == vzb) {
    const u128 S = A + B;
    if (S >> 127) return packen(vza, ea + 1, S);
    return packen(vza, ea, S << 1);
  }
  const u128 S = A - B;
  if (S == 0) return {0, 0};  // x - x is +0 when rounding to nearest
  const int n = fuehrende_nullen(S);
  return packen(vza, ea + 1 - n, S << n);
}

Erw80 summe_sonderfall(Erw80 a, Erw80 b) {
  if (unzulaessig(a) || unzulaessig(b)) return ERW80_STANDARD_NAN;
  if (ist_nan80(a) || ist_nan80(b)) return nan_ergebnis(a, b);
  if (ist_unendlich80(a)) {
    if (ist_unendlich80(b) && vz_von(a) != vz_von(b)) return ERW80_STANDARD_NAN;
    return a;
  }
  if (ist_unendlich80(b)) return b;
  if (ist_null80(a)) {
    if (!ist_null80(b)) return b;
    return {0, static_cast<uint16_t>(vz_von(a) & vz_von(b))};  // -0 only from -0 + -0
  }
  if (ist_null80(b)) return a;
  const Entpackt x = entpacken(a), y = entpacken(b);
  return summe_kern(vz_von(a), x.e + BIAS, x.m, vz_von(b), y.e + BIAS, y.m);
}

Erw80 produkt_kern(uint16_t vz, int ea, uint64_t ma, int eb, uint64_t mb) {
  const u128 P = static_cast<u128>(ma) * mb;
  const int64_t e = static_cast<int64_t>(ea) + eb - BIAS;
  if (P >> 127) return packen(vz, e + 1, P);
  return packen(vz, e, P << 1);
}

Erw80 produkt_sonderfall(Erw80 a, Erw80 b) {
  if (unzulaessig(a) || unzulaessig(b)) return ERW80_STANDARD_NAN;
  if (ist_nan80(a) || ist_nan80(b)) return nan_ergebnis(a, b);
  const uint16_t vz = vz_von(a) ^ vz_von(b);
  if (ist_unendlich80(a) || ist_unendlich80(b)) {
    if (ist_null80(a) || ist_null80(b)) return ERW80_STANDARD_NAN;
    return {EINS, static_cast<uint16_t>(vz | EXP_MAX)};
  }
  if (ist_null80(a) || ist_null80(b)) return {0, vz};
  const Entpackt x = entpacken(a), y = entpacken(b);
  return produkt_kern(vz, x.e + BIAS, x.m, y.e + BIAS, y.m);
}

// The remainder r of a division by d as the low word of a significand: only
// its relation to half of d and whether it is zero decide the rounding.
uint64_t rest_als_tiefwort(uint64_t r, uint64_t d) {
  if (r == 0) return 0;
  const uint64_t bis_d = d - r;
  if (r > bis_d) return UEBER_HALB;
  return r == bis_d ? EINS : 1;
}

// The 64-bit quotient of the significands lies in [2^63, 2^64) once the
// dividend is shifted by 63 or 64 bits; its remainder decides the rounding.
Erw80 quotient_kern(uint16_t vz, int ea, uint64_t ma, int eb, uint64_t mb) {
  int64_t e = static_cast<int64_t>(ea) - eb + BIAS;
  u128 n = static_cast<u128>(ma) << 63;
  if (ma < mb) {
    n <<= 1;
    --e;
  }
  uint64_t r;
  const uint64_t q = teilen_128_durch_64(n, mb, r);
  return packen(vz, e, (static_cast<u128>(q) << 64) | rest_als_tiefwort(r, mb));
}

Erw80 quotient_sonderfall(Erw80 a, Erw80 b) {
  if (unzulaessig(a) || unzulaessig(b)) return ERW80_STANDARD_NAN;
  if (ist_nan80(a) || ist_nan80(b)) return nan_ergebnis(a, b);
  const uint16_t vz = vz_von(a) ^ vz_von(b);
  if (ist_unendlich80(a)) {
    if (ist_unendlich80(b)) return ERW80_STANDARD_NAN;
    return {EINS, static_cast<uint16_t>(vz | EXP_MAX)};
  }
  if (ist_unendlich80(b)) return {0, vz};
  if (ist_null80(b)) {
    if (ist_null80(a)) return ERW80_STANDARD_NAN;
    return {EINS, static_cast<uint16_t>(vz | EXP_MAX)};
  }
  if (ist_null80(a)) return {0, vz};
  const Entpackt x = entpacken(a), y = entpacken(b);
  return quotient_kern(vz, x.e + BIAS, x.m, y.e + BIAS, y.m);
}

u128 ganzzahlquadrat(uint64_t s) {
  return static_cast<u128>(s) * s;
}

double als_double(u128 x) {
  return static_cast<double>(static_cast<uint64_t>(x >> 64)) * 0x1p64 +
         static_cast<double>(static_cast<uint64_t>(x));
}

// floor(sqrt(n)) for 2^126 <= n < 2^128: the double root gives about 52 bits,
// one correction step computed in double brings it within one unit, and exact
// squares settle the last unit.
uint64_t ganzzahlwurzel(u128 n) {
  const double w = std::sqrt(als_double(n));
  uint64_t s = w >= 0x1p64 ? ~0ULL : static_cast<uint64_t>(w);
  const u128 q = ganzzahlquadrat(s);
  const double korrektur = q <= n ? als_double(n - q) / (2.0 * static_cast<double>(s))
                                  : -als_double(q - n) / (2.0 * static_cast<double>(s));
  const int64_t k = static_cast<int64_t>(korrektur);
  s = (k > 0 && s > ~0ULL - static_cast<uint64_t>(k)) ? ~0ULL : s + static_cast<uint64_t>(k);
  while (ganzzahlquadrat(s) > n) --s;
  while (s != ~0ULL && ganzzahlquadrat(s + 1) <= n) ++s;
  return s;
}

// A positive finite value m * 2^(e - BIAS - 63): the exponent is halved, the
// significand shifted by one more bit when it is odd. The root of an integer
// is never exactly half-way between two integers, so the remainder only tells
// above or below the half.
Erw80 wurzel_kern(int e, uint64_t m) {
  const int t = e - BIAS;
  const u128 n = static_cast<u128>(m) << (63 + (t & 1));
  const uint64_t s = ganzzahlwurzel(n);
  const u128 r = n - ganzzahlquadrat(s);
  const uint64_t tief = r == 0 ? 0 : (r > s ? UEBER_HALB : 1);
  return packen(0, (t >> 1) + BIAS, (static_cast<u128>(s) << 64) | tief);
}

// The rounding of a finite value to an integer of at most 64 bits, in the
// significand's own terms: the integer part and what was cut off.
struct Ganzteil {
  u128 betrag;      // integer part of the magnitude (may exceed 63 bits)
  uint64_t rest;    // the cut-off fraction as a low word: EINS is one half
  bool rest_unter;  // a nonzero part below the low word
};

Ganzteil ganzteil(Erw80 a) {
  const Entpackt z = entpacken(a);
  const int t = z.e;  // value = m * 2^(t - 63)
  if (t >= 63) return {t >= 64 + 63 ? ~u128(0) : static_cast<u128>(z.m) << (t - 63), 0, false};
  if (t < -1) return {0, 0, true};
  const int schub = 63 - t;  // 1..64 bits below the unit
  const u128 m = z.m;
  return {m >> schub, static_cast<uint64_t>(m << (64 - schub)), false};
}

constexpr std::int64_t GANZ_UNBESTIMMT = INT64_MIN;

std::int64_t ganzzahl_mit_vorzeichen(bool negativ, u128 betrag) {
  if (negativ) {
    if (betrag > static_cast<u128>(EINS)) return GANZ_UNBESTIMMT;
    return static_cast<std::int64_t>(0 - static_cast<uint64_t>(betrag));
  }
  if (betrag >= static_cast<u128>(EINS)) return GANZ_UNBESTIMMT;
  return static_cast<std::int64_t>(betrag);
}

constexpr uint64_t DOUBLE_UNENDLICH = 0x7FF0000000000000ULL;

// The bits of a finite nonzero magnitude as a double: 53 significant bits, or
// fewer on the double's subnormal grid (2^-1074), rounded once to nearest even.
uint64_t double_betrag(Entpackt z) {
  const int t = z.e;  // value = m * 2^(t - 63)
  if (t > 1023) return DOUBLE_UNENDLICH;
  const int behalten = t >= -1022 ? 53 : 53 - (-1022 - t);
  if (behalten < 0) return 0;
  const int schub = 64 - behalten;  // 11..64
  uint64_t q = schub >= 64 ? 0 : z.m >> schub;
  const uint64_t rest = static_cast<uint64_t>(static_cast<u128>(z.m) << (64 - schub));
  if (rest > EINS || (rest == EINS && (q & 1))) ++q;
  // For a normal result q has its integer bit at bit 52; the addition moves a
  // carry out of it into the exponent, up to infinity. A subnormal q that
  // carries to 2^52 is the smallest normal double by the same encoding.
  if (t < -1022) return q;
  const uint64_t bits = (static_cast<uint64_t>(t + 1023) << 52) + q - (1ULL << 52);
  return bits >= DOUBLE_UNENDLICH ? DOUBLE_UNENDLICH : bits;
}

// binary128 fields: 1 sign, 15 exponent (bias 16383 as x87), 112 fraction bits.
constexpr int B128_BRUCH = 112;
constexpr int BRUCH_UNTERSCHIED = B128_BRUCH - 63;  // 49

}  // namespace

Erw80 erw80_runden(bool negativ, std::int64_t exponent2, Wort128 sig, bool rest) {
  const uint16_t vz = negativ ? VZ : 0;
  const int n = fuehrende_nullen(sig);
  sig = (sig << n) | rest;
  // value = sig * 2^(exponent2 - n) = sig * 2^(e - BIAS - 127)
  int64_t e = exponent2 - n + BIAS + 127;
  if (e > 2 * EXP_MAX) e = 2 * EXP_MAX;
  if (e < -256) e = -256;
  return packen(vz, e, sig);
}

Erw80 summe80(Erw80 a, Erw80 b) {
  if (normal(a) && normal(b)) {
    return summe_kern(vz_von(a), exponent_von(a), a.mantisse, vz_von(b), exponent_von(b),
                      b.mantisse);
  }
  return summe_sonderfall(a, b);
}

Erw80 differenz80(Erw80 a, Erw80 b) {
  // NaN operands keep their sign: the x87 unit does not flip it for fsub.
  return summe80(a, ist_nan80(b) ? b : negation80(b));
}

Erw80 produkt80(Erw80 a, Erw80 b) {
  if (normal(a) && normal(b)) {
    return produkt_kern(vz_von(a) ^ vz_von(b), exponent_von(a), a.mantisse, exponent_von(b),
                        b.mantisse);
  }
  return produkt_sonderfall(a, b);
}

Erw80 quotient80(Erw80 a, Erw80 b) {
  if (normal(a) && normal(b)) {
    return quotient_kern(vz_von(a) ^ vz_von(b), exponent_von(a), a.mantisse, exponent_von(b),
                         b.mantisse);
  }
  return quotient_sonderfall(a, b);
}

Erw80 wurzel80(Erw80 a) {
  if (normal(a) && !vorzeichen80(a)) return wurzel_kern(exponent_von(a), a.mantisse);
  if (unzulaessig(a)) return ERW80_STANDARD_NAN;
  if (ist_nan80(a)) return ruhig(a);
  if (ist_null80(a)) return a;  // sqrt(-0) = -0
  if (vorzeichen80(a)) return ERW80_STANDARD_NAN;
  if (ist_unendlich80(a)) return a;
  const Entpackt z = entpacken(a);
  return wurzel_kern(z.e + BIAS, z.m);
}

bool gleich80(Erw80 a, Erw80 b) {
  if (ist_nan80(a) || ist_nan80(b)) return false;
  if (ist_null80(a) && ist_null80(b)) return true;
  return a == b;
}

bool kleiner80(Erw80 a, Erw80 b) {
  if (ist_nan80(a) || ist_nan80(b)) return false;
  if (ist_null80(a) && ist_null80(b)) return false;
  const bool na = vorzeichen80(a), nb = vorzeichen80(b);
  if (na != nb) return na;
  // Same sign: the magnitudes order as exponent, then significand.
  const u128 ka = (static_cast<u128>(exponent_von(a)) << 64) | a.mantisse;
  const u128 kb = (static_cast<u128>(exponent_von(b)) << 64) | b.mantisse;
  return na ? kb < ka : ka < kb;
}

bool kleiner_gleich80(Erw80 a, Erw80 b) {
  return kleiner80(a, b) || gleich80(a, b);
}

Erw80 erw80_aus_int64(std::int64_t n) {
  if (n == 0) return {0, 0};
  const bool negativ = n < 0;
  const uint64_t betrag = negativ ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
  const int k = __builtin_clzll(betrag);
  return {betrag << k, static_cast<uint16_t>((negativ ? VZ : 0) | (BIAS + 63 - k))};
}

std::int64_t int64_gerundet80(Erw80 a) {
  if (!ist_endlich80(a) || unzulaessig(a)) return GANZ_UNBESTIMMT;
  if (ist_null80(a)) return 0;
  Ganzteil g = ganzteil(a);
  const bool auf = g.rest > EINS || (g.rest == EINS && (g.rest_unter || (g.betrag & 1)));
  if (auf) ++g.betrag;
  return ganzzahl_mit_vorzeichen(vorzeichen80(a), g.betrag);
}

std::int64_t int64_abgeschnitten80(Erw80 a) {
  if (!ist_endlich80(a) || unzulaessig(a)) return GANZ_UNBESTIMMT;
  if (ist_null80(a)) return 0;
  return ganzzahl_mit_vorzeichen(vorzeichen80(a), ganzteil(a).betrag);
}

Erw80 erw80_aus_double(double d) {
  uint64_t bits;
  std::memcpy(&bits, &d, sizeof bits);
  const uint16_t vz = (bits >> 63) ? VZ : 0;
  const int e = static_cast<int>((bits >> 52) & 0x7FF);
  const uint64_t bruch = bits & ((1ULL << 52) - 1);
  if (e == 0x7FF) {
    // Infinity, or a NaN whose fraction moves up under the integer bit; a
    // signalling NaN is made quiet as the x87 load does.
    const uint64_t m = EINS | (bruch << 11);
    return {bruch ? (m | RUHIGBIT) : m, static_cast<uint16_t>(vz | EXP_MAX)};
  }
  if (e == 0) {
    if (bruch == 0) return {0, vz};
    const int n = __builtin_clzll(bruch);  // subnormal double: bruch * 2^-1074
    return {bruch << n, static_cast<uint16_t>(vz | (BIAS - 1074 + 63 - n))};
  }
  return {EINS | (bruch << 11), static_cast<uint16_t>(vz | (e - 1023 + BIAS))};
}

double double_aus_erw80(Erw80 a) {
  const uint64_t vz = vorzeichen80(a) ? (1ULL << 63) : 0;
  uint64_t bits;
  if (unzulaessig(a)) {
    bits = 0xFFF8000000000000ULL;
  } else if (ist_nan80(a)) {
    bits = vz | 0x7FF8000000000000ULL | ((a.mantisse << 1) >> 12);
  } else if (ist_unendlich80(a)) {
    bits = vz | DOUBLE_UNENDLICH;
  } else if (ist_null80(a)) {
    bits = vz;
  } else {
    bits = vz | double_betrag(entpacken(a));
  }
  double d;
  std::memcpy(&d, &bits, sizeof d);
  return d;
}

Erw80 erw80_aus_binaer128(Wort128 bits) {
  const uint16_t vz_exp = static_cast<uint16_t>(bits >> B128_BRUCH);
  const u128 bruch = bits & ((u128(1) << B128_BRUCH) - 1);
  if ((vz_exp & EXP_MAX) == EXP_MAX) {
    const uint64_t m = EINS | static_cast<uint64_t>(bruch >> BRUCH_UNTERSCHIED);
    // A NaN whose payload lies only in the dropped bits stays a NaN.
    return {bruch && m == EINS ? (EINS | RUHIGBIT) : m, vz_exp};
  }
  // Exponent and fraction together form one integer whose increment by a
  // carry moves into the exponent, from subnormal to normal and from the
  // largest finite value to infinity, exactly as the rounding needs.
  const u128 betrag = bits & ((u128(1) << 127) - 1);
  u128 gekuerzt = betrag >> BRUCH_UNTERSCHIED;
  const u128 rest = betrag & ((u128(1) << BRUCH_UNTERSCHIED) - 1);
  const u128 halb = u128(1) << (BRUCH_UNTERSCHIED - 1);
  if (rest > halb || (rest == halb && (gekuerzt & 1))) ++gekuerzt;
  const uint16_t exp = static_cast<uint16_t>(gekuerzt >> 63);
  const uint64_t m63 = static_cast<uint64_t>(gekuerzt) & (EINS - 1);
  const uint16_t vz = vz_exp & VZ;
  if (exp >= EXP_MAX) return {EINS, static_cast<uint16_t>(vz | EXP_MAX)};
  return {(exp ? EINS : 0) | m63, static_cast<uint16_t>(vz | exp)};
}

Wort128 binaer128_aus_erw80(Erw80 a) {
  const u128 kopf = static_cast<u128>(a.vz_exponent) << B128_BRUCH;
  return kopf | (static_cast<u128>(a.mantisse & (EINS - 1)) << BRUCH_UNTERSCHIED);
}

#if LDBL_MANT_DIG == 64
Erw80 erw80_aus_ld(long double x) {
  Erw80 a;
  std::memcpy(&a.mantisse, &x, 8);
  std::memcpy(&a.vz_exponent, reinterpret_cast<const char*>(&x) + 8, 2);
  return a;
}
long double ld_aus_erw80(Erw80 a) {
  long double x = 0;
  std::memcpy(&x, &a.mantisse, 8);
  std::memcpy(reinterpret_cast<char*>(&x) + 8, &a.vz_exponent, 2);
  return x;
}
#elif LDBL_MANT_DIG == 113
Erw80 erw80_aus_ld(long double x) {
  u128 bits;
  std::memcpy(&bits, &x, sizeof bits);
  return erw80_aus_binaer128(bits);
}
long double ld_aus_erw80(Erw80 a) {
  const u128 bits = binaer128_aus_erw80(a);
  long double x;
  std::memcpy(&x, &bits, sizeof x);
  return x;
}
#else
#error "long double must be the x87 extended format or IEEE binary128"
#endif

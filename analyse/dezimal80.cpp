#include "analyse/dezimal80.h"

#include <algorithm>
#include <cstring>

#include "analyse/erw80_intern.h"

namespace {

using erw80_intern::entpacken;
using erw80_intern::Entpackt;
using erw80_intern::teilen_128_durch_64;
using u128 = Wort128;
__extension__ typedef __int128 i128;
using std::int64_t;
using std::uint64_t;

// A nonnegative integer of up to KAPAZITAET 64-bit words, least significant
// first, on the stack. The largest one needed is 5^10000 shifted by a few words
// (about 23,300 bits), the exact form of a scaling by 10^-10000.
constexpr int KAPAZITAET = 380;

struct Gross {
  int n = 0;  // words in use; w[n - 1] != 0 unless n == 0
  uint64_t w[KAPAZITAET];
};

void kuerzen(Gross& g) {
  while (g.n > 0 && g.w[g.n - 1] == 0) --g.n;
}

void setzen(Gross& g, u128 x) {
  g.w[0] = static_cast<uint64_t>(x);
  g.w[1] = static_cast<uint64_t>(x >> 64);
  g.n = 2;
  kuerzen(g);
}

void mal_klein(Gross& g, uint64_t f) {
  uint64_t uebertrag = 0;
  for (int i = 0; i < g.n; ++i) {
    const u128 p = static_cast<u128>(g.w[i]) * f + uebertrag;
    g.w[i] = static_cast<uint64_t>(p);
    uebertrag = static_cast<uint64_t>(p >> 64);
  }
  if (uebertrag) g.w[g.n++] = uebertrag;
}

constexpr uint64_t FUENF_HOCH_27 = 7450580596923828125ULL;  // the largest power of 5 below 2^63

uint64_t fuenf_hoch(int p) {  // p <= 27
  uint64_t r = 1;
  while (p-- > 0) r *= 5;
  return r;
}

// g := g * 5^p
void mal_fuenf_hoch(Gross& g, int64_t p) {
  for (; p >= 27; p -= 27) mal_klein(g, FUENF_HOCH_27);
  if (p > 0) mal_klein(g, fuenf_hoch(static_cast<int>(p)));
}

int bitlaenge(const Gross& g) {
  if (g.n == 0) return 0;
  return 64 * g.n - __builtin_clzll(g.w[g.n - 1]);
}

void schieben_links(Gross& g, int64_t bits) {
  if (g.n == 0 || bits == 0) return;
  const int worte = static_cast<int>(bits / 64), rest = static_cast<int>(bits % 64);
  g.w[g.n] = 0;
  if (rest) {
    for (int i = g.n; i > 0; --i) g.w[i] = (g.w[i] << rest) | (g.w[i - 1] >> (64 - rest));
    g.w[0] <<= rest;
    ++g.n;
  }
  if (worte) {
    std::memmove(g.w + worte, g.w, sizeof(uint64_t) * g.n);
    std::memset(g.w, 0, sizeof(uint64_t) * worte);
    g.n += worte;
  }
  kuerzen(g);
}

// g := floor(g / 2^bits); returns whether a nonzero part was shifted out.
bool schieben_rechts(Gross& g, int64_t bits) {
  if (bits <= 0) return false;
  if (bits >= 64LL * g.n) {
    const bool rest = g.n > 0;
    g.n = 0;
    return rest;
  }
  const int worte = static_cast<int>(bits / 64), teil = static_cast<int>(bits % 64);
  bool rest = false;
  for (int i = 0; i < worte; ++i) rest = rest || g.w[i] != 0;
  if (teil) rest = rest || (g.w[worte] << (64 - teil)) != 0;
  const int neu = g.n - worte;
  for (int i = 0; i < neu; ++i) {
    const uint64_t hoch = (teil && i + worte + 1 < g.n) ? g.w[i + worte + 1] << (64 - teil) : 0;
    g.w[i] = (teil ? g.w[i + worte] >> teil : g.w[i + worte]) | hoch;
  }
  g.n = neu;
  kuerzen(g);
  return rest;
}

// g := floor(g / d); returns the remainder.
uint64_t teilen_klein(Gross& g, uint64_t d) {
  uint64_t r = 0;
  for (int i = g.n - 1; i >= 0; --i)
    g.w[i] = teilen_128_durch_64(static_cast<u128>(r) << 64 | g.w[i], d, r);
  kuerzen(g);
  return r;
}

// q := floor(u / v) by Knuth's algorithm D (v != 0); u is left holding junk.
// Returns whether the remainder is nonzero. The cost is the number of
// quotient words times the words of v, small here since every quotient
// needed has only a few words.
bool gross_teilen(Gross& u, Gross& v, Gross& q) {
  if (v.n == 1) {
    q = u;
    return teilen_klein(q, v.w[0]) != 0;
  }
  if (u.n < v.n) {
    q.n = 0;
    return u.n != 0;
  }
  const int s = __builtin_clzll(v.w[v.n - 1]);
  schieben_links(v, s);
  const int n = v.n;
  // The shifted dividend gets one word more, zero when nothing moved into it.
  const int worte_u = u.n;
  schieben_links(u, s);
  for (int i = u.n; i <= worte_u; ++i) u.w[i] = 0;
  const int m = worte_u + 1 - n;
  q.n = m;
  const uint64_t v1 = v.w[n - 1], v2 = v.w[n - 2];
  for (int j = m - 1; j >= 0; --j) {
    uint64_t qhat, rhat;
    bool rhat_gross = false;
    if (u.w[j + n] >= v1) {
      qhat = ~0ULL;
      const u128 r =
          ((static_cast<u128>(u.w[j + n]) << 64) | u.w[j + n - 1]) - static_cast<u128>(qhat) * v1;
      rhat_gross = (r >> 64) != 0;
      rhat = static_cast<uint64_t>(r);
    } else {
      qhat = teilen_128_durch_64(static_cast<u128>(u.w[j + n]) << 64 | u.w[j + n - 1], v1, rhat);
    }
    while (!rhat_gross &&
           static_cast<u128>(qhat) * v2 > ((static_cast<u128>(rhat) << 64) | u.w[j + n - 2])) {
      --qhat;
      const uint64_t alt_rhat = rhat;
      rhat += v1;
      rhat_gross = rhat < alt_rhat;
    }
    // u[j..j+n] -= qhat * v
    uint64_t borg = 0, uebertrag = 0;
    for (int i = 0; i < n; ++i) {
      const u128 p = static_cast<u128>(qhat) * v.w[i] + uebertrag;
      uebertrag = static_cast<uint64_t>(p >> 64);
      const uint64_t teil = static_cast<uint64_t>(p);
      const uint64_t alt_u = u.w[i + j];
      const uint64_t d = alt_u - teil - borg;
      borg = (alt_u < teil) || (alt_u - teil < borg);
      u.w[i + j] = d;
    }
    const uint64_t oben = u.w[j + n];
    u.w[j + n] = oben - uebertrag - borg;
    if (oben < uebertrag || oben - uebertrag < borg) {
      // qhat was one too large: add v back.
      --qhat;
      uint64_t c = 0;
      for (int i = 0; i < n; ++i) {
        const u128 sum = static_cast<u128>(u.w[i + j]) + v.w[i] + c;
        u.w[i + j] = static_cast<uint64_t>(sum);
        c = static_cast<uint64_t>(sum >> 64);
      }
      u.w[j + n] += c;
    }
    q.w[j] = qhat;
  }
  kuerzen(q);
  for (int i = 0; i < n; ++i)
    if (u.w[i] != 0) return true;
  return false;
}

// floor(value * 10^p) and whether a nonzero fraction was dropped, for value = m * 2^(e - 63).
bool ganzteil_mal_zehnerpotenz(Entpackt z, int64_t p, Gross& q) {
  if (p >= 0) {
    setzen(q, z.m);
    mal_fuenf_hoch(q, p);
    const int64_t zweier = z.e - 63 + p;
    if (zweier >= 0) {
      schieben_links(q, zweier);
      return false;
    }
    return schieben_rechts(q, -zweier);
  }
  // value * 10^p = m * 2^(e - 63 + p) / 5^-p
  Gross zaehler, nenner;
  setzen(nenner, 1);
  mal_fuenf_hoch(nenner, -p);
  const int64_t zweier = z.e - 63 + p;
  setzen(zaehler, z.m);
  if (zweier >= 0) {
    schieben_links(zaehler, zweier);
  } else {
    schieben_links(nenner, -zweier);
  }
  return gross_teilen(zaehler, nenner, q);
}

// The decimal digits of g (destroyed).
std::string dezimal(Gross& g) {
  char puffer[64 * 20];
  int ende = sizeof puffer;
  while (g.n > 0) {
    uint64_t teil = teilen_klein(g, 10000000000000000000ULL);
    for (int i = 0; i < 19; ++i) {
      puffer[--ende] = static_cast<char>('0' + teil % 10);
      teil /= 10;
    }
  }
  const int start = std::min<int>(sizeof puffer, ende);
  std::string s(puffer + start, puffer + sizeof puffer);
  s.erase(0, std::min(s.find_first_not_of('0'), s.size()));
  return s;
}

}  // namespace

bool ziffern_aufrunden(std::string& ziffern) {
  for (auto i = ziffern.size(); i-- > 0;) {
    if (ziffern[i] != '9') {
      ++ziffern[i];
      return false;
    }
    ziffern[i] = '0';
  }
  ziffern.insert(ziffern.begin(), '1');
  return true;
}

Dezimalziffern dezimalziffern80(Erw80 x, int n) {
  n = std::clamp(n, 1, 100);
  if (ist_null80(x)) return {std::string(n, '0'), 0};
  const Entpackt z = entpacken(x);
  // floor(log2(value)) = e; the decimal exponent is floor(that * log10 2) or
  // one more. 0x4d10...fbcc is log10(2) * 2^64.
  const i128 e2 = z.e;
  const int x0 = static_cast<int>((e2 * static_cast<i128>(0x4D104D427DE7FBCCULL)) >> 64);
  // floor(value * 10^(n - x0)) has n + 1 digits when the exponent is x0 and
  // n + 2 when it is x0 + 1.
  Gross q;
  const bool rest = ganzteil_mal_zehnerpotenz(z, static_cast<int64_t>(n) - x0, q);
  std::string alle = dezimal(q);
  Dezimalziffern d;
  d.exponent = x0 + static_cast<int>(alle.size()) - (n + 1);
  d.ziffern = alle.substr(0, n);
  // The dropped digits and the dropped fraction against one half.
  const char erste = alle[n];
  bool weiter = rest;
  for (std::size_t i = n + 1; i < alle.size(); ++i) weiter = weiter || alle[i] != '0';
  const bool hoch = erste > '5' || (erste == '5' && (weiter || (d.ziffern.back() - '0') % 2 == 1));
  if (hoch && ziffern_aufrunden(d.ziffern)) {
    d.ziffern.pop_back();
    ++d.exponent;
  }
  return d;
}

Erw80 zehnerskalierung80(Erw80 v, std::int64_t s) {
  if (ist_null80(v) || !ist_endlich80(v)) return v;
  const bool negativ = vorzeichen80(v);
  // Beyond these powers every nonzero value leaves the range by far.
  constexpr int64_t GRENZE = 10000;
  if (s > GRENZE) return negativ ? negation80(ERW80_UNENDLICH) : ERW80_UNENDLICH;
  if (s < -GRENZE) return {0, static_cast<std::uint16_t>(negativ ? 0x8000 : 0)};
  const Entpackt z = entpacken(v);
  Gross q;
  if (s >= 0) {
    // m * 5^s * 2^(e - 63 + s): the leading 128 bits and whether anything below is nonzero.
    setzen(q, z.m);
    mal_fuenf_hoch(q, s);
    const int64_t weg = std::max(0, bitlaenge(q) - 128);
    const bool rest = schieben_rechts(q, weg);
    const u128 sig = (static_cast<u128>(q.n > 1 ? q.w[1] : 0) << 64) | q.w[0];
    return erw80_runden(negativ, z.e - 63 + s + weg, sig, rest);
  }
  // m * 2^(e - 63 + s) / 5^-s: a quotient of at least 67 bits and its remainder.
  Gross zaehler, nenner;
  setzen(nenner, 1);
  mal_fuenf_hoch(nenner, -s);
  const int64_t t = bitlaenge(nenner) + 3;
  setzen(zaehler, z.m);
  schieben_links(zaehler, t);
  const bool rest = gross_teilen(zaehler, nenner, q);
  const u128 sig = (static_cast<u128>(q.n > 1 ? q.w[1] : 0) << 64) | q.w[0];
  return erw80_runden(negativ, z.e - 63 + s - t, sig, rest);
}

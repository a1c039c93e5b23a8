#include "fenster/mitnahme/zlib_strom.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr std::size_t FENSTER = 32768;
constexpr std::size_t MINDESTLAENGE = 3;
constexpr std::size_t HOECHSTLAENGE = 258;
constexpr int HASHBITS = 15;
// The search as zlib's strongest level makes it: up to 4096 earlier positions
// per hash, a quarter of them once the match in hand has 32 bytes, none more
// once one of 258 is found; a match is held back one byte (lazy matching)
// unless it is that long already.
constexpr int KETTENTIEFE = 4096;
constexpr std::size_t GUTE_LAENGE = 32;
// A match of 3 bytes farther back than this costs more than three literals.
constexpr std::size_t WEITESTE_DREIERLAENGE = 4096;
// The symbols of one block; each block gets the Huffman codes of its own
// symbols.
constexpr std::size_t BLOCKSYMBOLE = 16384;

constexpr int LITERALCODES = 286;
constexpr int DISTANZCODES = 30;
constexpr int LAENGENCODES = 19;
constexpr int LANGSTER_CODE = 15;
constexpr int LANGSTER_LAENGENCODE = 7;
constexpr unsigned BLOCKENDE = 256;

// Base values and extra bits of the length codes 257..285 and the distance
// codes 0..29.
constexpr std::array<std::uint16_t, 29> LAENGENBASIS{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                     15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                     67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> LAENGENEXTRA{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> DISTANZBASIS{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> DISTANZEXTRA{0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                    4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                    9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block lists the lengths of the code-length code.
constexpr std::array<std::uint8_t, LAENGENCODES> LAENGENCODE_REIHE{
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Writes bits with the lowest first, as deflate packs them into bytes.
class Bitschreiber {
 public:
  explicit Bitschreiber(std::vector<std::uint8_t>& ziel) : ziel_(ziel) {}

  void bits(std::uint32_t wert, int anzahl) {
    puffer_ |= static_cast<std::uint64_t>(wert) << belegt_;
    belegt_ += anzahl;
    while (belegt_ >= 8) {
      ziel_.push_back(static_cast<std::uint8_t>(puffer_));
      puffer_ >>= 8;
      belegt_ -= 8;
    }
  }

  void abschliessen() {
    if (belegt_ > 0) bits(0, 8 - belegt_);
  }

 private:
  std::vector<std::uint8_t>& ziel_;
  std::uint64_t puffer_ = 0;
  int belegt_ = 0;
};

// The index of the last base not above `wert`.
template <std::size_t n>
unsigned stufe(const std::array<std::uint16_t, n>& basis, std::size_t wert) {
  return static_cast<unsigned>(std::upper_bound(basis.begin(), basis.end(), wert) - basis.begin()) -
         1;
}

// One symbol of the stream: a literal byte (distanz 0) or a match.
struct Symbol {
  std::uint16_t laenge_oder_byte;
  std::uint16_t distanz;
};

// A Huffman code: per symbol its length in bits (0: not used) and its bits in
// the order they go out, the first bit (the highest of the code) lowest.
struct Code {
  std::vector<std::uint8_t> laengen;
  std::vector<std::uint16_t> bits;

  void schreiben(Bitschreiber& aus, unsigned symbol) const {
    aus.bits(bits[symbol], laengen[symbol]);
  }
};

// The canonical codes of deflate for the given lengths (RFC 1951, 3.2.2).
Code kanonisch(std::vector<std::uint8_t> laengen) {
  std::array<std::uint16_t, LANGSTER_CODE + 2> anzahl{};
  for (std::uint8_t l : laengen) ++anzahl[l];
  anzahl[0] = 0;
  std::array<std::uint16_t, LANGSTER_CODE + 2> naechster{};
  std::uint16_t code = 0;
  for (int l = 1; l <= LANGSTER_CODE; ++l) {
    code = static_cast<std::uint16_t>((code + anzahl[l - 1]) << 1);
    naechster[l] = code;
  }
  Code c{std::move(laengen), {}};
  c.bits.assign(c.laengen.size(), 0);
  for (std::size_t s = 0; s < c.laengen.size(); ++s) {
    const int l = c.laengen[s];
    if (l == 0) continue;
    const std::uint16_t wert = naechster[l]++;
    std::uint16_t umgekehrt = 0;
    for (int i = 0; i < l; ++i)
      umgekehrt |= static_cast<std::uint16_t>(((wert >> i) & 1u) << (l - 1 - i));
    c.bits[s] = umgekehrt;
  }
  return c;
}

// The code lengths of a Huffman code for the frequencies, none longer than
// `grenze`. Symbols of frequency 0 get no code. The tree is built from the
// symbols sorted by frequency and number, so the lengths depend on nothing
// but the frequencies. Codes beyond the limit are shortened as zlib's
// relatives do: the lengths are counted, those above the limit counted at it,
// and codes moved down a level until the code is complete again; then the
// rarest symbols take the longest codes.
std::vector<std::uint8_t> huffman_laengen(const std::vector<std::uint32_t>& haeufigkeit,
                                          int grenze) {
  std::vector<int> symbole;
  for (std::size_t s = 0; s < haeufigkeit.size(); ++s)
    if (haeufigkeit[s] > 0) symbole.push_back(static_cast<int>(s));
  std::stable_sort(symbole.begin(), symbole.end(),
                   [&](int a, int b) { return haeufigkeit[a] < haeufigkeit[b]; });
  std::vector<std::uint8_t> laengen(haeufigkeit.size(), 0);
  const std::size_t n = symbole.size();
  if (n == 0) return laengen;
  if (n == 1) {
    laengen[symbole[0]] = 1;
    return laengen;
  }
  // Two queues: the leaves in order, and the inner nodes in the order they
  // are made, which is also by weight. A tie takes the leaf first.
  std::vector<std::uint64_t> gewicht(2 * n - 1);
  std::vector<std::size_t> eltern(2 * n - 1, 0);
  for (std::size_t i = 0; i < n; ++i) gewicht[i] = haeufigkeit[symbole[i]];
  std::size_t blatt = 0, innen = n, neu = n;
  const auto kleinster = [&] {
    if (blatt < n && (innen == neu || gewicht[blatt] <= gewicht[innen])) return blatt++;
    return innen++;
  };
  for (; neu < 2 * n - 1; ++neu) {
    const std::size_t a = kleinster();
    const std::size_t b = kleinster();
    gewicht[neu] = gewicht[a] + gewicht[b];
    eltern[a] = eltern[b] = neu;
  }
  std::vector<int> tiefe(2 * n - 1, 0);
  for (std::size_t i = 2 * n - 2; i-- > 0;) tiefe[i] = tiefe[eltern[i]] + 1;
  std::array<int, 64> anzahl{};
  for (std::size_t i = 0; i < n; ++i) ++anzahl[std::min(tiefe[i], grenze)];
  std::uint32_t kraft = 0;
  for (int l = 1; l <= grenze; ++l) kraft += static_cast<std::uint32_t>(anzahl[l]) << (grenze - l);
  while (kraft > (1u << grenze)) {
    --anzahl[grenze];
    for (int l = grenze - 1; l > 0; --l) {
      if (anzahl[l] != 0) {
        --anzahl[l];
        anzahl[l + 1] += 2;
        break;
      }
    }
    --kraft;
  }
  // The leaves run from the rarest symbol up; the rarest take the longest codes.
  std::size_t i = 0;
  for (int l = grenze; l > 0; --l)
    for (int k = 0; k < anzahl[l]; ++k) laengen[symbole[i++]] = static_cast<std::uint8_t>(l);
  return laengen;
}

// The fixed codes of deflate.
const Code& feste_literale() {
  static const Code code = [] {
    std::vector<std::uint8_t> l(288, 8);
    std::fill(l.begin() + 144, l.begin() + 256, 9);
    std::fill(l.begin() + 256, l.begin() + 280, 7);
    return kanonisch(std::move(l));
  }();
  return code;
}

const Code& feste_distanzen() {
  static const Code code = kanonisch(std::vector<std::uint8_t>(30, 5));
  return code;
}

// The code-length sequence of a dynamic block in the symbols of the
// code-length code: runs of a length 0 as 17 (3..10) and 18 (11..138), runs of
// another length as the length and 16 (3..6 repeats of it). `extra` holds the
// bits after 16, 17 and 18.
struct Laengenfolge {
  std::vector<std::uint8_t> symbole;
  std::vector<std::uint8_t> extra;
};

Laengenfolge laengen_lauflaengen(const std::vector<std::uint8_t>& laengen) {
  Laengenfolge f;
  const auto neu = [&](int symbol, int zusatz) {
    f.symbole.push_back(static_cast<std::uint8_t>(symbol));
    f.extra.push_back(static_cast<std::uint8_t>(zusatz));
  };
  for (std::size_t i = 0; i < laengen.size();) {
    const std::uint8_t l = laengen[i];
    std::size_t lauf = 1;
    while (i + lauf < laengen.size() && laengen[i + lauf] == l) ++lauf;
    i += lauf;
    if (l == 0) {
      for (; lauf >= 11; lauf -= std::min<std::size_t>(lauf, 138))
        neu(18, static_cast<int>(std::min<std::size_t>(lauf, 138) - 11));
      if (lauf >= 3) {
        neu(17, static_cast<int>(lauf - 3));
        lauf = 0;
      }
      for (; lauf > 0; --lauf) neu(0, 0);
      continue;
    }
    neu(l, 0);
    --lauf;
    for (; lauf >= 3; lauf -= std::min<std::size_t>(lauf, 6))
      neu(16, static_cast<int>(std::min<std::size_t>(lauf, 6) - 3));
    for (; lauf > 0; --lauf) neu(l, 0);
  }
  return f;
}

constexpr std::array<int, 19> LAENGENCODE_EXTRABITS{0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                    0, 0, 0, 0, 0, 0, 2, 3, 7};

// One block's symbols with the codes chosen for them.
class Block {
 public:
  explicit Block(const std::vector<Symbol>& symbole) : symbole_(symbole) {
    std::vector<std::uint32_t> lit(LITERALCODES, 0), dist(DISTANZCODES, 0);
    for (const Symbol& s : symbole_) {
      if (s.distanz == 0) {
        ++lit[s.laenge_oder_byte];
      } else {
        ++lit[257 + stufe(LAENGENBASIS, s.laenge_oder_byte)];
        ++dist[stufe(DISTANZBASIS, s.distanz)];
      }
    }
    lit[BLOCKENDE] = 1;
    // Every inflater takes a distance code of two symbols or more; one unused
    // symbol more costs a bit in the header at most.
    for (std::size_t s = 0;
         std::count_if(dist.begin(), dist.end(), [](auto h) { return h > 0; }) < 2; ++s)
      if (dist[s] == 0) dist[s] = 1;
    literale_ = kanonisch(huffman_laengen(lit, LANGSTER_CODE));
    distanzen_ = kanonisch(huffman_laengen(dist, LANGSTER_CODE));
    hlit_ = LITERALCODES;
    while (literale_.laengen[hlit_ - 1] == 0) --hlit_;
    hdist_ = DISTANZCODES;
    while (distanzen_.laengen[hdist_ - 1] == 0) --hdist_;
    std::vector<std::uint8_t> alle(literale_.laengen.begin(), literale_.laengen.begin() + hlit_);
    alle.insert(alle.end(), distanzen_.laengen.begin(), distanzen_.laengen.begin() + hdist_);
    folge_ = laengen_lauflaengen(alle);
    std::vector<std::uint32_t> h(LAENGENCODES, 0);
    for (std::uint8_t s : folge_.symbole) ++h[s];
    laengencode_ = kanonisch(huffman_laengen(h, LANGSTER_LAENGENCODE));
    hclen_ = LAENGENCODES;
    while (laengencode_.laengen[LAENGENCODE_REIHE[hclen_ - 1]] == 0) --hclen_;
  }

  // The bits of the block with its own codes and with the fixed ones.
  std::uint64_t dynamisch_bits() const {
    std::uint64_t bits = 3 + 5 + 5 + 4 + 3 * static_cast<std::uint64_t>(hclen_);
    for (std::size_t i = 0; i < folge_.symbole.size(); ++i)
      bits += laengencode_.laengen[folge_.symbole[i]] + LAENGENCODE_EXTRABITS[folge_.symbole[i]];
    return bits + daten_bits(literale_, distanzen_);
  }
  std::uint64_t fest_bits() const { return 3 + daten_bits(feste_literale(), feste_distanzen()); }

  void schreiben(Bitschreiber& aus, bool letzter) const {
    aus.bits(letzter ? 1 : 0, 1);
    if (fest_bits() <= dynamisch_bits()) {
      aus.bits(1, 2);
      daten_schreiben(aus, feste_literale(), feste_distanzen());
      return;
    }
    aus.bits(2, 2);
    aus.bits(static_cast<std::uint32_t>(hlit_ - 257), 5);
    aus.bits(static_cast<std::uint32_t>(hdist_ - 1), 5);
    aus.bits(static_cast<std::uint32_t>(hclen_ - 4), 4);
    for (int i = 0; i < hclen_; ++i) aus.bits(laengencode_.laengen[LAENGENCODE_REIHE[i]], 3);
    for (std::size_t i = 0; i < folge_.symbole.size(); ++i) {
      const std::uint8_t s = folge_.symbole[i];
      laengencode_.schreiben(aus, s);
      aus.bits(folge_.extra[i], LAENGENCODE_EXTRABITS[s]);
    }
    daten_schreiben(aus, literale_, distanzen_);
  }

 private:
  std::uint64_t daten_bits(const Code& lit, const Code& dist) const {
    std::uint64_t bits = lit.laengen[BLOCKENDE];
    for (const Symbol& s : symbole_) {
      if (s.distanz == 0) {
        bits += lit.laengen[s.laenge_oder_byte];
        continue;
      }
      const unsigned l = stufe(LAENGENBASIS, s.laenge_oder_byte);
      const unsigned d = stufe(DISTANZBASIS, s.distanz);
      bits += lit.laengen[257 + l] + LAENGENEXTRA[l] + dist.laengen[d] + DISTANZEXTRA[d];
    }
    return bits;
  }

  void daten_schreiben(Bitschreiber& aus, const Code& lit, const Code& dist) const {
    for (const Symbol& s : symbole_) {
      if (s.distanz == 0) {
        lit.schreiben(aus, s.laenge_oder_byte);
        continue;
      }
      const unsigned l = stufe(LAENGENBASIS, s.laenge_oder_byte);
      lit.schreiben(aus, 257 + l);
      aus.bits(static_cast<std::uint32_t>(s.laenge_oder_byte - LAENGENBASIS[l]), LAENGENEXTRA[l]);
      const unsigned d = stufe(DISTANZBASIS, s.distanz);
      dist.schreiben(aus, d);
      aus.bits(static_cast<std::uint32_t>(s.distanz - DISTANZBASIS[d]), DISTANZEXTRA[d]);
    }
    lit.schreiben(aus, BLOCKENDE);
  }

  const std::vector<Symbol>& symbole_;
  Code literale_;
  Code distanzen_;
  Code laengencode_;
  Laengenfolge folge_;
  int hlit_ = 0;
  int hdist_ = 0;
  int hclen_ = 0;
};

std::uint32_t hash3(const std::uint8_t* p) {
  const std::uint32_t h = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  return (h * 2654435761u) >> (32 - HASHBITS);
}

// Hash chains over the positions seen so far: kopf holds the latest position
// (plus one) of each hash, vorgaenger the one before it of the same hash,
// kept for the last 32 KiB only, as no match reaches farther. Positions are 32
// bits wide; zlib_komprimieren takes no more than 4 GiB - 2 bytes.
class Suche {
 public:
  explicit Suche(std::span<const std::uint8_t> daten)
      : daten_(daten), kopf_(std::size_t{1} << HASHBITS, 0), vorgaenger_(FENSTER, 0) {}

  void merken(std::size_t pos) {
    if (pos + MINDESTLAENGE > daten_.size()) return;
    const std::uint32_t h = hash3(&daten_[pos]);
    vorgaenger_[pos % FENSTER] = kopf_[h];
    kopf_[h] = static_cast<std::uint32_t>(pos + 1);
  }

  // The longest earlier match at pos, the nearest of equal ones: {length,
  // distance}, length 0 if none. `bisher` is the length of the match in hand.
  std::pair<std::size_t, std::size_t> laengster(std::size_t pos, std::size_t bisher) const {
    std::pair<std::size_t, std::size_t> bester{0, 0};
    if (pos + MINDESTLAENGE > daten_.size()) return bester;
    const std::size_t grenze = std::min(HOECHSTLAENGE, daten_.size() - pos);
    std::size_t kandidat = kopf_[hash3(&daten_[pos])];
    const int tiefe_grenze = bisher >= GUTE_LAENGE ? KETTENTIEFE / 4 : KETTENTIEFE;
    for (int tiefe = 0; kandidat != 0 && tiefe < tiefe_grenze; ++tiefe) {
      const std::size_t frueher = kandidat - 1;
      if (pos - frueher > FENSTER) break;
      if (daten_[frueher + bester.first] == daten_[pos + bester.first] || bester.first == 0) {
        std::size_t l = 0;
        while (l < grenze && daten_[frueher + l] == daten_[pos + l]) ++l;
        if (l > bester.first) bester = {l, pos - frueher};
        if (l == grenze) break;
      }
      kandidat = vorgaenger_[frueher % FENSTER];
    }
    if (bester.first < MINDESTLAENGE ||
        (bester.first == MINDESTLAENGE && bester.second > WEITESTE_DREIERLAENGE))
      bester.first = 0;
    return bester;
  }

 private:
  std::span<const std::uint8_t> daten_;
  std::vector<std::uint32_t> kopf_;
  std::vector<std::uint32_t> vorgaenger_;
};

// The bytes as literals and matches. A match found at one byte is held back
// while the match at the next byte is longer: then the byte goes out as a
// literal and the longer match is held instead.
template <typename Ausgabe>
void zerlegen(std::span<const std::uint8_t> daten, Ausgabe&& ausgabe) {
  Suche suche(daten);
  std::pair<std::size_t, std::size_t> gehalten{0, 0};  // the match at pos - 1
  std::size_t pos = 0;
  while (pos < daten.size()) {
    const auto jetzt = suche.laengster(pos, gehalten.first);
    suche.merken(pos);
    if (gehalten.first != 0 && jetzt.first <= gehalten.first) {
      ausgabe(Symbol{static_cast<std::uint16_t>(gehalten.first),
                     static_cast<std::uint16_t>(gehalten.second)});
      const std::size_t ende = pos - 1 + gehalten.first;
      for (++pos; pos < ende; ++pos) suche.merken(pos);
      gehalten = {0, 0};
      continue;
    }
    if (gehalten.first != 0) ausgabe(Symbol{daten[pos - 1], 0});
    if (jetzt.first == HOECHSTLAENGE) {
      ausgabe(Symbol{static_cast<std::uint16_t>(jetzt.first),
                     static_cast<std::uint16_t>(jetzt.second)});
      const std::size_t ende = pos + jetzt.first;
      for (++pos; pos < ende; ++pos) suche.merken(pos);
      gehalten = {0, 0};
      continue;
    }
    if (jetzt.first == 0) ausgabe(Symbol{daten[pos], 0});
    gehalten = jetzt;
    ++pos;
  }
  if (gehalten.first != 0)
    ausgabe(Symbol{static_cast<std::uint16_t>(gehalten.first),
                   static_cast<std::uint16_t>(gehalten.second)});
}

}  // namespace

std::uint32_t adler32(std::span<const std::uint8_t> daten) {
  constexpr std::uint32_t MOD = 65521;
  std::uint32_t a = 1, b = 0;
  for (std::uint8_t byte : daten) {
    a = (a + byte) % MOD;
    b = (b + a) % MOD;
  }
  return (b << 16) | a;
}

std::vector<std::uint8_t> zlib_komprimieren(std::span<const std::uint8_t> daten) {
  if (daten.size() > 0xFFFFFFFEu) throw std::length_error("zlib_komprimieren: über 4 GiB");
  // CMF 0x78: deflate with a 32 KiB window; FLG 0xDA: the strongest level
  // (2 bits), and CMF*256 + FLG a multiple of 31.
  std::vector<std::uint8_t> strom{0x78, 0xDA};
  Bitschreiber aus(strom);
  std::vector<Symbol> symbole;
  symbole.reserve(BLOCKSYMBOLE);
  zerlegen(daten, [&](Symbol s) {
    symbole.push_back(s);
    if (symbole.size() < BLOCKSYMBOLE) return;
    Block(symbole).schreiben(aus, false);
    symbole.clear();
  });
  Block(symbole).schreiben(aus, true);
  aus.abschliessen();
  const std::uint32_t pruefsumme = adler32(daten);
  for (int verschiebung = 24; verschiebung >= 0; verschiebung -= 8)
    strom.push_back(static_cast<std::uint8_t>(pruefsumme >> verschiebung));
  return strom;
}

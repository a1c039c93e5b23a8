#include "fenster/mitnahme/zlib_strom.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace {

constexpr std::size_t FENSTER = 32768;
constexpr std::size_t MINDESTLAENGE = 3;
constexpr std::size_t HOECHSTLAENGE = 258;
constexpr int KETTENTIEFE = 24;
constexpr int HASHBITS = 15;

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

  // A Huffman code goes out with its first bit (the highest) first.
  void code(std::uint32_t code, int laenge) {
    std::uint32_t umgekehrt = 0;
    for (int i = 0; i < laenge; ++i) umgekehrt |= ((code >> i) & 1u) << (laenge - 1 - i);
    bits(umgekehrt, laenge);
  }

  void abschliessen() {
    if (belegt_ > 0) bits(0, 8 - belegt_);
  }

 private:
  std::vector<std::uint8_t>& ziel_;
  std::uint64_t puffer_ = 0;
  int belegt_ = 0;
};

// The fixed literal/length code of deflate.
void symbol(Bitschreiber& aus, unsigned s) {
  if (s < 144)
    aus.code(0x30 + s, 8);
  else if (s < 256)
    aus.code(0x190 + (s - 144), 9);
  else if (s < 280)
    aus.code(s - 256, 7);
  else
    aus.code(0xC0 + (s - 280), 8);
}

// The index of the last base not above `wert`.
template <std::size_t n>
std::size_t stufe(const std::array<std::uint16_t, n>& basis, std::size_t wert) {
  return static_cast<std::size_t>(std::upper_bound(basis.begin(), basis.end(), wert) -
                                  basis.begin()) -
         1;
}

void treffer(Bitschreiber& aus, std::size_t laenge, std::size_t distanz) {
  const std::size_t l = stufe(LAENGENBASIS, laenge);
  symbol(aus, static_cast<unsigned>(257 + l));
  aus.bits(static_cast<std::uint32_t>(laenge - LAENGENBASIS[l]), LAENGENEXTRA[l]);
  const std::size_t d = stufe(DISTANZBASIS, distanz);
  aus.code(static_cast<std::uint32_t>(d), 5);
  aus.bits(static_cast<std::uint32_t>(distanz - DISTANZBASIS[d]), DISTANZEXTRA[d]);
}

std::uint32_t hash3(const std::uint8_t* p) {
  const std::uint32_t h = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
  return (h * 2654435761u) >> (32 - HASHBITS);
}

// Hash chains over the positions seen so far: kopf holds the latest position
// (plus one) of each hash, vorgaenger the one before it of the same hash.
// Positions are 32 bits wide, which halves the chains' memory on 64-bit
// machines; zlib_komprimieren takes no more than 4 GiB - 2 bytes.
class Suche {
 public:
  explicit Suche(std::span<const std::uint8_t> daten)
      : daten_(daten), kopf_(std::size_t{1} << HASHBITS, 0), vorgaenger_(daten.size(), 0) {}

  void merken(std::size_t pos) {
    if (pos + MINDESTLAENGE > daten_.size()) return;
    const std::uint32_t h = hash3(&daten_[pos]);
    vorgaenger_[pos] = kopf_[h];
    kopf_[h] = static_cast<std::uint32_t>(pos + 1);
  }

  // The longest earlier match at pos: {length, distance}, length 0 if none.
  std::pair<std::size_t, std::size_t> laengster(std::size_t pos) const {
    std::pair<std::size_t, std::size_t> bester{0, 0};
    if (pos + MINDESTLAENGE > daten_.size()) return bester;
    const std::size_t grenze = std::min(HOECHSTLAENGE, daten_.size() - pos);
    std::size_t kandidat = kopf_[hash3(&daten_[pos])];
    for (int tiefe = 0; kandidat != 0 && tiefe < KETTENTIEFE; ++tiefe) {
      const std::size_t frueher = kandidat - 1;
      if (pos - frueher > FENSTER) break;
      std::size_t l = 0;
      while (l < grenze && daten_[frueher + l] == daten_[pos + l]) ++l;
      if (l > bester.first) bester = {l, pos - frueher};
      if (l == grenze) break;
      kandidat = vorgaenger_[frueher];
    }
    if (bester.first < MINDESTLAENGE) bester.first = 0;
    return bester;
  }

 private:
  std::span<const std::uint8_t> daten_;
  std::vector<std::uint32_t> kopf_;
  std::vector<std::uint32_t> vorgaenger_;
};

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
  // CMF 0x78: deflate with a 32 KiB window; FLG 0x01 makes CMF*256 + FLG a
  // multiple of 31.
  std::vector<std::uint8_t> strom{0x78, 0x01};
  Bitschreiber aus(strom);
  aus.bits(1, 1);  // the last block
  aus.bits(1, 2);  // fixed Huffman codes
  Suche suche(daten);
  std::size_t pos = 0;
  while (pos < daten.size()) {
    const auto [laenge, distanz] = suche.laengster(pos);
    if (laenge == 0) {
      symbol(aus, daten[pos]);
      suche.merken(pos++);
      continue;
    }
    treffer(aus, laenge, distanz);
    for (std::size_t i = 0; i < laenge; ++i) suche.merken(pos++);
  }
  symbol(aus, 256);
  aus.abschliessen();
  const std::uint32_t pruefsumme = adler32(daten);
  for (int verschiebung = 24; verschiebung >= 0; verschiebung -= 8)
    strom.push_back(static_cast<std::uint8_t>(pruefsumme >> verschiebung));
  return strom;
}

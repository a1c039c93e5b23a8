#include "fenster/mitnahme/zlib_strom.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "python_lauf.h"

namespace {

TEST(ZlibStrom, Adler32DesBekanntenBeispiels) {
  const std::string_view text = "Wikipedia";
  EXPECT_EQ(adler32({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}),
            0x11E60398u);
  EXPECT_EQ(adler32({}), 1u);
}

// Patterns at the edges of the compressor, inflated by Python's zlib: nothing,
// one byte, a run far longer than one match, noise without matches, repeats
// just inside, exactly at and just beyond the 32 KiB window, and several
// blocks of a four-letter alphabet, each with codes of its own.
TEST(ZlibStrom, PythonEntpacktJedesMuster) {
  if (!python_vorhanden()) GTEST_SKIP() << "python3 fehlt";
  std::mt19937 zufall(20261216);
  const auto rauschen = [&](std::size_t n) {
    std::vector<std::uint8_t> b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(zufall());
    return b;
  };
  const auto vier_zeichen = [&](std::size_t n) {
    std::vector<std::uint8_t> b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>("ACGT"[zufall() % 4]);
    return b;
  };
  const auto periodisch = [&](std::size_t n, std::size_t periode) {
    std::vector<std::uint8_t> b = rauschen(periode);
    b.resize(n);
    for (std::size_t i = periode; i < n; ++i) b[i] = b[i - periode];
    return b;
  };
  const std::vector<std::vector<std::uint8_t>> muster{
      {},
      {42},
      std::vector<std::uint8_t>(100000, 0),
      rauschen(70000),
      periodisch(120000, 32767),
      periodisch(120000, 32768),
      periodisch(120000, 32769),
      periodisch(5000, 3),
      vier_zeichen(50000),
  };
  std::string argumente;
  std::vector<std::filesystem::path> dateien;
  for (std::size_t i = 0; i < muster.size(); ++i) {
    const auto strom = zlib_komprimieren(muster[i]);
    for (const auto* bytes : {&strom, &muster[i]}) {
      dateien.push_back(temporaere_datei("muster", dateien.size()));
      datei_schreiben(dateien.back(),
                      {reinterpret_cast<const char*>(bytes->data()), bytes->size()});
      argumente.append(" ").append(dateien.back().string());
    }
  }
  std::string erwartet;
  for (std::size_t i = 0; i < muster.size(); ++i) erwartet += "gleich\n";
  EXPECT_EQ(python_ausgabe("zlib_lesen.py", argumente), erwartet);
  for (const auto& datei : dateien) std::filesystem::remove(datei);
}

// Matches shrink a repeated pattern; the codes made for each block write
// noise at close to 8 bits a byte and random bytes of a four-letter alphabet
// at under 3 (the fixed codes would take 8 to 9 bits a byte for either).
TEST(ZlibStrom, WiederholungUndHaeufigkeitSchrumpfen) {
  const std::vector<std::uint8_t> lauf(100000, 0);
  EXPECT_LT(zlib_komprimieren(lauf).size(), 1000u);
  std::mt19937 zufall(1);
  std::vector<std::uint8_t> rauschen(10000);
  for (auto& x : rauschen) x = static_cast<std::uint8_t>(zufall());
  EXPECT_LE(zlib_komprimieren(rauschen).size(), rauschen.size() + rauschen.size() / 100);
  std::vector<std::uint8_t> basen(40000);
  for (auto& x : basen) x = static_cast<std::uint8_t>("ACGT"[zufall() % 4]);
  EXPECT_LE(zlib_komprimieren(basen).size(), basen.size() / 3);
}

}  // namespace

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
// one byte, a run far longer than one match, noise without matches, and
// repeats just inside, exactly at and just beyond the 32 KiB window.
TEST(ZlibStrom, PythonEntpacktJedesMuster) {
  if (!python_vorhanden()) GTEST_SKIP() << "python3 fehlt";
  std::mt19937 zufall(20261216);
  const auto rauschen = [&](std::size_t n) {
    std::vector<std::uint8_t> b(n);
    for (auto& x : b) x = static_cast<std::uint8_t>(zufall());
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

// Matches shrink a repeated pattern; noise grows by at most the bit it costs
// to write a byte above 143 with the fixed code.
TEST(ZlibStrom, WiederholungSchrumpft) {
  const std::vector<std::uint8_t> lauf(100000, 0);
  EXPECT_LT(zlib_komprimieren(lauf).size(), 1000u);
  std::vector<std::uint8_t> rauschen(10000);
  std::mt19937 zufall(1);
  for (auto& x : rauschen) x = static_cast<std::uint8_t>(zufall());
  EXPECT_LE(zlib_komprimieren(rauschen).size(), rauschen.size() * 9 / 8 + 2 + 4 + 2);
}

}  // namespace

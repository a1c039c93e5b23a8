#include "fenster/mitnahme/png.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bildfolge.h"
#include "fenster/mitnahme/zlib_strom.h"
#include "fenster/raster/rasterleinwand.h"
#include "python_lauf.h"

namespace {

std::span<const std::uint8_t> bytes_von(std::string_view s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string_view als_text(const std::vector<std::uint8_t>& b) {
  return {reinterpret_cast<const char*>(b.data()), b.size()};
}

// The check values every CRC-32 and Adler-32 implementation is measured by.
TEST(Png, PruefsummenDerBekanntenBeispiele) {
  EXPECT_EQ(crc32(bytes_von("123456789")), 0xCBF43926u);
  EXPECT_EQ(crc32(bytes_von("")), 0u);
  EXPECT_EQ(adler32(bytes_von("Wikipedia")), 0x11E60398u);
  EXPECT_EQ(adler32(bytes_von("")), 1u);
}

// The window's picture, drawn by the rasteriser: Python's zlib inflates the
// PNG, every chunk's CRC holds, and the pixels are the canvas's.
TEST(Png, BildDesFenstersGleichDerLeinwand) {
  if (!python_vorhanden()) GTEST_SKIP() << "python3 fehlt";
  Rasterleinwand leinwand;
  bildfolge_zeichnen(leinwand, parametersaetze(0).front(), false, [](Bild, bool) {});
  const Pixelpuffer& puffer = leinwand.puffer();
  const std::string verweis = "#EA0=40&E_c=1e-6&UA=3&fg=1";
  const std::vector<std::uint8_t> png =
      bild_png(puffer.breite(), puffer.hoehe(), {puffer.bytes(), puffer.byteanzahl()}, verweis);

  const auto png_datei = temporaere_datei("bild.png");
  const auto roh_datei = temporaere_datei("bild.rgbx");
  datei_schreiben(png_datei, als_text(png));
  datei_schreiben(roh_datei, {reinterpret_cast<const char*>(puffer.bytes()), puffer.byteanzahl()});
  const std::string ausgabe =
      python_ausgabe("png_lesen.py", png_datei.string() + " " + roh_datei.string());
  std::filesystem::remove(png_datei);
  std::filesystem::remove(roh_datei);

  const std::string erwartet =
      "IHDR 1024 740 8 2 0 0 0\n"
      "tEXt Software oberwelle\n"
      "tEXt oberwelle " +
      verweis +
      "\n"
      "IEND 0 am Ende\n"
      "filter 0\n"
      "pixel gleich\n";
  EXPECT_EQ(ausgabe.substr(0, ausgabe.find("komprimiert")), erwartet) << ausgabe;
  // A picture of large flat areas must shrink well below its raw size.
  EXPECT_LT(png.size(), puffer.byteanzahl() / 10) << ausgabe;
}

// Patterns that reach the edges of the compressor: nothing, a single byte,
// runs longer than one match, noise without matches, repeats exactly at and
// just beyond the 32 KiB window; and a text beyond ASCII in an iTXt chunk.
TEST(Png, KleineBilderUndGrenzenDerKompression) {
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
  // Pixel counts as breite x hoehe, the fourth byte of each pixel 255 as in
  // the rasteriser's buffer; the others come from the pattern.
  const struct {
    const char* name;
    int breite, hoehe;
    std::vector<std::uint8_t> muster;
  } faelle[] = {
      {"ein Pixel", 1, 1, {7, 8, 9}},
      {"eine Farbe", 300, 200, std::vector<std::uint8_t>(3, 200)},
      {"Rauschen", 150, 170, rauschen(150 * 170 * 3)},
      {"Periode 32768", 400, 100, periodisch(400 * 100 * 3, 32768)},
      {"Periode 32769", 400, 100, periodisch(400 * 100 * 3, 32769)},
      {"Periode 32760", 400, 100, periodisch(400 * 100 * 3, 32760)},
  };
  const auto png_datei = temporaere_datei("klein.png");
  const auto roh_datei = temporaere_datei("klein.rgbx");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    std::vector<std::uint8_t> rgbx;
    for (int i = 0; i < f.breite * f.hoehe; ++i) {
      for (int k = 0; k < 3; ++k) rgbx.push_back(f.muster[(3 * i + k) % f.muster.size()]);
      rgbx.push_back(255);
    }
    const auto png =
        png_kodieren(f.breite, f.hoehe, rgbx, {{"Beschreibung", "Spannung Ü, Phase φ"}});
    datei_schreiben(png_datei, als_text(png));
    datei_schreiben(roh_datei, {reinterpret_cast<const char*>(rgbx.data()), rgbx.size()});
    const std::string ausgabe =
        python_ausgabe("png_lesen.py", png_datei.string() + " " + roh_datei.string());
    EXPECT_EQ(ausgabe.substr(0, ausgabe.find("komprimiert")),
              "IHDR " + std::to_string(f.breite) + " " + std::to_string(f.hoehe) +
                  " 8 2 0 0 0\niTXt Beschreibung 0 0 Spannung Ü, Phase φ\nIEND 0 am Ende\n"
                  "filter 0\npixel gleich\n");
  }
  std::filesystem::remove(png_datei);
  std::filesystem::remove(roh_datei);
}

TEST(Png, UnzulaessigeAngabenWerdenAbgewiesen) {
  const std::vector<std::uint8_t> pixel(2 * 3 * 4, 255);
  EXPECT_NO_THROW(png_kodieren(2, 3, pixel, {{std::string(79, 'k'), "t"}}));
  const struct {
    int breite, hoehe;
    PngText text;
  } faelle[] = {
      {3, 3, {"k", "t"}},
      {0, 0, {"k", "t"}},
      {-2, -3, {"k", "t"}},
      {2, 3, {"", "t"}},
      {2, 3, {std::string(80, 'k'), "t"}},
      {2, 3, {" k", "t"}},
      {2, 3, {"Schlüssel", "t"}},
      {2, 3, {"k", std::string("a\0b", 3)}},
  };
  for (const auto& f : faelle)
    EXPECT_THROW(png_kodieren(f.breite, f.hoehe, pixel, {f.text}), std::invalid_argument)
        << f.breite << " " << f.text.schluessel;
}

}  // namespace

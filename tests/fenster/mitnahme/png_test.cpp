#include "fenster/mitnahme/png.h"

#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bildfolge.h"
#include "fenster/raster/rasterleinwand.h"
#include "python_lauf.h"

namespace {

std::string_view als_text(const std::uint8_t* bytes, std::size_t anzahl) {
  return {reinterpret_cast<const char*>(bytes), anzahl};
}

// Writes each PNG with its RGBX pixels and lets the independent reader check
// them all in one run; its findings after each "== file" line, without the
// line on the compression.
std::vector<std::string> python_befunde(
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string_view>>& bilder) {
  std::string argumente;
  std::vector<std::filesystem::path> dateien;
  for (std::size_t i = 0; i < bilder.size(); ++i) {
    dateien.push_back(temporaere_datei("bild.png", i));
    datei_schreiben(dateien.back(), als_text(bilder[i].first.data(), bilder[i].first.size()));
    argumente.append(" ").append(dateien.back().string());
    dateien.push_back(temporaere_datei("bild.rgbx", i));
    datei_schreiben(dateien.back(), bilder[i].second);
    argumente.append(" ").append(dateien.back().string());
  }
  std::istringstream ausgabe(python_ausgabe("png_lesen.py", argumente));
  for (const auto& datei : dateien) std::filesystem::remove(datei);
  std::vector<std::string> befunde;
  std::string zeile;
  while (std::getline(ausgabe, zeile)) {
    if (zeile.starts_with("== "))
      befunde.emplace_back();
    else if (!zeile.starts_with("komprimiert") && !befunde.empty())
      befunde.back() += zeile + "\n";
  }
  return befunde;
}

// The check value every CRC-32 implementation is measured by.
TEST(Png, Crc32DesBekanntenBeispiels) {
  const std::string_view text = "123456789";
  EXPECT_EQ(crc32({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}), 0xCBF43926u);
  EXPECT_EQ(crc32({}), 0u);
}

// The window's picture, drawn by the rasteriser: Python's zlib inflates the
// PNG, every chunk's CRC holds, and the pixels are the canvas's.
TEST(Png, BildDesFenstersGleichDerLeinwand) {
  if (!python_vorhanden()) GTEST_SKIP() << "python3 fehlt";
  Rasterleinwand leinwand;
  bildfolge_zeichnen(leinwand, parametersaetze(0).front(), false, [](Bild, bool) {});
  const Pixelpuffer& puffer = leinwand.puffer();
  const std::string verweis = "#EA0=40&E_c=1e-6&UA=3&fg=1";
  const auto png =
      bild_png(puffer.breite(), puffer.hoehe(), {puffer.bytes(), puffer.byteanzahl()}, verweis);
  EXPECT_EQ(python_befunde({{png, als_text(puffer.bytes(), puffer.byteanzahl())}}),
            std::vector<std::string>{"IHDR 1024 740 8 2 0 0 0\n"
                                     "tEXt Software oberwelle\n"
                                     "tEXt oberwelle " +
                                     verweis +
                                     "\n"
                                     "IEND 0 am Ende\n"
                                     "filter gültig\n"
                                     "pixel gleich\n"});
  // A picture of large flat areas shrinks far below its raw size.
  EXPECT_LT(png.size(), puffer.byteanzahl() / 10);
}

// The smallest picture, one colour, noise, a picture of gradients (which its
// rows' filters shrink, so the reader undoes them); and a text beyond ASCII,
// which goes into an iTXt chunk.
TEST(Png, KleineBilderMitInternationalemText) {
  if (!python_vorhanden()) GTEST_SKIP() << "python3 fehlt";
  std::mt19937 zufall(20261216);
  std::vector<std::uint8_t> rauschen(150 * 170 * 4);
  for (std::size_t i = 0; i < rauschen.size(); ++i)
    rauschen[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(zufall());
  std::vector<std::uint8_t> verlauf(256 * 64 * 4, 255);
  for (std::size_t i = 0; i < verlauf.size(); i += 4) {
    const std::size_t x = i / 4 % 256, y = i / 4 / 256;
    verlauf[i] = static_cast<std::uint8_t>(x);
    verlauf[i + 1] = static_cast<std::uint8_t>(x * y / 64);
    verlauf[i + 2] = static_cast<std::uint8_t>((x + 3 * y) ^ (y & 8));
  }
  const struct {
    int breite, hoehe;
    std::vector<std::uint8_t> rgbx;
  } faelle[] = {
      {1, 1, {7, 8, 9, 255}},
      {300, 200, std::vector<std::uint8_t>(300 * 200 * 4, 200)},
      {150, 170, rauschen},
      {256, 64, verlauf},
  };
  std::vector<std::pair<std::vector<std::uint8_t>, std::string_view>> bilder;
  std::vector<std::string> erwartet;
  for (const auto& f : faelle) {
    bilder.emplace_back(png_kodieren(f.breite, f.hoehe, f.rgbx, {{"Titel", "Spannung Ü, Phase φ"}}),
                        als_text(f.rgbx.data(), f.rgbx.size()));
    std::string befund = "IHDR ";
    befund.append(std::to_string(f.breite)).append(" ").append(std::to_string(f.hoehe));
    erwartet.push_back(
        befund.append(" 8 2 0 0 0\niTXt Titel 0 0 Spannung Ü, Phase φ\n"
                      "IEND 0 am Ende\nfilter gültig\npixel gleich\n"));
  }
  EXPECT_EQ(python_befunde(bilder), erwartet);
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

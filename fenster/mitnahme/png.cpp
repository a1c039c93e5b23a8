#include "fenster/mitnahme/png.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>

#include "fenster/mitnahme/zlib_strom.h"

namespace {

constexpr std::array<std::uint8_t, 8> SIGNATUR{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

std::array<std::uint32_t, 256> crc_tabelle() {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[n] = c;
  }
  return t;
}

void wort32(std::vector<std::uint8_t>& ziel, std::uint32_t wert) {
  for (int verschiebung = 24; verschiebung >= 0; verschiebung -= 8)
    ziel.push_back(static_cast<std::uint8_t>(wert >> verschiebung));
}

// Length, type, data and the CRC over type and data.
void chunk(std::vector<std::uint8_t>& png, std::string_view typ,
           std::span<const std::uint8_t> daten) {
  wort32(png, static_cast<std::uint32_t>(daten.size()));
  const std::size_t anfang = png.size();
  png.insert(png.end(), typ.begin(), typ.end());
  png.insert(png.end(), daten.begin(), daten.end());
  wort32(png, crc32(std::span(png).subspan(anfang)));
}

bool nur_ascii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

void text_chunk(std::vector<std::uint8_t>& png, const PngText& t) {
  const bool schluessel_gut = !t.schluessel.empty() && t.schluessel.size() <= 79 &&
                              std::all_of(t.schluessel.begin(), t.schluessel.end(),
                                          [](char c) { return c >= ' ' && c <= '~'; }) &&
                              t.schluessel.front() != ' ' && t.schluessel.back() != ' ';
  if (!schluessel_gut) throw std::invalid_argument("PNG-Schlüssel nicht zulässig: " + t.schluessel);
  if (t.text.find('\0') != std::string::npos)
    throw std::invalid_argument("PNG-Text mit NUL-Zeichen");
  std::vector<std::uint8_t> daten(t.schluessel.begin(), t.schluessel.end());
  daten.push_back(0);
  // iTXt: no compression, empty language tag and translated keyword.
  const bool international = !nur_ascii(t.text);
  if (international) daten.insert(daten.end(), {0, 0, 0, 0});
  daten.insert(daten.end(), t.text.begin(), t.text.end());
  chunk(png, international ? "iTXt" : "tEXt", daten);
}

// Each row starts with its filter type, 0 (none), followed by R, G, B of
// every pixel.
std::vector<std::uint8_t> zeilen(int breite, int hoehe, std::span<const std::uint8_t> rgbx) {
  std::vector<std::uint8_t> roh;
  roh.reserve(static_cast<std::size_t>(hoehe) * (1 + 3 * static_cast<std::size_t>(breite)));
  for (std::size_t y = 0; y < static_cast<std::size_t>(hoehe); ++y) {
    roh.push_back(0);
    const std::uint8_t* pixel = &rgbx[y * 4 * static_cast<std::size_t>(breite)];
    for (int x = 0; x < breite; ++x, pixel += 4) roh.insert(roh.end(), pixel, pixel + 3);
  }
  return roh;
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> daten) {
  static const std::array<std::uint32_t, 256> tabelle = crc_tabelle();
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::uint8_t byte : daten) c = tabelle[(c ^ byte) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

std::vector<std::uint8_t> png_kodieren(int breite, int hoehe, std::span<const std::uint8_t> rgbx,
                                       const std::vector<PngText>& texte) {
  if (breite <= 0 || hoehe <= 0 ||
      rgbx.size() != 4 * static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe))
    throw std::invalid_argument("PNG: Größe passt nicht zu den Pixeln");
  std::vector<std::uint8_t> png(SIGNATUR.begin(), SIGNATUR.end());
  std::vector<std::uint8_t> kopf;
  wort32(kopf, static_cast<std::uint32_t>(breite));
  wort32(kopf, static_cast<std::uint32_t>(hoehe));
  // 8 bits per sample, colour type 2 (RGB), deflate, adaptive filtering, no interlace.
  kopf.insert(kopf.end(), {8, 2, 0, 0, 0});
  chunk(png, "IHDR", kopf);
  for (const PngText& t : texte) text_chunk(png, t);
  chunk(png, "IDAT", zlib_komprimieren(zeilen(breite, hoehe, rgbx)));
  chunk(png, "IEND", {});
  return png;
}

std::vector<std::uint8_t> bild_png(int breite, int hoehe, std::span<const std::uint8_t> rgbx,
                                   const std::string& verweis) {
  return png_kodieren(breite, hoehe, rgbx, {{"Software", "oberwelle"}, {"oberwelle", verweis}});
}

#include "fenster/mitnahme/png.h"

#include <algorithm>
#include <array>
#include <cstdlib>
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

// The predictor of filter type 4 (Paeth) from the bytes left, above and
// above left.
int paeth(int links, int oben, int oben_links) {
  const int p = links + oben - oben_links;
  const int da = std::abs(p - links), db = std::abs(p - oben), dc = std::abs(p - oben_links);
  if (da <= db && da <= dc) return links;
  return db <= dc ? oben : oben_links;
}

// How the rows are filtered: all with type 0 (none), or each with the type
// whose bytes, read as signed, have the smallest sum of magnitudes.
enum class Filterwahl { keiner, je_zeile };

// Row y as R, G, B of every pixel.
void rgb_zeile(std::span<const std::uint8_t> rgbx, int breite, std::size_t y,
               std::vector<std::uint8_t>& zeile) {
  const std::uint8_t* pixel = &rgbx[y * 4 * static_cast<std::size_t>(breite)];
  for (std::size_t x = 0; x < static_cast<std::size_t>(breite); ++x)
    for (std::size_t k = 0; k < 3; ++k) zeile[3 * x + k] = pixel[4 * x + k];
}

// The five filtered forms of a row (the filter types 0 to 4) from the row
// and the one above it (zeros above the first); 3 bytes per pixel.
void filtern(const std::vector<std::uint8_t>& zeile, const std::vector<std::uint8_t>& oben,
             std::array<std::vector<std::uint8_t>, 5>& form) {
  for (std::size_t i = 0; i < zeile.size(); ++i) {
    const int a = i >= 3 ? zeile[i - 3] : 0;
    const int b = oben[i];
    const int c = i >= 3 ? oben[i - 3] : 0;
    const int x = zeile[i];
    form[0][i] = static_cast<std::uint8_t>(x);
    form[1][i] = static_cast<std::uint8_t>(x - a);
    form[2][i] = static_cast<std::uint8_t>(x - b);
    form[3][i] = static_cast<std::uint8_t>(x - (a + b) / 2);
    form[4][i] = static_cast<std::uint8_t>(x - paeth(a, b, c));
  }
}

std::uint64_t betragssumme(const std::vector<std::uint8_t>& bytes) {
  std::uint64_t summe = 0;
  for (std::uint8_t b : bytes) summe += b < 128 ? b : 256 - b;
  return summe;
}

// The image data before compression: each row its filter type and its
// filtered bytes.
std::vector<std::uint8_t> zeilen(int breite, int hoehe, std::span<const std::uint8_t> rgbx,
                                 Filterwahl wahl) {
  const std::size_t laenge = 3 * static_cast<std::size_t>(breite);
  std::vector<std::uint8_t> roh;
  roh.reserve(static_cast<std::size_t>(hoehe) * (1 + laenge));
  std::vector<std::uint8_t> oben(laenge, 0), zeile(laenge);
  std::array<std::vector<std::uint8_t>, 5> form;
  for (auto& f : form) f.resize(laenge);
  for (std::size_t y = 0; y < static_cast<std::size_t>(hoehe); ++y) {
    rgb_zeile(rgbx, breite, y, zeile);
    filtern(zeile, oben, form);
    std::size_t typ = 0;
    if (wahl == Filterwahl::je_zeile) {
      std::uint64_t kleinste = betragssumme(form[0]);
      for (std::size_t t = 1; t < form.size(); ++t) {
        const std::uint64_t summe = betragssumme(form[t]);
        if (summe < kleinste) {
          kleinste = summe;
          typ = t;
        }
      }
    }
    roh.push_back(static_cast<std::uint8_t>(typ));
    roh.insert(roh.end(), form[typ].begin(), form[typ].end());
    std::swap(oben, zeile);
  }
  return roh;
}

// The shorter of the two streams: pictures drawn at the form's resolution
// compress best unfiltered, those drawn at a higher scale (each form pixel a
// block of device pixels) with filters chosen row by row. The unfiltered
// stream wins a tie.
std::vector<std::uint8_t> bilddaten(int breite, int hoehe, std::span<const std::uint8_t> rgbx) {
  std::vector<std::uint8_t> ungefiltert =
      zlib_komprimieren(zeilen(breite, hoehe, rgbx, Filterwahl::keiner));
  std::vector<std::uint8_t> gefiltert =
      zlib_komprimieren(zeilen(breite, hoehe, rgbx, Filterwahl::je_zeile));
  return gefiltert.size() < ungefiltert.size() ? gefiltert : ungefiltert;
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
  chunk(png, "IDAT", bilddaten(breite, hoehe, rgbx));
  chunk(png, "IEND", {});
  return png;
}

std::vector<std::uint8_t> bild_png(int breite, int hoehe, std::span<const std::uint8_t> rgbx,
                                   const std::string& verweis) {
  return png_kodieren(breite, hoehe, rgbx, {{"Software", "oberwelle"}, {"oberwelle", verweis}});
}

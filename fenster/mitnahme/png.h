#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A text chunk of a PNG: a keyword of 1 to 79 printable ASCII characters and
// its text. A text of pure ASCII goes into a tEXt chunk, any other into an
// uncompressed iTXt chunk as UTF-8.
struct PngText {
  std::string schluessel;
  std::string text;
};

// A PNG of a picture of breite x hoehe pixels given as 4 bytes each, red,
// green, blue and a fourth byte that is ignored (the rasteriser's buffer
// holds 255 there), row after row without padding. The file holds the pixels
// as 8-bit RGB, compressed by zlib_komprimieren, and the texts after the
// header. The rows are compressed twice, unfiltered and with each row's
// filter chosen by the smallest sum of its bytes' magnitudes, and the shorter
// stream is kept: a picture at the form's resolution is smallest unfiltered,
// one drawn at a higher scale with filters. Throws std::invalid_argument when the sizes do not
// fit the bytes or a keyword or text is not allowed (a NUL in a text).
std::vector<std::uint8_t> png_kodieren(int breite, int hoehe, std::span<const std::uint8_t> rgbx,
                                       const std::vector<PngText>& texte);

// The picture of the window as a PNG that carries its setup: the link
// fragment under the keyword "oberwelle" and the program under "Software".
std::vector<std::uint8_t> bild_png(int breite, int hoehe, std::span<const std::uint8_t> rgbx,
                                   const std::string& verweis);

// CRC-32 (the polynomial of PNG and zlib) of the bytes.
std::uint32_t crc32(std::span<const std::uint8_t> daten);

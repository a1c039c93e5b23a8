#pragma once

#include <cstdint>
#include <iterator>
#include <span>

// Glyphs of Liberation Sans as the window toolkit drew them: FreeType's
// monochrome rendering with full hinting, no antialiasing. The data lives in
// glyphen_daten.cpp, which glyphen_erzeugen makes from the installed font file;
// it is checked in, since the browser and ARM64 builds cannot run FreeType
// while they build.

// One glyph: its hinted advance and its bitmap, placed relative to the pen
// position on the baseline.
struct Glyphe {
  std::int8_t vorschub;  // advance in whole pixels
  std::int8_t links;     // left column of the bitmap, relative to the pen
  std::int8_t oben;      // top row of the bitmap, in rows above the baseline
  std::uint8_t breite;   // bitmap size in pixels
  std::uint8_t hoehe;
  std::uint16_t anfang;  // first byte of its rows in Schriftbild::bits
};

// The characters with a glyph of their own: printable ASCII (U+0020..U+007E),
// the printable Latin-1 supplement (U+00A0..U+00FF) and the few further
// symbols the worked solution writes (Greek letters, the minus sign, arrows,
// relations, the root and sum signs). Index 0 is the font's .notdef glyph, an
// empty box, which every other character draws.
inline constexpr char32_t weitere_zeichen[] = {
    0x0394,  // Δ
    0x03A3,  // Σ
    0x03A9,  // Ω
    0x03C0,  // π
    0x03C6,  // φ
    0x03C9,  // ω
    0x2013,  // –
    0x2026,  // …
    0x2192,  // →
    0x2212,  // −
    0x221A,  // √
    0x221E,  // ∞
    0x2248,  // ≈
    0x2264,  // ≤
    0x2265,  // ≥
};
inline constexpr int weitere_anzahl = static_cast<int>(std::size(weitere_zeichen));
inline constexpr int glyphenanzahl = 1 + 95 + 96 + weitere_anzahl;

constexpr int glyphenindex(char32_t zeichen) {
  if (zeichen >= 0x20 && zeichen <= 0x7E) return 1 + static_cast<int>(zeichen - 0x20);
  if (zeichen >= 0xA0 && zeichen <= 0xFF) return 96 + static_cast<int>(zeichen - 0xA0);
  for (int i = 0; i < weitere_anzahl; ++i)
    if (weitere_zeichen[i] == zeichen) return 192 + i;
  return 0;
}

// One pixel size of the face. A text cell is oberlaenge + unterlaenge rows high
// with the baseline oberlaenge rows below its top.
struct Schriftbild {
  int pixelgroesse;
  int oberlaenge;
  int unterlaenge;
  const Glyphe* glyphen;     // glyphenanzahl entries, by glyphenindex
  const std::uint8_t* bits;  // rows of (breite + 7) / 8 bytes, leftmost pixel in the high bit
};

// The sizes in the data, ascending: every pixel size from that of the
// smaller face at the smallest scale to that of the larger face at the
// largest.
std::span<const Schriftbild> schriftbilder();

// The form draws its texts in two faces, 11 pixels (the canvas's start face)
// and 13 pixels (the views' "Arial" at -13). A canvas drawn at a scale of s
// device pixels per form pixel takes the glyphs of round(11 s) and round(13 s)
// pixels, for s from kleinste_skala to groesste_skala (massstab.h).
inline constexpr int kleine_formschrift = 11;
inline constexpr int grosse_formschrift = 13;

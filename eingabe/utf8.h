#pragma once

#include <cstddef>
#include <string_view>

// UTF-8 read the one way the whole program reads it: a character is a
// well-formed sequence (no overlong form, no surrogate, nothing above
// U+10FFFF); every other byte, a stray continuation byte or the lead byte of a
// broken sequence, is a character of its own that stands for no code point.
// The texts a user types, the link's values and the texts the views draw are
// all counted, cut and decoded this way.

struct Utf8_zeichen {
  char32_t wert;       // the code point, or U+FFFD for a byte that is no character
  std::size_t laenge;  // its bytes, at least 1
  bool gueltig;
};

// The character that begins at byte `i` of the text, i < text.size().
Utf8_zeichen utf8_zeichen_bei(std::string_view text, std::size_t i);

// Whether the whole text is well-formed UTF-8.
bool gueltiges_utf8(std::string_view text);

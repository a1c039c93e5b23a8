/*
 * Decodes UTF-8 from the lead byte and steps a single byte past anything malformed, so a loop
 * advancing by laenge keeps moving and tries the next byte afresh.
 */
#include "eingabe/utf8.h"

Utf8_zeichen utf8_zeichen_bei(std::string_view text, std::size_t i) {
  constexpr Utf8_zeichen kein_zeichen{0xFFFD, 1, false};
  const auto byte = [&](std::size_t j) { return static_cast<unsigned char>(text[j]); };
  const unsigned char b0 = byte(i);
  std::size_t folgebytes = 0;
  char32_t wert = 0;
  char32_t kleinster = 0;
  if (b0 < 0x80) {
    return {b0, 1, true};
  } else if (b0 >= 0xC2 && b0 <= 0xDF) {
    // For C3 A4, wert starts as 3 and ends as 3 * 64 + 0x24 = 0xE4.
    folgebytes = 1, wert = b0 & 0x1F, kleinster = 0x80;
  } else if (b0 >= 0xE0 && b0 <= 0xEF) {
    folgebytes = 2, wert = b0 & 0x0F, kleinster = 0x800;
  } else if (b0 >= 0xF0 && b0 <= 0xF4) {
    folgebytes = 3, wert = b0 & 0x07, kleinster = 0x10000;
  } else {
    return kein_zeichen;
  }
  // The sum is the index of the sequence's last byte, so a sequence cut off by the text's end is
  // never read past it.
  if (i + folgebytes >= text.size()) return kein_zeichen;
  for (std::size_t k = 1; k <= folgebytes; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return kein_zeichen;
    wert = (wert << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values beyond U+10FFFF are no characters.
  if (wert < kleinster || (wert >= 0xD800 && wert <= 0xDFFF) || wert > 0x10FFFF)
    return kein_zeichen;
  return {wert, folgebytes + 1, true};
}

bool gueltiges_utf8(std::string_view text) {
  // An empty text skips the loop and counts as valid.
  for (std::size_t i = 0; i < text.size();) {
    const Utf8_zeichen z = utf8_zeichen_bei(text, i);
    if (!z.gueltig) return false;
    i += z.laenge;
  }
  return true;
}

/*
 * Chooses a face for a font setting, decodes the text, and measures and draws it from one-bit
 * glyph rows. Two faces work together in drawing: the form's face decides where each glyph goes,
 * the device's face supplies its pixels. Measuring and drawing share vorschub, so the width
 * reported and the pen's path agree.
 */
#include "fenster/raster/schrift.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "eingabe/utf8.h"

namespace {

constexpr char32_t weiches_trennzeichen = 0xAD;
constexpr char32_t ersatzzeichen = 0xFFFD;

const Glyphe& glyphe(const Schriftbild& schrift, char32_t zeichen) {
  return schrift.glyphen[glyphenindex(zeichen)];
}

// The soft hyphen takes no room, and it shows only where a line would break
// at it: at the end of the text.
bool unsichtbar(std::u32string_view zeichen, std::size_t i) {
  return zeichen[i] == weiches_trennzeichen && i + 1 < zeichen.size();
}

// The advance is 0 even for a soft hyphen at the end of the text, which is drawn but not counted
// in the width.
int vorschub(const Schriftbild& schrift, char32_t zeichen) {
  return zeichen == weiches_trennzeichen ? 0 : glyphe(schrift, zeichen).vorschub;
}

}  // namespace

const Schriftbild& schriftbild_in_groesse(long long pixel) {
  const std::span<const Schriftbild> alle = schriftbilder();
  // The data holds every size from its smallest to its largest, so a size
  // is found at its place; the search below stays for data with gaps. Every
  // text asks for its face, so this is on the way of every TextOut.
  const long long groesse =
      std::clamp<long long>(pixel, alle.front().pixelgroesse, alle.back().pixelgroesse);
  const auto stelle = static_cast<std::size_t>(groesse - alle.front().pixelgroesse);
  // The place is only a guess from the size, so both the bound and the size stored there are
  // checked before it is used.
  if (stelle < alle.size() && alle[stelle].pixelgroesse == groesse) return alle[stelle];
  // Only a strictly smaller distance replaces the candidate, so the earlier face wins a tie.
  const Schriftbild* naechstes = &alle.front();
  for (const Schriftbild& s : alle)
    if (std::llabs(s.pixelgroesse - pixel) < std::llabs(naechstes->pixelgroesse - pixel))
      naechstes = &s;
  return *naechstes;
}

const Schriftbild& schriftbild_fuer(const Schrift& schrift) {
  const Schriftbild& klein = schriftbild_in_groesse(kleine_formschrift);
  const Schriftbild& gross = schriftbild_in_groesse(grosse_formschrift);
  if (schrift.Height > 0)
    return gross.oberlaenge + gross.unterlaenge <= schrift.Height ? gross : klein;
  // Widened before the negation, so that the most negative int does not overflow. A height of -12
  // is one pixel from both 11 and 13, and the strict comparison below then keeps the smaller face.
  const long long pixel = schrift.Height == 0 ? 11 : -static_cast<long long>(schrift.Height);
  return std::llabs(gross.pixelgroesse - pixel) < std::llabs(klein.pixelgroesse - pixel) ? gross
                                                                                         : klein;
}

const Schriftbild& schriftbild_fuer(const Schrift& schrift, double skala) {
  const Schriftbild& form = schriftbild_fuer(schrift);
  if (skala == 1.0) return form;
  // Scales the size of the form face chosen, not the height asked for: -30 selects 13 pixels, and
  // a scale of 2 then asks for 26.
  return schriftbild_in_groesse(std::max(1LL, std::llround(form.pixelgroesse * skala)));
}

std::u32string utf8_zeichen(std::string_view text) {
  std::u32string zeichen;
  zeichen.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const Utf8_zeichen z = utf8_zeichen_bei(text, i);
    zeichen.push_back(z.gueltig ? z.wert : ersatzzeichen);
    // laenge must be at least 1 for invalid bytes too, or the loop would not end.
    i += z.laenge;
  }
  return zeichen;
}

long long textbreite(const Schriftbild& schrift, std::u32string_view zeichen) {
  long long breite = 0;
  for (char32_t z : zeichen) breite += vorschub(schrift, z);
  return breite;
}

void text_zeichnen(Pixelpuffer& puffer, const Massstab& m, const Schriftbild& form,
                   const Schriftbild& geraet, long long x, long long y, std::u32string_view zeichen,
                   Farbe farbe) {
  const long long grundlinie = m.geraet(y + form.oberlaenge);
  // The pen adds up form advances, and each sum is scaled afresh. With advances of 7 at a scale of
  // 1.5 the glyphs start at 0, 11 and 21; adding a rounded 11 each time would drift to 22.
  long long form_stift = x;
  for (std::size_t i = 0; i < zeichen.size(); ++i) {
    const long long stift = m.geraet(form_stift);
    // Nothing further right can be visible.
    if (stift > puffer.breite() + 64) break;
    const Glyphe& g = glyphe(geraet, zeichen[i]);
    if (!unsichtbar(zeichen, i)) {
      const std::uint8_t* zeile = geraet.bits + g.anfang;
      // Each glyph row fills whole bytes, the leftmost pixel in the highest bit; a width of 9
      // takes 2 bytes.
      const int bytes = (g.breite + 7) / 8;
      // The row pointer advances in the loop header, so that rows skipped by continue still move
      // it on.
      for (int gy = 0; gy < g.hoehe; ++gy, zeile += bytes) {
        const long long py = grundlinie - g.oben + gy;
        if (py < 0 || py >= puffer.hoehe()) continue;
        for (int gx = 0; gx < g.breite; ++gx)
          if (zeile[gx / 8] & (0x80 >> (gx % 8))) {
            // Checked in 64 bits before the cast, since punkt takes int and could only clip the
            // narrowed value.
            const long long px = stift + g.links + gx;
            if (px >= 0 && px < puffer.breite())
              puffer.punkt(static_cast<int>(px), static_cast<int>(py), farbe);
          }
      }
    }
    form_stift += vorschub(form, zeichen[i]);
  }
}

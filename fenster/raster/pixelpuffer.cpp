/*
 * Stores the picture as one block of 32-bit words and keeps every drawing call inside it.
 * Rectangles are cut to the visible rows and passed on row by row to spanne, which cuts the
 * columns; single pixels are checked on their own. Colours pass through pixelwert on the way in,
 * and farbe takes the bytes apart again in the same order.
 */
#include "fenster/raster/pixelpuffer.h"

#include <algorithm>
#include <cstring>

namespace {

// The 32-bit word whose bytes in memory are r, g, b, 255, whatever the byte
// order of the machine.
std::uint32_t pixelwert(Farbe farbe) {
  const std::uint8_t bytes[4] = {farbe.r, farbe.g, farbe.b, 255};
  std::uint32_t wert;
  std::memcpy(&wert, bytes, sizeof wert);
  return wert;
}

}  // namespace

// Sizes below 1 become 1, so the buffer is never empty. pixel_ is sized from the bounded members,
// which must therefore stay declared before it.
Pixelpuffer::Pixelpuffer(int breite, int hoehe)
    : breite_(std::max(1, breite)),
      hoehe_(std::max(1, hoehe)),
      pixel_(static_cast<std::size_t>(breite_) * static_cast<std::size_t>(hoehe_)) {}

void Pixelpuffer::fuellen(Farbe farbe) {
  std::fill(pixel_.begin(), pixel_.end(), pixelwert(farbe));
}

void Pixelpuffer::punkt(int x, int y, Farbe farbe) {
  if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return;
  pixel_[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_) +
         static_cast<std::size_t>(x)] = pixelwert(farbe);
}

void Pixelpuffer::spanne(long long x0, long long x1, long long y, Farbe farbe) {
  if (y < 0 || y >= hoehe_) return;
  x0 = std::max(x0, 0LL);
  x1 = std::min(x1, static_cast<long long>(breite_));
  // Must precede the fill: a span wholly to the right, such as 2000 to 2010 in a width of 1024, is
  // now 2000 to 1024, a reversed range.
  if (x0 >= x1) return;
  const auto zeile = pixel_.begin() + static_cast<std::ptrdiff_t>(y * breite_);
  std::fill(zeile + static_cast<std::ptrdiff_t>(x0), zeile + static_cast<std::ptrdiff_t>(x1),
            pixelwert(farbe));
}

void Pixelpuffer::rechteck(long long x, long long y, long long w, long long h, Farbe farbe) {
  if (w <= 0 || h <= 0) return;
  // Cutting the rows before the loop keeps a huge height from costing time: y = -5 with h = 8
  // visits only rows 0 to 2.
  const long long von = std::max(y, 0LL);
  const long long bis = std::min(y + h, static_cast<long long>(hoehe_));
  for (long long zeile = von; zeile < bis; ++zeile) spanne(x, x + w, zeile, farbe);
}

Farbe Pixelpuffer::farbe(int x, int y) const {
  if (x < 0 || y < 0 || x >= breite_ || y >= hoehe_) return clBlack;
  std::uint8_t bytes[4];
  std::memcpy(bytes,
              &pixel_[static_cast<std::size_t>(y) * static_cast<std::size_t>(breite_) +
                      static_cast<std::size_t>(x)],
              sizeof bytes);
  return Farbe{bytes[0], bytes[1], bytes[2]};
}

const std::uint8_t* Pixelpuffer::bytes() const {
  // The pointer refers to the buffer itself, so it is valid only as long as this object keeps its
  // pixels.
  return reinterpret_cast<const std::uint8_t*>(pixel_.data());
}

#pragma once

#include <cstdint>
#include <vector>

#include "analyse/farbe.h"
#include "fenster/raster/grosse_seiten.h"

// A picture of breite x hoehe pixels, 32 bits each, row after row without
// padding. The bytes of a pixel lie in memory as red, green, blue, 255 on every
// machine, so that a browser can hand the buffer to ImageData and a window
// toolkit can wrap it as an RGBX image without copying. Every write is clipped
// to the picture; coordinates outside it are simply not drawn.
class Pixelpuffer {
 public:
  Pixelpuffer(int breite, int hoehe);

  int breite() const { return breite_; }
  int hoehe() const { return hoehe_; }

  void fuellen(Farbe farbe);
  void punkt(int x, int y, Farbe farbe);
  // Pixels x0 .. x1 - 1 of row y.
  void spanne(long long x0, long long x1, long long y, Farbe farbe);
  // The pixels x .. x + w - 1, y .. y + h - 1.
  void rechteck(long long x, long long y, long long w, long long h, Farbe farbe);

  // The colour of a pixel; black outside the picture.
  Farbe farbe(int x, int y) const;
  // The first byte of the picture: breite * hoehe * 4 bytes.
  const std::uint8_t* bytes() const;
  // The pixels as 32-bit words, row after row, for copying them whole.
  const std::uint32_t* woerter() const { return pixel_.data(); }
  std::uint32_t* woerter() { return pixel_.data(); }
  // breite * hoehe * 4.
  std::size_t byteanzahl() const { return pixel_.size() * sizeof(std::uint32_t); }

 private:
  int breite_;
  int hoehe_;
  std::vector<std::uint32_t, GrosseSeiten<std::uint32_t>> pixel_;
};

#pragma once

// Colours and pixel rows of the picture as the window tests expect them: the
// palette's colours as Qt pixels, and the rows at which the plots put a
// value, computed here from the state with the plot scales written out.

#include <QImage>
#include <QRect>
#include <QRgb>
#include <cmath>

#include "analyse/farbe.h"
#include "analyse/zustand.h"

inline QRgb rgb(Farbe f) {
  return qRgb(f.r, f.g, f.b);
}

inline bool farbe_im_bereich(const QImage& bild, QRect bereich, Farbe farbe) {
  for (int y = bereich.top(); y <= bereich.bottom(); ++y)
    for (int x = bereich.left(); x <= bereich.right(); ++x)
      if (bild.pixel(x, y) == rgb(farbe)) return true;
  return false;
}

// Rounding to the nearest integer with halves to even, through the C
// library's default rounding mode rather than the program's own.
inline long long runden_gerade(long double v) {
  return static_cast<long long>(std::nearbyint(v));
}

// Row of a voltage in the time plot: Umin at 650, Umax at 340.
inline int zeit_zeile(long double u, const Schaltungszustand& z) {
  return static_cast<int>(650 - runden_gerade((u - z.Umin) / (z.Umax - z.Umin) * 310.0L));
}

// Row of a gain in the gain plot: Gmax at 25, 0 at 195.
inline int gain_zeile(long double g, const Schaltungszustand& z) {
  return static_cast<int>(25 - runden_gerade((g - z.Gmax) / z.Gmax * 170.0L));
}

// Row of a phase in the phase plot: -180 degrees at 305, +180 at 215.
inline int phase_zeile(long double p) {
  return static_cast<int>(305 - runden_gerade((p + 180.0L) / 360.0L * 90.0L));
}

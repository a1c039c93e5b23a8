#pragma once

// Colours of the picture as the window tests expect them: the palette's
// colours as Qt pixels, and whether a region shows a colour anywhere.

#include <QImage>
#include <QRect>
#include <QRgb>

#include "analyse/farbe.h"

inline QRgb rgb(Farbe f) {
  return qRgb(f.r, f.g, f.b);
}

inline bool farbe_im_bereich(const QImage& bild, QRect bereich, Farbe farbe) {
  for (int y = bereich.top(); y <= bereich.bottom(); ++y)
    for (int x = bereich.left(); x <= bereich.right(); ++x)
      if (bild.pixel(x, y) == rgb(farbe)) return true;
  return false;
}

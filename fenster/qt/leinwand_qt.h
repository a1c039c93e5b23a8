#pragma once

#include <QImage>
#include <QtGlobal>
#include <cstdint>
#include <vector>

#include "fenster/formular/fensterdaten.h"
#include "fenster/raster/bildleinwand.h"
#include "fenster/raster/grosse_seiten.h"

// The core's canvas (Bildleinwand) as the window sees it: its buffer as Qt
// images. It owns no widget and shows nothing by itself; drawing, the picture
// record and the redraw at a new resolution are the core's.
//
// The picture is drawn natively at the resolution the window shows: scale =
// form scale x device pixel ratio.
//
// bild() is the picture drawn so far in device pixels: it wraps the
// rasteriser's buffer (RGBX8888) without copying it, so a copy of the QImage
// changes along with the canvas; take QImage::copy() to keep a picture.
// fensterbild() is what the window paints: the same picture in the window's
// own format (RGB32), which Qt copies to the screen without converting each
// pixel, made anew only after a change, and carrying the device pixel ratio.
// It too wraps memory that the canvas owns and reuses: copy it to keep it.
class LeinwandQt : public Bildleinwand {
 public:
  explicit LeinwandQt(int breite = fenstergroesse.breite, int hoehe = fenstergroesse.hoehe,
                      double formskala = 1.0, qreal pixelverhaeltnis = 1.0);

  const QImage& bild() const;
  const QImage& fensterbild() const;
  // Draws the picture anew at formskala x pixelverhaeltnis (a resized window,
  // a window moved to another screen); nothing is drawn if the product stays.
  void aufloesung_setzen(double formskala, qreal pixelverhaeltnis);

 private:
  qreal pixelverhaeltnis_;
  mutable QImage puffer_bild_;  // wraps the buffer
  mutable std::vector<std::uint32_t, GrosseSeiten<std::uint32_t>> fenster_speicher_;
  mutable QImage fenster_bild_;  // wraps fenster_speicher_
  // The canvas's stand() that fenster_bild_ shows, none before the first.
  mutable std::uint64_t fenster_stand_ = UINT64_MAX;
};

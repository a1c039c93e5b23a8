#pragma once

#include <QImage>
#include <QtGlobal>
#include <cstdint>
#include <string>
#include <vector>

#include "fenster/ansichten/leinwand.h"
#include "fenster/formular/fensterdaten.h"
#include "fenster/raster/grosse_seiten.h"
#include "fenster/raster/rasterleinwand.h"

// The drawing surface of the window: the rasteriser draws every primitive into
// its pixel buffer, and this class hands that buffer to the window as an
// image. It owns no widget and shows nothing by itself.
//
// bild() is the picture drawn so far. At a device pixel ratio of 1 it wraps the
// rasteriser's buffer (RGBX8888) without copying it, so a copy of the QImage
// changes along with the canvas; take QImage::copy() to keep a picture.
// fensterbild() is what the window paints: the picture in the window's own
// format (RGB32), which Qt copies to the screen without converting each pixel,
// made anew only after a change; above a ratio of 1 it is enlarged by the
// ratio without smoothing and carries the ratio, so that the window shows each
// logical pixel as a block of device pixels, and bild() is the same image. It
// too wraps memory that the canvas owns and reuses, so the same holds: copy it
// to keep it. The drawing calls always use logical pixels.
class LeinwandQt : public Leinwand {
 public:
  // The default size covers the whole client area of the window, including
  // the ground that the redraw cycle fills down to y 739.
  explicit LeinwandQt(int breite = fenstergroesse.breite, int hoehe = fenstergroesse.hoehe,
                      qreal pixelverhaeltnis = 1.0);

  const QImage& bild() const;
  const QImage& fensterbild() const;
  // Changes the device pixel ratio (a window moved to another screen); the
  // picture stays.
  void pixelverhaeltnis_setzen(qreal pixelverhaeltnis);

  int breite() const { return raster_.breite(); }
  int hoehe() const { return raster_.hoehe(); }
  const Rasterleinwand& raster() const { return raster_; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Refresh(Farbe fensterfarbe) override;

 private:
  // Hands pen, brush and font to the rasteriser before it draws, and marks the
  // window's picture as out of date.
  Rasterleinwand& zeichnen();

  Rasterleinwand raster_;
  qreal pixelverhaeltnis_ = 1.0;
  mutable QImage puffer_bild_;  // wraps the buffer
  mutable std::vector<std::uint32_t, GrosseSeiten<std::uint32_t>> fenster_speicher_;
  mutable QImage fenster_bild_;  // wraps fenster_speicher_
  mutable bool veraltet_ = true;
};

#pragma once

#include <QImage>
#include <QtGlobal>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fenster/ansichten/bildmitschrift.h"
#include "fenster/ansichten/leinwand.h"
#include "fenster/formular/fensterdaten.h"
#include "fenster/raster/grosse_seiten.h"
#include "fenster/raster/rasterleinwand.h"

// The drawing surface of the window: the rasteriser draws every primitive into
// its pixel buffer, and this class hands that buffer to the window as an
// image. It owns no widget and shows nothing by itself.
//
// The rasteriser draws natively at the resolution the window shows: scale
// = form scale x device pixel ratio. The calls since the last Refresh are
// kept (Bildmitschrift), so that a change of either draws the same picture
// anew at the new resolution without running the views again.
//
// bild() is the picture drawn so far in device pixels: it wraps the
// rasteriser's buffer (RGBX8888) without copying it, so a copy of the QImage
// changes along with the canvas; take QImage::copy() to keep a picture.
// fensterbild() is what the window paints: the same picture in the window's
// own format (RGB32), which Qt copies to the screen without converting each
// pixel, made anew only after a change, and carrying the device pixel ratio.
// It too wraps memory that the canvas owns and reuses: copy it to keep it.
// The drawing calls always use form pixels.
class LeinwandQt : public Leinwand {
 public:
  // The default size covers the whole client area of the window, including
  // the ground that the redraw cycle fills down to y 739.
  explicit LeinwandQt(int breite = fenstergroesse.breite, int hoehe = fenstergroesse.hoehe,
                      double formskala = 1.0, qreal pixelverhaeltnis = 1.0);

  const QImage& bild() const;
  const QImage& fensterbild() const;
  // Draws the picture anew at formskala x pixelverhaeltnis (a resized window,
  // a window moved to another screen); nothing happens if both stay.
  void aufloesung_setzen(double formskala, qreal pixelverhaeltnis);

  // The device pixels per form pixel the rasteriser draws at.
  double skala() const { return raster_->massstab().skala(); }
  // The buffer's size in device pixels.
  int breite() const { return raster_->breite(); }
  int hoehe() const { return raster_->hoehe(); }
  const Rasterleinwand& raster() const { return *raster_; }

  // Ends the drawing of one handler (see Bildmitschrift::abschnitt_beenden).
  void abschnitt_beenden() { mitschrift_.abschnitt_beenden(); }
  // The texts of the picture, line by line.
  std::string bildtext() const { return mitschrift_.bildtext(); }
  // The drawing calls of the picture as it stands.
  const std::vector<Zeichenbefehl>& bildbefehle() const { return mitschrift_.befehle; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Refresh(Farbe fensterfarbe) override;

 private:
  // Hands pen, brush and font to the record before it draws, and marks the
  // window's picture as out of date.
  Bildmitschrift& zeichnen();

  int form_breite_;
  int form_hoehe_;
  double formskala_;
  qreal pixelverhaeltnis_;
  std::unique_ptr<Rasterleinwand> raster_;
  Bildmitschrift mitschrift_;
  mutable QImage puffer_bild_;  // wraps the buffer
  mutable std::vector<std::uint32_t, GrosseSeiten<std::uint32_t>> fenster_speicher_;
  mutable QImage fenster_bild_;  // wraps fenster_speicher_
  mutable bool veraltet_ = true;
};

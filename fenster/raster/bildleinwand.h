#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fenster/ansichten/bildmitschrift.h"
#include "fenster/ansichten/leinwand.h"
#include "fenster/raster/rasterleinwand.h"

// The canvas a front-end hands the form: it draws every call into a
// Rasterleinwand and keeps the picture as it stands as drawing calls
// (Bildmitschrift), so that a new scale (another window size, another screen,
// the print) draws the same picture anew at the new resolution without running
// the views again. It shows nothing itself: the window wraps its buffer as an
// image, the page copies it into a canvas element.
//
// The drawing calls use form pixels; the buffer holds device pixels at
// skala() per form pixel.
class Bildleinwand : public Leinwand {
 public:
  // A canvas of breite x hoehe form pixels (the window's client area by
  // default, with the ground that the redraw cycle fills down to y 739).
  explicit Bildleinwand(int breite = 1024, int hoehe = 740, double skala = 1.0);

  // Draws the picture as it stands anew at `skala` device pixels per form
  // pixel, brought into kleinste_skala .. groesste_skala as Massstab does; false when that is
  // the scale it is drawn at already, and nothing happened.
  bool skala_setzen(double skala);

  double skala() const { return raster_->massstab().skala(); }
  const Rasterleinwand& raster() const { return *raster_; }
  const Pixelpuffer& puffer() const { return raster_->puffer(); }
  // The buffer's size in device pixels.
  int breite() const { return raster_->breite(); }
  int hoehe() const { return raster_->hoehe(); }
  // Counts every drawing call and every new scale, so that a front-end that
  // converts the buffer knows whether its copy is out of date.
  std::uint64_t stand() const { return stand_; }

  // Ends the drawing of one handler (see Bildmitschrift::abschnitt_beenden).
  void abschnitt_beenden() { mitschrift_.abschnitt_beenden(); }
  // The texts of the picture, line by line.
  std::string bildtext() const { return mitschrift_.bildtext(); }
  // The picture as it stands, as drawing calls.
  const std::vector<Zeichenbefehl>& befehle() const { return mitschrift_.befehle; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Refresh(Farbe fensterfarbe) override;

 private:
  // Hands pen, brush and font to the record before it draws.
  Bildmitschrift& zeichnen();

  int form_breite_;
  int form_hoehe_;
  std::unique_ptr<Rasterleinwand> raster_;
  Bildmitschrift mitschrift_;
  std::uint64_t stand_ = 0;
};

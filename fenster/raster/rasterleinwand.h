#pragma once

#include <string>

#include "fenster/ansichten/leinwand.h"
#include "fenster/raster/massstab.h"
#include "fenster/raster/pixelpuffer.h"

// The canvas that draws every primitive and text into a pixel buffer of its
// own, without any window toolkit: the browser shows the buffer as it is, the
// Qt window wraps it as an image.
//
// Conventions (those the views rely on): LineTo draws from the current
// position to (x, y) without the end pixel for pens of width 1 and makes
// (x, y) current; wider pens draw with round tips. psDot draws at width 1, one
// pixel on and one off, the gaps untouched. Rectangle and Ellipse cover
// (x1, y1)..(x2 - 1, y2 - 1). TextOut puts the top-left corner of the text cell
// at (x, y), fills the cells only under a solid brush and moves the current
// position by the text width. Refresh fills the whole buffer. Coordinates far
// outside the buffer are clipped; nothing draws outside it.
//
// The canvas draws at any scale from kleinste_skala to groesste_skala device
// pixels per form pixel: the views keep drawing in form coordinates, and
// every primitive is drawn anew at the device's resolution (Massstab gives the
// rule, linien.h and formen.h the shapes), texts with glyphs rendered at the
// scaled size. At a scale of 1 the pixels are exactly those of the form.
class Rasterleinwand : public Leinwand {
 public:
  // The default size covers the whole client area of the window, including
  // the ground that the redraw cycle fills down to y 739. The buffer holds
  // geraet(breite) x geraet(hoehe) device pixels, round(breite * skala) x
  // round(hoehe * skala). A new canvas is white.
  explicit Rasterleinwand(int breite = 1024, int hoehe = 740, double skala = 1.0);

  const Pixelpuffer& puffer() const { return puffer_; }
  // The buffer's size in device pixels.
  int breite() const { return puffer_.breite(); }
  int hoehe() const { return puffer_.hoehe(); }
  const Massstab& massstab() const { return massstab_; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Refresh(Farbe fensterfarbe) override;

 private:
  Massstab massstab_;
  Pixelpuffer puffer_;
  int pos_x_ = 0;
  int pos_y_ = 0;
};

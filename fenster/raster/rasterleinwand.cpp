/*
 * Receives drawing calls in form coordinates and passes them, with the scale and the current pen,
 * brush or font, to the routines that set device pixels in the buffer. The current position is
 * kept in form coordinates, so chained lines and texts collect no rounding error.
 */
#include "fenster/raster/rasterleinwand.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "fenster/raster/formen.h"
#include "fenster/raster/linien.h"
#include "fenster/raster/schrift.h"

// massstab_ must stay declared before puffer_, whose size is computed with it. 1024 x 740 at a
// scale of 1.5 gives 1536 x 1110.
Rasterleinwand::Rasterleinwand(int breite, int hoehe, double skala)
    : massstab_(skala),
      puffer_(static_cast<int>(massstab_.geraet(breite)),
              static_cast<int>(massstab_.geraet(hoehe))) {
  puffer_.fuellen(clWhite);
}

void Rasterleinwand::MoveTo(int x, int y) {
  pos_x_ = x;
  pos_y_ = y;
}

void Rasterleinwand::LineTo(int x, int y) {
  linie_zeichnen(puffer_, massstab_, pos_x_, pos_y_, x, y, Pen);
  pos_x_ = x;
  pos_y_ = y;
}

void Rasterleinwand::Rectangle(int x1, int y1, int x2, int y2) {
  rechteck_zeichnen(puffer_, massstab_, x1, y1, x2, y2, Pen, Brush);
}

void Rasterleinwand::Ellipse(int x1, int y1, int x2, int y2) {
  ellipse_zeichnen(puffer_, massstab_, x1, y1, x2, y2, Pen, Brush);
}

void Rasterleinwand::TextOut(int x, int y, const std::string& text) {
  const Schriftbild& schrift = schriftbild_fuer(Font);
  const std::u32string zeichen = utf8_zeichen(text);
  // Measured in the form's face, not the device's, so that the position moves by the same amount
  // at every scale.
  const long long breite = textbreite(schrift, zeichen);
  pos_x_ = static_cast<int>(std::min<long long>(static_cast<long long>(x) + breite, INT_MAX));
  pos_y_ = y;
  // This comes after the position update: a text too far away to draw still moves the position.
  if (std::abs(static_cast<long long>(x)) > koordinatengrenze ||
      std::abs(static_cast<long long>(y)) > koordinatengrenze)
    return;
  const Massstab& m = massstab_;
  const Schriftbild& geraeteschrift = schriftbild_fuer(Font, m.skala());
  if (Brush.Style == Pinselstil::bsSolid && breite > 0) {
    // The device pixels of the form's cell, and down to the scaled glyphs'
    // descent where that reaches further.
    const long long gx = m.geraet(x), gy = m.geraet(y);
    const long long unten = std::max(m.geraet(y + schrift.oberlaenge + schrift.unterlaenge),
                                     m.geraet(y + schrift.oberlaenge) + geraeteschrift.unterlaenge);
    // The width is the difference of two scaled edges, not a scaled width, so that cells adjoining
    // on the form leave no gap on the device.
    puffer_.rechteck(gx, gy, m.geraet(x + breite) - gx, unten - gy, Brush.Color);
  }
  // The glyphs follow the ground, which would otherwise cover them.
  text_zeichnen(puffer_, m, schrift, geraeteschrift, x, y, zeichen, Font.Color);
}

void Rasterleinwand::Refresh(Farbe fensterfarbe) {
  puffer_.fuellen(fensterfarbe);
}

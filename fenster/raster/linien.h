#pragma once

#include <optional>

#include "analyse/farbe.h"
#include "fenster/ansichten/leinwand.h"
#include "fenster/raster/massstab.h"
#include "fenster/raster/pixelpuffer.h"

// Lines as the canvas draws them: LineTo from (x0, y0) to (x1, y1).
//
// A thin pen (width 1 or less, and every dotted pen) walks the Bresenham line
// and leaves out its end pixel; a dotted pen sets every second pixel and leaves
// the gaps untouched. A wider pen stamps a round tip on every pixel of the
// Bresenham line, both ends included, which gives round caps and joins.
// Coordinates far outside the picture are clipped first, so that no pixel
// loop runs over billions of pixels and no difference overflows.
void linie_zeichnen(Pixelpuffer& puffer, int x0, int y0, int x1, int y1, int breite, bool gepunktet,
                    Farbe farbe);

// Coordinates beyond this bound lie far outside any window; shapes are clamped
// to it and lines are clipped.
inline constexpr int koordinatengrenze = 1 << 20;

// The dots of a dotted line: `laenge` steps each, the k-th beginning at step
// round(k * abstand) from the line's start. At the form's own scale a dot is
// one step long and every second step begins one.
struct Punktmuster {
  double abstand = 2;
  int laenge = 1;
};

// A thin line as a canvas drawn at a larger scale shows it: from (x0, y0) to
// (x1, y1) without its end pixel, every pixel of the Bresenham line the start
// of a run of `dicke` pixels across it, downwards for a flat line and to the
// right for a steep one, so that the line is `dicke` pixels wide along its
// whole length and ends where the next one starts. With a pattern only the
// steps of its dots are drawn. The coordinates must lie near the picture
// (strecke_auf_pixel in massstab.h brings them there).
void balkenlinie_zeichnen(Pixelpuffer& puffer, int x0, int y0, int x1, int y1, int dicke,
                          const std::optional<Punktmuster>& muster, Farbe farbe);

// LineTo in form coordinates on a canvas drawn at the scale `m`. A 1-pixel or
// dotted pen draws a balkenlinie as wide as the scaled pen from the device
// edge of the first form pixel to that of the end pixel, which it leaves out,
// the dots keeping their rhythm (one dot per two form pixels, but at least
// every second device pixel below a scale of 1); a line of at least one form
// pixel keeps at least one device pixel. A wider pen draws with the scaled
// width, its tip centred where the form's tip is centred. At a scale of 1
// this is linie_zeichnen above.
void linie_zeichnen(Pixelpuffer& puffer, const Massstab& m, int x0, int y0, int x1, int y1,
                    const Stift& stift);

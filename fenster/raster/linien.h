#pragma once

#include "analyse/farbe.h"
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

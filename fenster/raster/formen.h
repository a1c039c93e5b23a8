#pragma once

#include "fenster/ansichten/leinwand.h"
#include "fenster/raster/massstab.h"
#include "fenster/raster/pixelpuffer.h"

// Rectangle and Ellipse of the canvas: the box from (x1, y1) to (x2 - 1,
// y2 - 1), the outline with the pen, the inside with the brush unless it is
// clear. Coordinates are clamped far outside the picture; a box without a
// pixel draws nothing.
//
// The pixels are those the window toolkit's painter drew without
// antialiasing: a solid 1-pixel pen outlines a rectangle on the box's border
// and an ellipse by the midpoint algorithm; a wider pen strokes the outline
// path of the box shrunk by one pixel at the right and bottom, with miter
// corners, centred on that path; a dotted pen draws one pixel in three along
// the outline.
void rechteck_zeichnen(Pixelpuffer& puffer, int x1, int y1, int x2, int y2, const Stift& stift,
                       const Pinsel& pinsel);
void ellipse_zeichnen(Pixelpuffer& puffer, int x1, int y1, int x2, int y2, const Stift& stift,
                      const Pinsel& pinsel);

// The same shapes on a canvas drawn at the scale `m`, in form coordinates.
// The box covers the device pixels of its form pixels (Massstab), at least
// one. A 1-pixel pen outlines it on the inside, as wide as the scaled pen (an
// ellipse as the ring between the ellipse through the box's edges and one
// that many pixels further in; at one pixel by the midpoint algorithm); a
// wider pen strokes the path through the device edges of the box's first and
// last pixels with the scaled width; a dotted pen keeps one dot in three form
// pixels. At a scale of 1 these are the functions above.
void rechteck_zeichnen(Pixelpuffer& puffer, const Massstab& m, int x1, int y1, int x2, int y2,
                       const Stift& stift, const Pinsel& pinsel);
void ellipse_zeichnen(Pixelpuffer& puffer, const Massstab& m, int x1, int y1, int x2, int y2,
                      const Stift& stift, const Pinsel& pinsel);

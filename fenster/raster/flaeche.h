#pragma once

#include <vector>

#include "analyse/farbe.h"
#include "fenster/raster/pixelpuffer.h"

// A point in fixed point with 6 fractional bits (1/64 pixel), the precision in
// which outlines are scan-converted.
struct Festpunkt {
  long long x = 0;
  long long y = 0;
  friend bool operator==(const Festpunkt&, const Festpunkt&) = default;
};

// A closed polygon; the edge from the last point back to the first is implied.
using Kontur = std::vector<Festpunkt>;

// Fills the area enclosed by the contours with the nonzero winding rule,
// without antialiasing. Pixel (px, py) is filled when its centre lies inside,
// where a boundary through the centre counts as inside on the right and bottom
// and as outside on the left and top: the rule of the aliased filling that the
// window toolkit applies, reproduced with its fixed-point steps (16.16 slopes,
// truncated), so that shapes keep exactly their pixels.
void flaeche_fuellen(Pixelpuffer& puffer, const std::vector<Kontur>& konturen, Farbe farbe);

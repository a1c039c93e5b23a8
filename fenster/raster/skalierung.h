#pragma once

#include "fenster/raster/pixelpuffer.h"

// The picture enlarged for a screen with more device pixels per logical pixel,
// without smoothing: each target pixel takes the source pixel under its
// centre, so that an integer ratio repeats every pixel as a square block of
// that size. The target is round(breite * verhaeltnis) x round(hoehe *
// verhaeltnis) pixels; ratios below 1 count as 1.
Pixelpuffer vergroessern(const Pixelpuffer& quelle, double verhaeltnis);

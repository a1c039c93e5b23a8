#pragma once

#include <cstdint>

#include "fenster/raster/pixelpuffer.h"

// The picture as a window shows it: enlarged for a screen with more device
// pixels per logical pixel, and in the pixel format of window toolkits.

struct Bildgroesse {
  int breite = 0;
  int hoehe = 0;
};

// round(breite * verhaeltnis) x round(hoehe * verhaeltnis); ratios below 1
// count as 1.
Bildgroesse vergroesserte_groesse(const Pixelpuffer& quelle, double verhaeltnis);

// Writes the picture enlarged by `verhaeltnis` into `ziel`, row after row
// without padding, each pixel as the 32-bit word 0xFFRRGGBB (Qt's RGB32, which
// a window copies to the screen without converting). Enlarging does not
// smooth: each target pixel takes the source pixel under its centre, so that an
// integer ratio repeats every pixel as a square block of that size.
void fuer_fenster_umsetzen(const Pixelpuffer& quelle, double verhaeltnis, std::uint32_t* ziel);

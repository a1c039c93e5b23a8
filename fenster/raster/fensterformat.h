#pragma once

#include <cstdint>

#include "fenster/raster/pixelpuffer.h"

// The picture in the pixel format of window toolkits. The rasteriser draws
// at the screen's own resolution, so the picture is never enlarged here.

// Writes the picture into `ziel`, row after row without padding, each pixel
// as the 32-bit word 0xFFRRGGBB (Qt's RGB32, which a window copies to the
// screen without converting).
void fuer_fenster_umsetzen(const Pixelpuffer& quelle, std::uint32_t* ziel);

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analyse/zustand.h"
#include "fenster/raster/rasterleinwand.h"

// The picture file of the window, the same bytes from every front-end: the
// picture as drawn on `bild`, at its scale, with the strip behind the panels
// (the panels' width, the whole height) showing the parameters the picture
// was drawn from, as a PNG. The strip holds the sixteen field values as the
// fields show them, under the panels' captions, and the output chosen, in the
// scheme's text colour on its window colour, drawn by the rasteriser at the
// picture's scale. The text chunk "oberwelle" holds `verweis`: the whole link
// (address and fragment) where the front-end knows its address, else the
// fragment.
std::vector<std::uint8_t> bilddatei(const Rasterleinwand& bild, const Schaltungszustand& z,
                                    const std::string& verweis);

// The strip alone, on a canvas of the strip's size at `skala`.
void parametertafel_zeichnen(Leinwand& leinwand, const Schaltungszustand& z);

// The strip's width in form pixels: that of the panels.
int parametertafel_breite();

#pragma once

#include "analyse/zustand.h"
#include "fenster/ansichten/leinwand.h"

// The window colour (ground of the drawing surface) of the scheme that
// z.invertiert selects: black for the dark scheme, white for the light one.
Farbe fensterfarbe(const Schaltungszustand& z);

// Sets the five palette colours of the selected scheme into z and the canvas
// pen and font colour. The form adds the window colour.
void palette_setzen(Schaltungszustand& z, Leinwand& leinwand);

// The first steps of every redraw cycle: the whole surface in the window
// colour, then a clear brush and the pen in the text colour for the views.
void grund_legen(Leinwand& leinwand, Farbe fensterfarbe, Farbe textfarbe);

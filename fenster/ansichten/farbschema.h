#pragma once

#include <vector>

#include "analyse/zustand.h"
#include "fenster/ansichten/leinwand.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"

// The window colour (ground of the drawing surface) of the scheme that
// z.invertiert selects: black for the dark scheme, white for the light one.
Farbe fensterfarbe(const Schaltungszustand& z);

// Sets the five palette colours of the selected scheme into z and the canvas
// pen and font colour. The form adds the window colour.
void palette_setzen(Schaltungszustand& z, Leinwand& leinwand);

// The first steps of every redraw cycle: the whole surface in the window
// colour, then a clear brush and the pen in the text colour for the views.
void grund_legen(Leinwand& leinwand, Farbe fensterfarbe, Farbe textfarbe);

// The recorded picture as the light scheme draws it, for paper: where z holds
// the dark scheme, every colour of it in the calls becomes its counterpart in
// the light one (the ground white, texts and wires black, the curves purple,
// red and blue, the grid grey); a picture in the light scheme stays as it is.
// Every colour the views draw with comes from the scheme, so this is the
// picture the redraw cycle draws after "Invertieren", without changing the
// state or the screen.
std::vector<Zeichenbefehl> im_hellen_schema(std::vector<Zeichenbefehl> befehle,
                                            const Schaltungszustand& z);

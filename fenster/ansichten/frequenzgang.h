#pragma once

#include "analyse/zustand.h"
#include "fenster/ansichten/leinwand.h"

// Rows of the gain and phase plots.
int verstaerkung_y(long double g, long double Gmax);  // 25 - Round((g - Gmax) / Gmax * 170)
int phasen_y(long double p);                          // 305 - Round((p + 180) / 360 * 90)

// The table and the two plots of the frequency response, drawn on top of a
// fresh redraw (the form runs the redraw cycle first).
void frequenzgang_zeichnen(Leinwand& leinwand, const Schaltungszustand& z);

#pragma once

#include "analyse/zustand.h"
#include "fenster/ansichten/leinwand.h"

// Row of a voltage u in the time plot: 650 - Round((u - Umin) / (Umax - Umin) * 310).
int zeit_y(long double u, long double Umin, long double Umax);

// Time plot over one period with the input curve only, and with both curves.
// Each first runs ue_ua_berechnen.
void zeit_ue_zeichnen(Leinwand& leinwand, Schaltungszustand& z);
void zeit_ue_ua_zeichnen(Leinwand& leinwand, Schaltungszustand& z);

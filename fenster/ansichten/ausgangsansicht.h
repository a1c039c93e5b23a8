#pragma once

#include "analyse/zustand.h"
#include "fenster/ansichten/leinwand.h"

// The output view, drawn over the current picture: output summary box and the
// time plot with both curves.
void ua_anz(Leinwand& leinwand, Schaltungszustand& z);

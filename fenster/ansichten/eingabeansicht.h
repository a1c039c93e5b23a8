#pragma once

#include <string>

#include "analyse/zustand.h"
#include "eingabe/felder.h"
#include "fenster/ansichten/anzeigefelder.h"
#include "fenster/ansichten/leinwand.h"

// The input view of every redraw: analysis, value labels and field texts with
// their colours, schematic, input summary and the input time plot.
void ue_anz(Leinwand& leinwand, Schaltungszustand& z, Anzeigefelder& felder);

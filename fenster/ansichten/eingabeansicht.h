#pragma once

#include <string>

#include "analyse/zustand.h"
#include "eingabe/felder.h"
#include "fenster/ansichten/anzeigefelder.h"
#include "fenster/ansichten/leinwand.h"

// The input view of every redraw: analysis, value labels and field texts with
// their colours, schematic, input summary and the input time plot.
void ue_anz(Leinwand& leinwand, Schaltungszustand& z, Anzeigefelder& felder);

// The text the input view writes into a field for the state: the number after
// one blank, "%.6e", or "%.5f" for a zero amplitude and for the phase of a zero
// phase or of an absent harmonic. E_w1 shows 2 pi f1 computed here, not the
// stored w1, so both fields always show the same frequency.
std::string feldtext(Feld feld, const Schaltungszustand& z);

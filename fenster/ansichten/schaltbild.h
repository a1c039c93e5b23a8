#pragma once

#include "analyse/zustand.h"
#include "fenster/ansichten/leinwand.h"

// The fixed network as a circuit diagram with the chosen output's arrow and
// name in farbe_ua. Expects a clear brush and a solid pen.
void schaltbild_zeichnen(Leinwand& leinwand, const Schaltungszustand& z);

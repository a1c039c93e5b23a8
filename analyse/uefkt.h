#pragma once

#include <cstdint>

#include "analyse/zustand.h"

// Transfer function of the chosen output (1 = U R1 .. 5 = U C): writes ua_name,
// the six coefficients, G/dPhi at the five harmonic frequencies, the 331-point
// sweep G_f/Phi_f and Gmax. Throws Gleitkommafehler at the first faulting
// operation; fields not yet written keep their previous values.
void uefkt_berechnen(Schaltungszustand& z, std::uint8_t wahl);

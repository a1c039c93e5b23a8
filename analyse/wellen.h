#pragma once

#include <optional>

#include "analyse/zustand.h"

// Effective values, output amplitudes, 321 samples of input and output over
// one period and the voltage range of the time plot; runs uefkt_berechnen with
// the stored ua_wahl. Throws Gleitkommafehler at the first faulting operation.
void ue_ua_berechnen(Schaltungszustand& z);

// Distortion factors in percent, from the fields the last ue_ua_berechnen
// left; empty when the factor does not apply.
std::optional<long double> k_ue_berechnen(const Schaltungszustand& z);
std::optional<long double> k_ua_berechnen(const Schaltungszustand& z);

#pragma once

#include <string>
#include <vector>

#include "fenster/ansichten/leinwand_aufzeichnung.h"

// A short German summary of a picture that a screen reader announces when a
// new picture is shown: the chosen output, and the effective values and
// distortion factors as the picture writes them (so the summary never says
// more than the picture, also after a fault cut the picture short), and
// whether the output view and the frequency response are on it. It reads only
// the recorded texts and computes nothing.
//
//   "Neues Bild, Ausgang U R3. UE eff = 7.48331E+001 V, k UE =  44.721 %.
//    Ausgangsansicht: UA eff = 8.24360E+001 V, k UA =  57.953 %. Frequenzgang gezeigt."
std::string bildansage(const std::vector<Zeichenbefehl>& bild, const std::string& ausgang);

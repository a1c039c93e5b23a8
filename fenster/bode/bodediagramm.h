#pragma once

#include <string>
#include <vector>

#include "analyse/zustand.h"
#include "fenster/ansichten/leinwand.h"
#include "fenster/bode/bodebereich.h"
#include "fenster/bode/bodecursor.h"
#include "fenster/bode/bodelage.h"
#include "fenster/bode/bodewerte.h"

// A curve of the diagram: its transfer function, its name in the readout and
// its colour.
struct Bodekurve {
  std::string name;
  Farbe farbe;
  Uebertragung h;
};

// What bode_zeichnen laid out, for the tests and for a front-end that maps
// the mouse: the panels and the two value axes it chose.
struct Bodebild {
  Bodelage lage;
  Achsenbereich db, phase;
};

// The Bode diagram of z's chosen output (the coefficients the analysis left in
// z) in z.farbe_fg, and after it the further curves, drawn into the box on the
// window colour of z's scheme: the gain in dB above, the phase in degrees below,
// over the angular frequency on a logarithmic axis. Decade grid lines dotted in
// the grid colour with their labels "10^k" under the phase panel, the value
// grid on the steps of the axes with their labels on the left; the harmonics
// k w1 (k = 1..4) inside the range as dotted lines in the input colour,
// numbered above the gain panel; with b.asymptoten the low- and high-frequency
// asymptotes of every curve's gain as thin lines in its colour; the cursor as
// a line in the output colour through both panels and the readout under the
// diagram: w and f, then per curve its gain and phase at the cursor. Each
// curve is sampled once per column; where it has no value (|H| = 0) its line
// has a gap and the readout says so. Leaves the pen width 1, solid, in the
// text colour and the brush clear.
Bodebild bode_zeichnen(Leinwand& leinwand, const Schaltungszustand& z, const Bodebereich& b,
                       const Bodecursor& cursor, const Bodebox& box,
                       const std::vector<Bodekurve>& weitere = {});

// The readout's number texts: "6,2832E+002" and "-3,010" with the decimal
// comma and the minus sign U+2212.
std::string bode_zahl_e(long double v);
std::string bode_zahl_f3(long double v);

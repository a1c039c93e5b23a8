#pragma once

#include <cstddef>

#include "fenster/bode/bodebereich.h"

// The box the Bode diagram is drawn into, in form pixels.
struct Bodebox {
  int links = 0, oben = 0, breite = 0, hoehe = 0;
};

// One panel's plot area: x from links to rechts, y from oben (the axis' upper
// value) to unten (its lower value), both ends included.
struct Bodefeld {
  int links = 0, rechts = 0, oben = 0, unten = 0;
};

// The layout of the box: the gain panel above the phase panel, both on the
// same columns; below them the decade labels, then the readout of the cursor
// with one row per curve. Margins leave room for the value labels on the left.
struct Bodelage {
  Bodefeld betrag, phase;
  int dekadentext_y = 0;  // top of the decade labels
  int ablese_y = 0;       // top of the readout
};
Bodelage bodelage(const Bodebox& box, std::size_t kurven);

// The column of an angular frequency and the angular frequency of a column;
// both ends of the range lie on the panels' left and right columns. The
// column is rounded halves to even and not clamped.
int bode_x(const Bodefeld& f, const Bodebereich& b, long double omega);
long double bode_omega(const Bodefeld& f, const Bodebereich& b, int x);

// The row of a value on a panel whose axis runs from a.unten (bottom row) to
// a.oben (top row), rounded halves to even and not clamped.
int bode_y(const Bodefeld& f, const Achsenbereich& a, long double wert);

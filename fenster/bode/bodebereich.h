#pragma once

#include "analyse/zustand.h"

// What the Bode diagram shows: the angular frequencies from omega_unten to
// omega_oben on a logarithmic axis, and whether the straight-line asymptotes
// of the gain are drawn.
struct Bodebereich {
  long double omega_unten = 1;
  long double omega_oben = 10;
  bool asymptoten = false;
};

// Two decades either side of the fundamental: w1 / 100 .. 100 w1.
Bodebereich bodebereich_start(const Schaltungszustand& z);

// Sets the range when both limits are finite, positive and unten < oben;
// otherwise leaves it alone and returns false.
bool bereich_setzen(Bodebereich& b, long double unten, long double oben);

// Where omega lies on the axis: 0 at omega_unten, 1 at omega_oben, linear in
// lg(omega) (outside the range below 0 or above 1).
long double bereich_anteil(const Bodebereich& b, long double omega);
// The angular frequency at a share of the axis, the inverse of bereich_anteil.
long double omega_bei_anteil(const Bodebereich& b, long double anteil);

// The decades 10^k that lie within the range, lowest first (none when the
// range lies between two of them).
struct Dekaden {
  int erste = 0, letzte = -1;
};
Dekaden dekaden(const Bodebereich& b);

// The value axis of one panel: unten .. oben in steps of schritt, the grid
// lines on every step.
struct Achsenbereich {
  long double unten = 0, oben = 0, schritt = 1;
};
// dB: the curve's min .. max widened to multiples of 10 dB, of 20 dB where it
// spans more than 60 dB, and of 40, 100, 200, 400, 1000 ... dB where 20 dB
// would give more than ten steps; at least one step. No values: -20 .. 20 dB.
Achsenbereich db_achse(bool gueltig, long double min, long double max);
// Degrees: widened to multiples of 45°, of 90° where the phase spans more
// than 180°; at least one step. No values: -90 .. 90°.
Achsenbereich phasen_achse(bool gueltig, long double min, long double max);

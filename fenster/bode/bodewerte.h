#pragma once

#include "analyse/zustand.h"

// The transfer function of the chosen output as the analysis writes it into
// the state (analyse/uefkt.h):
//   H(jw) = (num0 - w^2 num2 + j w num1) / (den0 - w^2 den2 + j w den1).
struct Uebertragung {
  long double num0 = 0, num1 = 0, num2 = 0;
  long double den0 = 0, den1 = 0, den2 = 0;
};

// The six coefficients the analysis left in z (after uefkt_berechnen).
Uebertragung uebertragung_aus(const Schaltungszustand& z);

// Gain and phase of H at one angular frequency, in the extended arithmetic
// without faults: the gain in dB is 10 log10 of the same quotient of squared
// magnitudes whose root the analysis takes, (re_n^2 + im_n^2) / (re_d^2 + im_d^2);
// the phase (atan2(im_n, re_n) - atan2(im_d, re_d)) 180/pi in degrees, as the
// analysis forms it. Where that quotient is 0 (|H| = 0), infinite or not a
// number (numerator and denominator both 0) there is no value: the curve has
// a gap there.
struct Bodewert {
  bool gueltig = false;
  long double db = 0;
  long double phase = 0;  // degrees
};
Bodewert bodewert(const Uebertragung& h, long double omega);

// The straight lines |H| approaches for w -> 0 and w -> infinity: the lowest
// and the highest power of jw with a nonzero coefficient in numerator and
// denominator give dB(w) = db_bei_eins + 20 steigung lg(w / (1/s)), steigung in
// multiples of 20 dB per decade. A side whose numerator or denominator has no
// nonzero coefficient has no line.
struct Asymptote {
  bool vorhanden = false;
  long double db_bei_eins = 0;
  int steigung = 0;
};
struct Asymptoten {
  Asymptote tief, hoch;
};
Asymptoten asymptoten(const Uebertragung& h);

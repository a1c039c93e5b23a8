#pragma once

#include "analyse/gleitkomma.h"

// A complex value with checked extended parts, for the worked solution's
// route through impedances and phasors. Every operation is written out in
// Erw, one rounding per operator, so that a division by zero or an overflow
// throws Gleitkommafehler at the step that causes it.
struct Komplex {
  Erw re{0};
  Erw im{0};
};

inline Komplex operator+(Komplex a, Komplex b) {
  return {a.re + b.re, a.im + b.im};
}
inline Komplex operator-(Komplex a, Komplex b) {
  return {a.re - b.re, a.im - b.im};
}
// (a + jb)(c + jd) = (ac - bd) + j(ad + bc)
inline Komplex operator*(Komplex a, Komplex b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
// (a + jb)/(c + jd) = ((ac + bd) + j(bc - ad)) / (c² + d²). A zero divisor
// faults as a real one does: a division by zero, or an invalid operation when
// the dividend is zero too (0/0).
inline Komplex operator/(Komplex a, Komplex b) {
  const Erw n = b.re * b.re + b.im * b.im;
  if (n.w == 0) {
    const bool null = a.re.w == 0 && a.im.w == 0;
    gleitkommafehler_werfen(null ? Gleitkommaart::Ungueltig : Gleitkommaart::Division);
  }
  return {(a.re * b.re + a.im * b.im) / n, (a.im * b.re - a.re * b.im) / n};
}

// |z| = √(re² + im²)
inline Erw komplex_betrag(Komplex z) {
  return wurzel(z.re * z.re + z.im * z.im);
}
// arg z in degrees, -180..180, with the program's factor 180/π.
inline Erw komplex_winkel_grad(Komplex z) {
  return atan2_erw(z.im, z.re) * GRAD_PRO_RAD;
}

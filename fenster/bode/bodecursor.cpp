/*
 * Computes cursor positions as plain values: start, key press and pixel all end in eingrenzen, so
 * the returned omega lies between omega_unten and omega_oben.
 */
#include "fenster/bode/bodecursor.h"

#include <algorithm>

#include "analyse/erw_roh.h"

namespace {

// 10^(1/50) and 10^(1/5) rounded to extended precision.
constexpr long double FEINSCHRITT = 0x86084eea4b14fd3cp-63L;  // 1.047128548050899533
constexpr long double GROBSCHRITT = 0xcaddc7b6a30293f0p-63L;  // 1.584893192461113485

long double eingrenzen(long double omega, const Bodebereich& b) {
  return std::clamp(omega, b.omega_unten, b.omega_oben);
}

}  // namespace

Bodecursor cursor_start(const Schaltungszustand& z, const Bodebereich& b) {
  return {eingrenzen(z.w1, b), true};
}

Bodecursor cursor_taste(Bodecursor c, const Bodebereich& b, Cursorrichtung r, bool grob) {
  const long double faktor = grob ? GROBSCHRITT : FEINSCHRITT;
  // The axis is logarithmic, so a step is a factor: 50 fine or 5 coarse steps make one decade.
  c.omega = eingrenzen(
      r == Cursorrichtung::rechts ? produkt_roh(c.omega, faktor) : quotient_roh(c.omega, faktor),
      b);
  return c;
}

Bodecursor cursor_aus_pixel(int x, const Bodebox& box, const Bodebereich& b) {
  // The curve count changes only rows, and just the columns are used here, so 0 will do.
  const Bodefeld f = bodelage(box, 0).betrag;
  const int spalte = std::clamp(x, f.links, f.rechts);
  return {eingrenzen(bode_omega(f, b, spalte), b), true};
}

/*
 * Positions on the frequency axis are computed in lg(omega), so equal ratios take equal widths,
 * and the two share functions undo each other. They divide by or scale with the log span, which
 * bereich_setzen keeps above zero by refusing bad limits. The value axes are rounded outwards to
 * whole grid steps.
 */
#include "fenster/bode/bodebereich.h"

#include <cmath>

#include "analyse/erw_roh.h"
#include "fenster/bode/zehnerlog.h"

Bodebereich bodebereich_start(const Schaltungszustand& z) {
  return {quotient_roh(z.w1, 100.0L), produkt_roh(z.w1, 100.0L), false};
}

bool bereich_setzen(Bodebereich& b, long double unten, long double oben) {
  if (!std::isfinite(unten) || !std::isfinite(oben)) return false;
  if (!(unten > 0) || !(unten < oben)) return false;
  b.omega_unten = unten;
  b.omega_oben = oben;
  return true;
}

// For 1 .. 100, omega = 10 gives (1 - 0) / (2 - 0) = 0.5.
long double bereich_anteil(const Bodebereich& b, long double omega) {
  const long double lu = zehnerlog(b.omega_unten);
  const long double spanne = differenz_roh(zehnerlog(b.omega_oben), lu);
  return quotient_roh(differenz_roh(zehnerlog(omega), lu), spanne);
}

long double omega_bei_anteil(const Bodebereich& b, long double anteil) {
  const long double lu = zehnerlog(b.omega_unten);
  const long double spanne = differenz_roh(zehnerlog(b.omega_oben), lu);
  return zehn_hoch(summe_roh(lu, produkt_roh(anteil, spanne)));
}

Dekaden dekaden(const Bodebereich& b) {
  // A decade is taken by its value 10^k, so that one at a limit counts.
  Dekaden d;
  // Floor and ceil start at or outside the limits, then move inwards: 5 .. 300 starts at 0 and 3
  // and ends at 1 and 2. For 2 .. 5 the result is 1 and 0, an empty run.
  d.erste = static_cast<int>(std::floor(zehnerlog(b.omega_unten)));
  if (zehn_hoch(d.erste) < b.omega_unten) ++d.erste;
  d.letzte = static_cast<int>(std::ceil(zehnerlog(b.omega_oben)));
  if (zehn_hoch(d.letzte) > b.omega_oben) --d.letzte;
  return d;
}

namespace {

Achsenbereich achse(long double min, long double max, long double schritt) {
  Achsenbereich a{std::floor(quotient_roh(min, schritt)), std::ceil(quotient_roh(max, schritt)),
                  schritt};
  // Still counted in steps here, so a flat curve at 20 dB with step 10 becomes 20 .. 30.
  if (a.oben <= a.unten) a.oben = summe_roh(a.unten, 1.0L);
  a.unten = produkt_roh(a.unten, schritt);
  a.oben = produkt_roh(a.oben, schritt);
  return a;
}

}  // namespace

Achsenbereich db_achse(bool gueltig, long double min, long double max) {
  if (!gueltig) return {-20, 20, 10};
  const long double spanne = differenz_roh(max, min);
  if (spanne <= 60) return achse(min, max, 10.0L);
  // 20, 40, 100, 200, 400, 1000 ... dB until at most ten steps remain, so
  // that a curve falling by hundreds of dB keeps a readable grid.
  long double schritt = 20.0L;
  // A span of 700 dB goes from 20 over 40 to 100, where 700 no longer exceeds 1000.
  for (int i = 0; spanne > produkt_roh(schritt, 10.0L); ++i) {
    schritt = produkt_roh(schritt, i % 2 == 0 ? 2.0L : 2.5L);
  }
  return achse(min, max, schritt);
}

Achsenbereich phasen_achse(bool gueltig, long double min, long double max) {
  if (!gueltig) return {-90, 90, 45};
  return achse(min, max, differenz_roh(max, min) > 180 ? 90.0L : 45.0L);
}

/*
 * Lays the sheet out anew at each print scale, in the order of druckmassstaebe, and keeps the
 * first that fits the page limit.
 */
#include "fenster/rechenwegblatt/druckblatt.h"

#include <cmath>

namespace {

Druckblatt gesetzt(const Rechenweg& gedruckt, double massstab) {
  Druckblatt d;
  d.massstab = massstab;
  // A smaller scale gives a wider layout, 1.25 times at 0.8; rounding down keeps it within the
  // paper.
  d.blatt = blatt_setzen(gedruckt, static_cast<int>(std::floor(a4_breite / massstab)));
  d.seiten = blatt_seiten(d.blatt, static_cast<int>(std::floor(a4_seitenhoehe / massstab)));
  return d;
}

}  // namespace

Druckblatt druckblatt_setzen(const Rechenweg& gedruckt, int hoechstens) {
  for (const double s : druckmassstaebe) {
    Druckblatt d = gesetzt(gedruckt, s);
    if (static_cast<int>(d.seiten.size()) <= hoechstens) return d;
  }
  return gesetzt(gedruckt, druckmassstaebe[0]);
}

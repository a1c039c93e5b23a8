/*
 * Divides the box into rows and columns and converts between pixels and axis values. Each
 * conversion goes through a share of the axis, 0 at one end and 1 at the other, so bode_omega
 * undoes bode_x up to rounding to whole columns.
 */
#include "fenster/bode/bodelage.h"

#include <algorithm>

#include "analyse/erw_roh.h"
#include "analyse/zahltext.h"

namespace {

constexpr int RAND_LINKS = 70;  // value labels and the axis names
constexpr int RAND_RECHTS = 16;
constexpr int TITELHOEHE = 22;    // title and the harmonics' numbers
constexpr int ZWISCHENRAUM = 26;  // between the panels: the phase panel's name
constexpr int DEKADENHOEHE = 20;
constexpr int ZEILENHOEHE = 17;

}  // namespace

Bodelage bodelage(const Bodebox& box, std::size_t kurven) {
  Bodelage l;
  const int ablesehoehe = ZEILENHOEHE * static_cast<int>(1 + kurven) + 6;
  const int rechts = box.links + box.breite - 1 - RAND_RECHTS;
  const int links = box.links + RAND_LINKS;
  // What the fixed rows leave, at least 2 so that each panel keeps a row. Height 400 with one
  // curve: 400 - 22 - 26 - 20 - 40 = 292, split into 160 rows for the gain and 132 for the phase.
  const int frei = std::max(2, box.hoehe - TITELHOEHE - ZWISCHENRAUM - DEKADENHOEHE - ablesehoehe);
  const int h_betrag = frei * 11 / 20;
  const int oben = box.oben + TITELHOEHE;
  l.betrag = {links, rechts, oben, oben + h_betrag - 1};
  const int p_oben = l.betrag.unten + 1 + ZWISCHENRAUM;
  l.phase = {links, rechts, p_oben, p_oben + (frei - h_betrag) - 1};
  l.dekadentext_y = l.phase.unten + 4;
  l.ablese_y = l.dekadentext_y + DEKADENHOEHE;
  return l;
}

int bode_x(const Bodefeld& f, const Bodebereich& b, long double omega) {
  const long double a = bereich_anteil(b, omega);
  return f.links + pixel_runden(produkt_roh(a, static_cast<long double>(f.rechts - f.links)));
}

long double bode_omega(const Bodefeld& f, const Bodebereich& b, int x) {
  const long double a = quotient_roh(static_cast<long double>(x - f.links),
                                     static_cast<long double>(f.rechts - f.links));
  return omega_bei_anteil(b, a);
}

int bode_y(const Bodefeld& f, const Achsenbereich& a, long double wert) {
  const long double anteil =
      quotient_roh(differenz_roh(wert, a.unten), differenz_roh(a.oben, a.unten));
  // Rows count downwards, so the share is subtracted from the bottom: 0 on an axis from -60 to 20
  // has share 0.75.
  return f.unten - pixel_runden(produkt_roh(anteil, static_cast<long double>(f.unten - f.oben)));
}

#include "fenster/ansichten/frequenzgang.h"

#include <algorithm>
#include <array>
#include <climits>
#include <string>

#include "analyse/erw_roh.h"
#include "analyse/zahltext.h"

namespace {

// base - rounded, formed in a wider type so that even a clamped rounding
// result cannot overflow int.
int zeile_von_oben(int basis, int gerundet) {
  return static_cast<int>(
      std::clamp<long long>(basis - static_cast<long long>(gerundet), INT_MIN, INT_MAX));
}

}  // namespace

// Yg(g) = 25 - Round((g - Gmax) / Gmax * 170): Gmax on row 25, 0 on row 195.
int verstaerkung_y(long double g, long double Gmax) {
  const long double anteil = quotient_roh(differenz_roh(g, Gmax), Gmax);
  return zeile_von_oben(25, pixel_runden(produkt_roh(anteil, 170.0L)));
}

// Yp(p) = 305 - Round((p + 180) / 360 * 90): +180° on row 215, 0° on 260,
// -180° on 305. The phase is neither wrapped nor clipped.
int phasen_y(long double p) {
  const long double anteil = quotient_roh(summe_roh(p, 180.0L), 360.0L);
  return zeile_von_oben(305, pixel_runden(produkt_roh(anteil, 90.0L)));
}

namespace {

void tabelle_zeichnen(Leinwand& leinwand, const Schaltungszustand& z) {
  leinwand.Rectangle(240, 170, 580, 192);
  leinwand.Rectangle(240, 170, 290, 300);
  leinwand.Rectangle(240, 170, 425, 300);
  leinwand.Rectangle(240, 170, 580, 300);
  leinwand.Pen.Color = z.farbe_text;
  leinwand.TextOut(
      245, 173,
      "w / w1    |" + z.ua_name + "(jw) / UE(jw)|       Ø{" + z.ua_name + "(jw)} - Ø{UE(jw)}");
  // The 22 blanks carry the phase text past the column edge at x 425.
  for (int i = 0; i <= 4; ++i) {
    const int y = 195 + 20 * i;
    leinwand.TextOut(258, y, ganzzahl(i));
    leinwand.TextOut(320, y, zahl_e5(z.G[i]) + std::string(22, ' ') + zahl_f7_3(z.dPhi[i]) + " ° ");
  }
}

// Both plots' axes with arrowheads, solid in the text colour.
void achsen_zeichnen(Leinwand& leinwand) {
  leinwand.Pen.Width = 1;
  leinwand.Linie(650, 198, 650, 15);
  leinwand.Linie(650, 15, 644, 21);
  leinwand.Linie(650, 15, 656, 21);
  leinwand.Linie(647, 195, 1000, 195);
  leinwand.Linie(1000, 195, 994, 189);
  leinwand.Linie(1000, 195, 994, 201);
  leinwand.Linie(650, 205, 650, 310);
  leinwand.Linie(650, 205, 644, 211);
  leinwand.Linie(650, 205, 656, 211);
  leinwand.Linie(647, 260, 1000, 260);
  leinwand.Linie(1000, 260, 994, 254);
  leinwand.Linie(1000, 260, 994, 266);
}

// Dotted grid at the multiples of w1 with their labels, which serve both
// plots; the phase limits, the Gmax level and their texts.
void raster_zeichnen(Leinwand& leinwand, const Schaltungszustand& z) {
  leinwand.Pen.Style = Stiftstil::psDot;
  leinwand.Pen.Color = z.farbe_gitter;
  leinwand.Pen.Width = 1;
  for (int i = 1; i <= 5; ++i) {
    leinwand.Linie(650 + 60 * i, 198, 650 + 60 * i, 20);
    leinwand.Linie(650 + 60 * i, 212, 650 + 60 * i, 305);
  }
  for (int i = 1; i <= 5; ++i) leinwand.TextOut(648 + 60 * i, 198, ganzzahl(i));
  leinwand.TextOut(980, 198, "w/w1");
  leinwand.Linie(647, 215, 1000, 215);
  leinwand.Linie(647, 305, 1000, 305);
  leinwand.TextOut(610, 207, "+180°");
  leinwand.TextOut(626, 227, "Ø");
  leinwand.TextOut(625, 255, "0°");
  leinwand.TextOut(610, 300, "-180°");
  leinwand.TextOut(625, 189, "0");
  leinwand.Linie(647, 25, 1000, 25);
  leinwand.TextOut(610, 17, "Gmax");
}

// One sweep curve, point i at x = 650 + i. The move to the first point is made
// before the pen changes, with whatever pen is in force.
template <typename Zeile>
void frequenzkurve_zeichnen(Leinwand& leinwand, const Frequenzpunkte& werte, Farbe farbe,
                            Zeile zeile) {
  leinwand.MoveTo(650, zeile(werte[0]));
  leinwand.Pen.Style = Stiftstil::psSolid;
  leinwand.Pen.Color = farbe;
  leinwand.Pen.Width = 2;
  for (int i = 0; i < anzahl_frequenzpunkte; ++i) leinwand.LineTo(650 + i, zeile(werte[i]));
}

}  // namespace

void frequenzgang_zeichnen(Leinwand& leinwand, const Schaltungszustand& z) {
  leinwand.arial13();
  leinwand.Pen.Width = 2;
  leinwand.Pen.Color = z.farbe_fg;
  tabelle_zeichnen(leinwand, z);
  achsen_zeichnen(leinwand);
  raster_zeichnen(leinwand, z);
  frequenzkurve_zeichnen(leinwand, z.G_f, z.farbe_fg,
                         [&z](long double g) { return verstaerkung_y(g, z.Gmax); });
  leinwand.TextOut(660, 4,
                   "G = |" + z.ua_name + "(jw) / UE(jw)|      mit    Gmax = " + zahl_e6(z.Gmax));
  frequenzkurve_zeichnen(leinwand, z.Phi_f, z.farbe_fg, phasen_y);
  leinwand.Pen.Color = z.farbe_text;
  leinwand.Pen.Width = 1;
}

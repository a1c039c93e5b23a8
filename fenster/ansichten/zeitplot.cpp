#include "fenster/ansichten/zeitplot.h"

#include <algorithm>
#include <array>
#include <climits>

#include "analyse/erw_roh.h"
#include "analyse/wellen.h"
#include "analyse/zahltext.h"

// Y(u) = 650 - Round((u - Umin) / (Umax - Umin) * 310), in extended precision
// and in exactly this order (both differences, their quotient, then the scale),
// halves to even: Umin falls on row 650, Umax on row 340. The operations are
// unchecked: a degenerate range gives an infinite or NaN row, which
// pixel_runden clamps. The subtraction runs in a wider type so that even a
// clamped rounding result cannot overflow int.
int zeit_y(long double u, long double Umin, long double Umax) {
  const long double anteil = quotient_roh(differenz_roh(u, Umin), differenz_roh(Umax, Umin));
  const long long y = 650LL - pixel_runden(produkt_roh(anteil, 310.0L));
  return static_cast<int>(std::clamp<long long>(y, INT_MIN, INT_MAX));
}

namespace {

enum class Kurven { nur_eingang, eingang_und_ausgang };

// The vertical axis with its arrowhead, in the pen colour the caller left.
void spannungsachse_zeichnen(Leinwand& leinwand) {
  leinwand.Pen.Width = 1;
  leinwand.Linie(650, 325, 650, 655);
  leinwand.Linie(650, 325, 644, 331);
  leinwand.Linie(650, 325, 656, 331);
}

// Dotted grid of eighths of the period, the time labels and the two range
// lines with their names and values.
void raster_und_bereich_zeichnen(Leinwand& leinwand, const Schaltungszustand& z) {
  leinwand.Pen.Color = z.farbe_gitter;
  leinwand.Pen.Style = Stiftstil::psDot;
  leinwand.Pen.Width = 1;
  for (int i = 1; i <= 8; ++i) leinwand.Linie(650 + 40 * i, 340, 650 + 40 * i, 655);
  leinwand.TextOut(647, 655, "0");
  leinwand.TextOut(800, 655, "T/2");
  leinwand.TextOut(968, 655, "T");
  leinwand.TextOut(610, 332, "Umax");
  leinwand.Linie(647, 340, 970, 340);
  leinwand.TextOut(610, 642, "Umin");
  leinwand.Linie(647, 650, 986, 650);
  leinwand.TextOut(680, 323, "Umax = " + zahl_e5(z.Umax) + " V ;");
  leinwand.TextOut(840, 323, "Umin = " + zahl_e5(z.Umin) + " V");
}

// Height of a text cell of the plot's 13-pixel font (ascent 12 plus descent 3).
constexpr int zellhoehe = 15;

// Whether the name "0 V" of the zero row, at (615, y0 - 7), would be written
// over "Umin" at (610, 642) or "Umax" at (610, 332). The three cells always
// share columns, so they collide when their rows do. That happens whenever
// the zero row lies within a text height of either end of the range, e.g. for
// every signal that stays above or below 0 V; the zero line is then named by
// the range line it lies on, whose value the header prints.
bool nullbeschriftung_verdeckt(int y0) {
  const auto zeilen_ueberlappen = [](int oben_a, int oben_b) {
    return oben_a < oben_b + zellhoehe && oben_b < oben_a + zellhoehe;
  };
  return zeilen_ueberlappen(y0 - 7, 642) || zeilen_ueberlappen(y0 - 7, 332);
}

// The time axis on the row of 0 V: solid, but in the grid colour.
void zeitachse_zeichnen(Leinwand& leinwand, const Schaltungszustand& z) {
  const int y0 = zeit_y(0.0L, z.Umin, z.Umax);
  leinwand.TextOut(985, y0 + 5, "t");
  leinwand.Pen.Style = Stiftstil::psSolid;
  leinwand.Linie(647, y0, 990, y0);
  leinwand.Linie(990, y0, 984, y0 + 6);
  leinwand.Linie(990, y0, 984, y0 - 6);
  if (!nullbeschriftung_verdeckt(y0)) leinwand.TextOut(615, y0 - 7, "0 V");
}

// One curve of 321 samples, sample i at x = 650 + i, in a solid 3-pixel pen.
void kurve_zeichnen(Leinwand& leinwand, const Abtastwerte& werte, Farbe farbe,
                    const Schaltungszustand& z) {
  leinwand.Pen.Width = 3;
  leinwand.Pen.Color = farbe;
  leinwand.Pen.Style = Stiftstil::psSolid;
  leinwand.MoveTo(650, zeit_y(werte[0], z.Umin, z.Umax));
  for (int i = 0; i < anzahl_abtastwerte; ++i)
    leinwand.LineTo(650 + i, zeit_y(werte[i], z.Umin, z.Umax));
}

// Both variants share the frame; the waveforms are computed afresh so the plot
// always shows the state at the moment it is drawn. A floating-point fault of
// the analysis propagates before anything is drawn.
void zeitplot_zeichnen(Leinwand& leinwand, Schaltungszustand& z, Kurven kurven) {
  ue_ua_berechnen(z);
  spannungsachse_zeichnen(leinwand);
  raster_und_bereich_zeichnen(leinwand, z);
  zeitachse_zeichnen(leinwand, z);
  kurve_zeichnen(leinwand, z.ue_t, z.farbe_ue, z);
  if (kurven == Kurven::eingang_und_ausgang) kurve_zeichnen(leinwand, z.ua_t, z.farbe_ua, z);
}

}  // namespace

void zeit_ue_zeichnen(Leinwand& leinwand, Schaltungszustand& z) {
  zeitplot_zeichnen(leinwand, z, Kurven::nur_eingang);
}

void zeit_ue_ua_zeichnen(Leinwand& leinwand, Schaltungszustand& z) {
  zeitplot_zeichnen(leinwand, z, Kurven::eingang_und_ausgang);
}

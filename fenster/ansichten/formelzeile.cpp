/*
 * Builds the texts of a voltage formula box and draws its rows and frames at fixed x positions;
 * callers choose the vertical offset and set pen, brush and font beforehand.
 */
#include "fenster/ansichten/formelzeile.h"

#include "analyse/zahltext.h"

std::string formelzeile_text(int i, long double amplitude, long double phase_grad) {
  if (i == 0) return zahl_e5(amplitude) + " V +";
  // The sign goes into the operator so the row reads "- 45.500" rather than "+ -45.500".
  const bool negativ = phase_grad < 0;
  const std::string verbindung = negativ ? "·w1·t - " : "·w1·t + ";
  // A phase of -45.5 gives the operator " - " and the magnitude 45.500.
  const long double betrag = negativ ? -phase_grad : phase_grad;
  return zahl_e5(amplitude) + " V · sin ( " + ganzzahl(i) + verbindung + zahl_f7_3(betrag) + " ° )";
}

void formelzeilen_zeichnen(Leinwand& leinwand, int y_zeile0,
                           const std::array<long double, 5>& amplitude,
                           const std::array<long double, 5>& phase_grad) {
  for (int i = 0; i <= 4; ++i) {
    const int y = y_zeile0 + 18 * i;
    leinwand.TextOut(258, y, ganzzahl(i));
    leinwand.TextOut(300, y, formelzeile_text(i, amplitude[i], phase_grad[i]));
    if (i >= 1 && i <= 3) leinwand.TextOut(550, y, " + ");
  }
}

// The frames overlap from one corner, so the brush must be clear or a later one would paint over
// the earlier lines. With oben = 5 the table ends at y 124 and the box at 149, leaving the strip
// for the value line at 127.
void summenrahmen_zeichnen(Leinwand& leinwand, int oben) {
  leinwand.Rectangle(240, oben, 580, oben + 22);
  leinwand.Rectangle(240, oben, 290, oben + 119);
  leinwand.Rectangle(240, oben, 580, oben + 119);
  leinwand.Rectangle(240, oben, 580, oben + 144);
}

std::string klirrfaktor_text(const std::string& spannung, std::optional<long double> k) {
  if (!k) return " k " + spannung + " : ENTFÄLLT";
  return " k " + spannung + " = " + zahl_f7_3(*k) + " %";
}

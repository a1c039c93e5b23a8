#include "fenster/ansichten/ausgangsansicht.h"

#include <array>

#include "analyse/erw_roh.h"
#include "analyse/wellen.h"
#include "analyse/zahltext.h"
#include "fenster/ansichten/formelzeile.h"
#include "fenster/ansichten/zeitplot.h"

namespace {

// The output phase of harmonic i is the input phase plus the network's phase
// shift, a plain sum that is shown unwrapped.
std::array<long double, 5> ausgangsphasen(const Schaltungszustand& z) {
  std::array<long double, 5> s{};
  for (int i = 1; i <= 4; ++i) s[i] = summe_roh(z.Phi[i], z.dPhi[i]);
  return s;
}

}  // namespace

void ua_anz(Leinwand& leinwand, Schaltungszustand& z) {
  ue_ua_berechnen(z);
  leinwand.arial13();
  leinwand.Pen.Width = 2;
  leinwand.Pen.Color = z.farbe_ua;
  summenrahmen_zeichnen(leinwand, 323);
  leinwand.TextOut(245, 445, " UA eff = " + zahl_e6(z.UA_eff) + " V");
  // The time plot draws its vertical axis in the pen colour left here.
  leinwand.Pen.Color = z.farbe_text;
  leinwand.TextOut(440, 445, klirrfaktor_text("UA", k_ua_berechnen(z)));
  leinwand.TextOut(245, 326, "w / w1    UA ( t ) = " + z.ua_name + "( t ) =");
  formelzeilen_zeichnen(leinwand, 348, z.UA_A, ausgangsphasen(z));
  zeit_ue_ua_zeichnen(leinwand, z);
}

#include "fenster/ansichten/eingabeansicht.h"

#include <array>
#include <string>

#include "analyse/gleitkomma.h"
#include "analyse/wellen.h"
#include "analyse/zahltext.h"
#include "fenster/ansichten/formelzeile.h"
#include "fenster/ansichten/schaltbild.h"
#include "fenster/ansichten/zeitplot.h"

namespace {

constexpr std::array<Feld, 5> amplitudenfelder{Feld::EA0, Feld::EA1, Feld::EA2, Feld::EA3,
                                               Feld::EA4};
constexpr std::array<Feld, 5> phasenfelder{Feld::EA0, Feld::EP1, Feld::EP2, Feld::EP3,
                                           Feld::EP4};  // index 0 unused

// A field shows its number after one blank. (Appending to the blank rather
// than prepending it keeps GCC 12 from a false -Wrestrict alarm.)
std::string zahl_im_feld(const std::string& zahl) {
  std::string text = " ";
  text += zahl;
  return text;
}

// Effective values of the five input components; a zero reads "0.00000".
void wertlabels_schreiben(const Schaltungszustand& z, Anzeigefelder& felder) {
  for (std::size_t i = 0; i < alle_wertlabel.size(); ++i)
    felder.label_text(alle_wertlabel[i], zahl_e6_oder_f5(z.Ueff[i]));
}

// Amplitude and phase fields: an absent harmonic shows its fields in the
// inactive colour, and so does the phase field of a zero phase, so that only
// the numbers that shape the voltage stand on white. A field's colour may be
// written twice; the later write stands.
void spannungsfelder_schreiben(const Schaltungszustand& z, Anzeigefelder& felder) {
  const Farbe inaktiv = felder.inaktiv_farbe();
  for (int i = 0; i <= 4; ++i) {
    const Feld feld = amplitudenfelder[i];
    felder.feld_text(feld, zahl_im_feld(feldtext(z, feld)));
    felder.feld_farbe(feld, z.A[i] != 0 ? clWhite : inaktiv);
    if (i >= 1 && z.A[i] == 0) felder.feld_farbe(phasenfelder[i], inaktiv);
  }
  for (int i = 1; i <= 4; ++i) {
    const Feld feld = phasenfelder[i];
    felder.feld_text(feld, zahl_im_feld(feldtext(z, feld)));
    felder.feld_farbe(feld, z.Phi[i] == 0 || z.A[i] == 0 ? inaktiv : clWhite);
  }
}

// Frequency and components, texts only.
void bauteilfelder_schreiben(const Schaltungszustand& z, Anzeigefelder& felder) {
  for (const Feld feld :
       {Feld::E_f1, Feld::E_w1, Feld::E_r1, Feld::E_r2, Feld::E_r3, Feld::E_l, Feld::E_c})
    felder.feld_text(feld, zahl_im_feld(feldtext(z, feld)));
}

// Font and pen for the summary; the font colour is the text colour that the
// schematic left, and the brush stays clear so that nothing fills a background.
void eingangsuebersicht_zeichnen(Leinwand& leinwand, const Schaltungszustand& z) {
  leinwand.arial13();
  leinwand.Pen.Width = 2;
  leinwand.Pen.Color = z.farbe_ue;
  summenrahmen_zeichnen(leinwand, 5);
  leinwand.Pen.Color = z.farbe_text;
  leinwand.TextOut(245, 127, " UE eff = " + zahl_e6(z.UE_eff) + " V");
  leinwand.TextOut(440, 127, klirrfaktor_text("UE", k_ue_berechnen(z)));
  leinwand.TextOut(245, 8, "w / w1    UE(t) = ");
  formelzeilen_zeichnen(leinwand, 30, z.A, z.Phi);
}

}  // namespace

void ue_anz(Leinwand& leinwand, Schaltungszustand& z, Anzeigefelder& felder) {
  ue_ua_berechnen(z);
  wertlabels_schreiben(z, felder);
  spannungsfelder_schreiben(z, felder);
  bauteilfelder_schreiben(z, felder);
  schaltbild_zeichnen(leinwand, z);
  eingangsuebersicht_zeichnen(leinwand, z);
  zeit_ue_zeichnen(leinwand, z);
}

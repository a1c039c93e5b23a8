#include "fenster/rechenweg/zeigerbild.h"

#include <algorithm>
#include <array>
#include <string>

#include "analyse/erw_roh.h"
#include "analyse/gleitkomma.h"
#include "analyse/zahltext.h"
#include "fenster/rechenweg/zahlformat.h"

namespace {

constexpr int RAND = 24;        // room for names and the scales around the figure
constexpr int HUNDERT = 100;    // the scales are stated per 100 pixels
constexpr int PFEILLAENGE = 8;  // arrowhead: back along the phasor
constexpr int PFEILBREITE = 4;  // and to either side

Zeigerpunkt plus(Zeigerpunkt a, Zeigerpunkt b) {
  return {summe_roh(a.re, b.re), summe_roh(a.im, b.im)};
}

long double laenge(Zeigerpunkt p) {
  return wurzel_roh(summe_roh(produkt_roh(p.re, p.re), produkt_roh(p.im, p.im)));
}

// Maps values to pixels: the figure's lower-left corner (re_min, im_min), its
// span, and the square of n pixels the span fills, centred in the box.
struct Abbildung {
  long double re_min = 0, im_min = 0, spanne = 0;
  int n = 0;
  int x0 = 0, y0 = 0;  // pixel of (re_min, im_min)

  Pixelpunkt pixel(Zeigerpunkt p) const {
    const long double qx = quotient_roh(differenz_roh(p.re, re_min), spanne);
    const long double qy = quotient_roh(differenz_roh(p.im, im_min), spanne);
    return {x0 + pixel_runden(produkt_roh(qx, n)), y0 - pixel_runden(produkt_roh(qy, n))};
  }
};

Abbildung abbildung(const std::array<Zeigerpunkt, 8>& punkte, const Zeigerbox& box) {
  Abbildung a;
  long double re_max = punkte[0].re, im_max = punkte[0].im;
  a.re_min = re_max;
  a.im_min = im_max;
  for (const Zeigerpunkt& p : punkte) {
    a.re_min = std::min(a.re_min, p.re);
    a.im_min = std::min(a.im_min, p.im);
    re_max = std::max(re_max, p.re);
    im_max = std::max(im_max, p.im);
  }
  const long double breite = differenz_roh(re_max, a.re_min);
  const long double hoehe = differenz_roh(im_max, a.im_min);
  a.spanne = std::max(breite, hoehe);
  const int innen_b = box.breite - 2 * RAND;
  const int innen_h = box.hoehe - 2 * RAND;
  a.n = std::max(0, std::min(innen_b, innen_h));
  if (a.spanne > 0) {
    // The narrower side of the figure is centred too.
    const int fig_b = pixel_runden(produkt_roh(quotient_roh(breite, a.spanne), a.n));
    const int fig_h = pixel_runden(produkt_roh(quotient_roh(hoehe, a.spanne), a.n));
    a.x0 = box.links + RAND + (innen_b - fig_b) / 2;
    a.y0 = box.oben + RAND + (innen_h - fig_h) / 2 + fig_h;
  }
  return a;
}

// A line with an arrowhead at its tip; a phasor of no length is a dot.
void pfeil(Leinwand& l, Pixelpunkt von, Pixelpunkt bis) {
  l.Linie(von.x, von.y, bis.x, bis.y);
  const long double dx = bis.x - von.x;
  const long double dy = bis.y - von.y;
  const long double len = wurzel_roh(summe_roh(produkt_roh(dx, dx), produkt_roh(dy, dy)));
  if (len < PFEILLAENGE) return;
  const long double ux = quotient_roh(dx, len), uy = quotient_roh(dy, len);
  const long double rx = differenz_roh(bis.x, produkt_roh(ux, PFEILLAENGE));
  const long double ry = differenz_roh(bis.y, produkt_roh(uy, PFEILLAENGE));
  const long double sx = produkt_roh(-uy, PFEILBREITE), sy = produkt_roh(ux, PFEILBREITE);
  l.Linie(bis.x, bis.y, pixel_runden(summe_roh(rx, sx)), pixel_runden(summe_roh(ry, sy)));
  l.Linie(bis.x, bis.y, pixel_runden(differenz_roh(rx, sx)), pixel_runden(differenz_roh(ry, sy)));
}

// The name beside the middle of a phasor.
void name(Leinwand& l, Zeigerstrecke s, const std::string& text) {
  l.TextOut((s.von.x + s.bis.x) / 2 + 4, (s.von.y + s.bis.y) / 2 - 15, text);
}

// An arc of radius r around the origin from the real axis to the angle of p,
// in steps of at most 5 degrees, with its name at the middle.
void winkelbogen(Leinwand& l, Pixelpunkt ursprung, Zeigerpunkt p, int r, const std::string& text) {
  const long double phi = atan2_roh(p.im, p.re);
  if (phi == 0) return;
  const long double fuenf_grad = quotient_roh(PI_ERW, 36);
  const int schritte = std::max(1, static_cast<int>(int64_abgeschnitten80(erw80_aus_ld(
                                       quotient_roh(phi < 0 ? -phi : phi, fuenf_grad)))) +
                                       1);
  auto punkt = [&](long double w) {
    const long double c = sinus_roh(differenz_roh(quotient_roh(PI_ERW, 2), w));
    const long double s = sinus_roh(w);
    return Pixelpunkt{ursprung.x + pixel_runden(produkt_roh(c, r)),
                      ursprung.y - pixel_runden(produkt_roh(s, r))};
  };
  l.MoveTo(ursprung.x + r, ursprung.y);
  for (int i = 1; i <= schritte; ++i) {
    const Pixelpunkt q = punkt(quotient_roh(produkt_roh(phi, i), schritte));
    l.LineTo(q.x, q.y);
  }
  const Pixelpunkt mitte = punkt(quotient_roh(phi, 2));
  const Pixelpunkt aussen{ursprung.x + (mitte.x - ursprung.x) * 3 / 2,
                          ursprung.y + (mitte.y - ursprung.y) * 3 / 2};
  l.TextOut(aussen.x - 6, aussen.y - 7, text);
}

void achsen(Leinwand& l, Pixelpunkt ursprung, const Zeigerbox& box) {
  const int rechts = box.links + box.breite - 4;
  const int oben = box.oben + 4;
  l.Linie(box.links + 4, ursprung.y, rechts, ursprung.y);
  l.Linie(rechts, ursprung.y, rechts - 6, ursprung.y - 4);
  l.Linie(rechts, ursprung.y, rechts - 6, ursprung.y + 4);
  l.Linie(ursprung.x, box.oben + box.hoehe - 4, ursprung.x, oben);
  l.Linie(ursprung.x, oben, ursprung.x - 4, oben + 6);
  l.Linie(ursprung.x, oben, ursprung.x + 4, oben + 6);
  l.TextOut(rechts - 16, ursprung.y + 3, "Re");
  l.TextOut(ursprung.x + 6, oben, "Im");
}

std::string massstab_text(long double wert_pro_hundert, const char* einheit_text) {
  return "100 Pixel = " + zahl_de_text(wert_pro_hundert, Zahlformat::e5) + " " + einheit_text;
}

}  // namespace

Zeigerlage zeigerbild_zeichnen(Leinwand& l, const Zeigersatz& s, const Schaltungszustand& z,
                               const Zeigerbox& box) {
  l.arial13();
  l.Font.Color = z.farbe_text;
  l.Brush.Style = Pinselstil::bsClear;
  l.Pen.Style = Stiftstil::psSolid;
  l.Pen.Width = 1;
  l.Pen.Color = z.farbe_text;

  // The chain's corners: Û_R1 from the origin, Û_L from its tip, Û_R3 from
  // there to Û_E's tip; Û_R2 and Û_C from Û_R3's start to Û_R3's tip.
  const Zeigerpunkt O{0, 0};
  const Zeigerpunkt A = s.U_R1;
  const Zeigerpunkt B = plus(A, s.U_L);
  const Zeigerpunkt C = plus(B, s.U_R3);
  const Zeigerpunkt D = plus(B, s.U_R2);
  const Zeigerpunkt E = plus(D, s.U_C);
  // The current in its own scale: three quarters of the longest voltage
  // phasor, in the direction of Î; its tip takes part in the figure's span.
  long double laengste = 0;
  for (const Zeigerpunkt& p : {s.U_E, s.U_R1, s.U_L, s.U_R3, s.U_R2, s.U_C})
    laengste = std::max(laengste, laenge(p));
  const long double strom = laenge(s.I);
  Zeigerpunkt strom_spitze = O;
  if (strom > 0) {
    const long double faktor = quotient_roh(produkt_roh(laengste, 3), produkt_roh(strom, 4));
    strom_spitze = {produkt_roh(s.I.re, faktor), produkt_roh(s.I.im, faktor)};
  }
  const Abbildung abb = abbildung({O, s.U_E, A, B, C, D, E, strom_spitze}, box);

  Zeigerlage lage;
  const Pixelpunkt ursprung =
      abb.spanne > 0 ? abb.pixel(O)
                     : Pixelpunkt{box.links + box.breite / 2, box.oben + box.hoehe / 2};
  achsen(l, ursprung, box);
  if (!(abb.spanne > 0) || abb.n <= 0) {
    l.TextOut(box.links + RAND, box.oben + box.hoehe - RAND, "Alle Spannungen sind 0 V.");
    return lage;
  }
  lage.gezeichnet = true;
  lage.U_E = {abb.pixel(O), abb.pixel(s.U_E)};
  lage.U_R1 = {abb.pixel(O), abb.pixel(A)};
  lage.U_L = {abb.pixel(A), abb.pixel(B)};
  lage.U_R3 = {abb.pixel(B), abb.pixel(C)};
  lage.U_R2 = {abb.pixel(B), abb.pixel(D)};
  lage.U_C = {abb.pixel(D), abb.pixel(E)};
  lage.I = {ursprung, abb.pixel(strom_spitze)};
  const long double strom_px = produkt_roh(quotient_roh(laenge(strom_spitze), abb.spanne), abb.n);

  l.Pen.Style = Stiftstil::psDot;
  l.Pen.Color = z.farbe_gitter;
  winkelbogen(l, ursprung, s.U_E, 34, "φE");
  if (strom > 0) winkelbogen(l, ursprung, s.I, 22, "φI");
  l.Pen.Style = Stiftstil::psSolid;

  l.Pen.Width = 2;
  l.Pen.Color = z.farbe_fg;
  l.Font.Color = z.farbe_fg;
  pfeil(l, lage.I.von, lage.I.bis);
  name(l, lage.I, "Î");

  const std::array<std::pair<const Zeigerstrecke*, const char*>, 5> kette{{{&lage.U_R1, "ÛR1"},
                                                                           {&lage.U_R2, "ÛR2"},
                                                                           {&lage.U_R3, "ÛR3"},
                                                                           {&lage.U_L, "ÛL"},
                                                                           {&lage.U_C, "ÛC"}}};
  for (std::size_t i = 0; i < kette.size(); ++i) {
    const bool ausgang = z.ua_wahl == i + 1;
    l.Pen.Color = ausgang ? z.farbe_ua : z.farbe_text;
    l.Font.Color = l.Pen.Color;
    pfeil(l, kette[i].first->von, kette[i].first->bis);
    name(l, *kette[i].first, kette[i].second);
  }
  l.Pen.Color = z.farbe_ue;
  l.Font.Color = z.farbe_ue;
  pfeil(l, lage.U_E.von, lage.U_E.bis);
  name(l, lage.U_E, "ÛE");

  // The scales: how much 100 pixels stand for.
  l.Pen.Width = 1;
  l.Pen.Color = z.farbe_text;
  l.Font.Color = z.farbe_text;
  const long double volt_pro_hundert = quotient_roh(produkt_roh(abb.spanne, HUNDERT), abb.n);
  l.TextOut(box.links + 4, box.oben + box.hoehe - 16, massstab_text(volt_pro_hundert, "V"));
  if (strom > 0 && strom_px > 0) {
    const long double ampere_pro_hundert = quotient_roh(produkt_roh(strom, HUNDERT), strom_px);
    l.TextOut(box.links + box.breite / 2, box.oben + box.hoehe - 16,
              "Strom: " + massstab_text(ampere_pro_hundert, "A"));
  }
  return lage;
}

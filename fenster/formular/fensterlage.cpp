/*
 * Works out by plain arithmetic, with no state kept between calls, where windows and the form
 * stand and how large they are. formlage fits the form into a space and leaves the centring to
 * formversatz, while startskala and skalierte_groesse give a window's opening scale and size.
 * auf_flaeche_halten and rechenweg_lage place frames against the area a screen has available.
 */
#include "fenster/formular/fensterlage.h"

#include <algorithm>
#include <cmath>

namespace {

double passende_skala(Groesse flaeche, Groesse form) {
  return std::min(static_cast<double>(flaeche.breite) / form.breite,
                  static_cast<double>(flaeche.hoehe) / form.hoehe);
}

// A hair of tolerance, so that a form of 1024 * (768 / 1024) pixels counts as
// fitting 768 pixels.
bool passt(double groesse, double platz) {
  return groesse <= platz + 1e-6;
}

}  // namespace

Fensterlage fensterlage_berechnen(int bildschirm_breite, int bildschirm_hoehe, int fenster_breite,
                                  int fenster_hoehe) {
  // C++ integer division truncates toward zero, as the formula asks.
  return {(bildschirm_breite - fenster_breite) / 2, (bildschirm_hoehe - 28 - fenster_hoehe) / 2};
}

Formlage formlage(const Anzeigeraum& raum, Senkrecht senkrecht, Groesse form) {
  const double v = raum.pixelverhaeltnis > 0 ? raum.pixelverhaeltnis : 1;
  const double passend = std::min(raum.breite / form.breite, raum.hoehe / form.hoehe);
  // The lower limit is divided by v because it counts device pixels: at v = 2 the form may shrink
  // to 0.25. std::clamp needs ordered limits, so v must be at least 0.125.
  const double s = std::clamp(passend * raum.zoom, kleinste_formskala / v, groesste_formskala);
  const double breite = s * form.breite;
  const double hoehe = s * form.hoehe;
  Formlage lage;
  lage.formskala = s;
  lage.links = formversatz(raum.breite, breite, v);
  lage.oben = senkrecht == Senkrecht::mitte ? formversatz(raum.hoehe, hoehe, v) : 0;
  lage.bildskala = std::clamp(s * v * raum.lupe, kleinste_formskala, groesste_formskala);
  lage.rollen = !passt(breite, raum.breite) || !passt(hoehe, raum.hoehe);
  return lage;
}

double formversatz(double platz, double groesse, double pixelverhaeltnis) {
  if (groesse >= platz) return 0;
  // Rounding happens in device pixels and is then converted back: a gap of 3 gives 1 at ratio 1,
  // but 1.5 at ratio 2.
  return std::floor((platz - groesse) / 2 * pixelverhaeltnis + 1e-9) / pixelverhaeltnis;
}

double startskala(Groesse verfuegbar, Groesse aussen) {
  return std::clamp(passende_skala(verfuegbar, aussen), kleinste_formskala, 1.0);
}

Groesse skalierte_groesse(double formskala, Groesse aussen) {
  // A hair of tolerance, so that 0.75 * 1024 stays 768 and does not become 767.
  const auto mal = [formskala](int n) {
    return static_cast<int>(std::floor(n * formskala + 1e-9));
  };
  return {mal(aussen.breite), mal(aussen.hoehe)};
}

Fensterlage auf_flaeche_halten(Fensterlage lage, const Flaeche& verfuegbar) {
  return {std::max(lage.links, verfuegbar.links), std::max(lage.oben, verfuegbar.oben)};
}

namespace {

// The start of a span of `laenge` moved, where needed, into [anfang, anfang + platz).
int in_spanne(int start, int laenge, int anfang, int platz) {
  // The outer max wins, so a span longer than platz starts at anfang and runs past the far end.
  return std::max(anfang, std::min(start, anfang + platz - laenge));
}

}  // namespace

Flaeche rechenweg_lage(const Flaeche& form, const Flaeche& verfuegbar) {
  const int breite = std::min(rechenweg_breite, verfuegbar.breite);
  const int hoehe = std::min(form.hoehe, verfuegbar.hoehe);
  const int rechts = form.links + form.breite + rechenweg_abstand;
  const int links = form.links - rechenweg_abstand - breite;
  const int platz_rechts = verfuegbar.links + verfuegbar.breite - (form.links + form.breite);
  const int platz_links = form.links - verfuegbar.links;
  int x = rechts;
  // With a form 1024 wide at 448 on an area from 0 to 1920, the right place would end at 2100 and
  // the left one start at -180. Both sides have 448 free, so x stays right and in_spanne pulls it
  // back to 1300.
  if (rechts + breite > verfuegbar.links + verfuegbar.breite &&
      (links >= verfuegbar.links || platz_links > platz_rechts))
    x = links;
  return {in_spanne(x, breite, verfuegbar.links, verfuegbar.breite),
          in_spanne(form.oben, hoehe, verfuegbar.oben, verfuegbar.hoehe), breite, hoehe};
}

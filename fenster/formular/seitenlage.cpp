/*
 * Splits the viewport into strip, form and optional panel. The form is scaled for the space under
 * the strip alone, and the panel then goes beside it, below it or over it.
 */
#include "fenster/formular/seitenlage.h"

#include <algorithm>
#include <cmath>

double leiste(double pixelverhaeltnis) {
  const double v = pixelverhaeltnis > 0 ? pixelverhaeltnis : 1;
  // At a ratio of 1.25 the strip needs 37.5 device pixels, takes 38 and so returns 30.4; the 1e-9
  // stops rounding noise from adding a pixel.
  return std::ceil(leistenhoehe * v - 1e-9) / v;
}

namespace {

double auf_geraetepixel(double wert, double v) {
  return std::floor(wert * v + 1e-9) / v;
}

}  // namespace

Seitenlage seitenlage(const Anzeigeraum& raum, bool tafel_offen) {
  const double v = raum.pixelverhaeltnis > 0 ? raum.pixelverhaeltnis : 1;
  Seitenlage s;
  s.leiste = leiste(v);
  Anzeigeraum unten = raum;
  unten.hoehe = std::max(0.0, raum.hoehe - s.leiste);
  s.form = formlage(unten);
  s.form.oben += s.leiste;
  if (!tafel_offen) return s;

  const double form_breite = s.form.formskala * fenstergroesse.breite;
  const double form_hoehe = s.form.formskala * fenstergroesse.hoehe;
  const double rest_rechts = raum.breite - form_breite;
  const double rest_unten = unten.hoehe - form_hoehe;
  if (rest_rechts >= tafel_mindestbreite) {
    // Form and panel side by side, centred together where the panel has its
    // greatest width.
    const double breite = std::min(rest_rechts, tafel_hoechstbreite);
    // With 800 left over, the panel takes 640 and the form starts at 80; with 400 left over, both
    // fill the width and the form starts at 0.
    s.form.links = auf_geraetepixel((rest_rechts - breite) / 2, v);
    s.tafel = {Tafelort::rechts, s.form.links + form_breite, s.leiste, breite, unten.hoehe};
  } else if (rest_unten >= tafel_mindesthoehe) {
    s.form.oben = s.leiste;
    s.tafel = {Tafelort::unten, 0, s.leiste + form_hoehe, raum.breite, rest_unten};
  } else {
    const double breite = std::min(raum.breite, tafel_hoechstbreite);
    s.tafel = {Tafelort::darueber, raum.breite - breite, s.leiste, breite, unten.hoehe};
  }
  return s;
}

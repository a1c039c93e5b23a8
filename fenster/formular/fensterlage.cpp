#include "fenster/formular/fensterlage.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kleinste_formskala = 0.5;
constexpr double groesste_formskala = 4.0;

double passende_skala(Groesse flaeche, Groesse form) {
  return std::min(static_cast<double>(flaeche.breite) / form.breite,
                  static_cast<double>(flaeche.hoehe) / form.hoehe);
}

}  // namespace

Fensterlage fensterlage_berechnen(int bildschirm_breite, int bildschirm_hoehe, int fenster_breite,
                                  int fenster_hoehe) {
  // C++ integer division truncates toward zero, as the formula asks.
  return {(bildschirm_breite - fenster_breite) / 2, (bildschirm_hoehe - 28 - fenster_hoehe) / 2};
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

double formskala_fuer(Groesse aussen, Groesse form) {
  return std::clamp(passende_skala(aussen, form), kleinste_formskala, groesste_formskala);
}

Fensterlage auf_flaeche_halten(Fensterlage lage, const Flaeche& verfuegbar) {
  return {std::max(lage.links, verfuegbar.links), std::max(lage.oben, verfuegbar.oben)};
}

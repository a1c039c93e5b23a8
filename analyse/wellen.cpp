#include "analyse/wellen.h"

void ue_ua_berechnen(Schaltungszustand&) {}
std::optional<long double> k_ue_berechnen(const Schaltungszustand&) {
  return std::nullopt;
}
std::optional<long double> k_ua_berechnen(const Schaltungszustand&) {
  return std::nullopt;
}

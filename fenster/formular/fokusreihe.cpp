#include "fenster/formular/fokusreihe.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

std::array<Bedienelement, 21> fokusreihe(int gewaehltes_item) {
  // The fields keep the order of Feld; the two buttons stand between w1 and R1.
  const auto nach_w1 = alle_felder.begin() + static_cast<std::ptrdiff_t>(Feld::E_w1) + 1;
  std::array<Bedienelement, 21> reihe;
  auto stelle = std::copy(alle_felder.begin(), nach_w1, reihe.begin());
  *stelle++ = Knopf::Bende;
  *stelle++ = Knopf::Binvertier;
  stelle = std::copy(nach_w1, alle_felder.end(), stelle);
  *stelle++ = Ausgangsitem{gewaehltes_item};
  *stelle++ = Knopf::Button1;
  *stelle = Knopf::B_ua;
  return reihe;
}

Bedienelement fokusnachbar(const std::optional<Bedienelement>& aktuell, int gewaehltes_item,
                           Richtung richtung) {
  const std::array<Bedienelement, 21> reihe = fokusreihe(gewaehltes_item);
  const bool vorwaerts = richtung == Richtung::vorwaerts;
  if (!aktuell) return vorwaerts ? reihe.front() : reihe.back();
  const Bedienelement platz = std::holds_alternative<Ausgangsitem>(*aktuell)
                                  ? Bedienelement{Ausgangsitem{gewaehltes_item}}
                                  : *aktuell;
  const auto stelle = std::find(reihe.begin(), reihe.end(), platz);
  // Every field and button stands in the order, and every item stands for the selected one.
  assert(stelle != reihe.end());
  const auto i = static_cast<std::size_t>(stelle - reihe.begin());
  const std::size_t n = reihe.size();
  return reihe[vorwaerts ? (i + 1) % n : (i + n - 1) % n];
}

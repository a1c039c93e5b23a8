#include "fenster/formular/fokusreihe.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

std::array<Bedienelement, 21> fokusreihe(int gewaehltes_item) {
  using enum Feld;
  return {EA0,
          EA1,
          EP1,
          EA2,
          EP2,
          EA3,
          EP3,
          EA4,
          EP4,
          E_f1,
          E_w1,
          Knopf::Bende,
          Knopf::Binvertier,
          E_r1,
          E_r2,
          E_r3,
          E_l,
          E_c,
          Ausgangsitem{gewaehltes_item},
          Knopf::Button1,
          Knopf::B_ua};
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

#include "fenster/formular/fokusreihe.h"

#include <algorithm>
#include <cassert>
#include <cstddef>

Fokusreihe fokusreihe(int gewaehltes_item) {
  // The fields keep the order of Feld; the two buttons stand between w1 and R1.
  const auto nach_w1 = alle_felder.begin() + static_cast<std::ptrdiff_t>(Feld::E_w1) + 1;
  Fokusreihe reihe;
  auto stelle = std::copy(alle_felder.begin(), nach_w1, reihe.begin());
  *stelle++ = Knopf::Bende;
  *stelle++ = Knopf::Binvertier;
  stelle = std::copy(nach_w1, alle_felder.end(), stelle);
  *stelle++ = Ausgangsitem{gewaehltes_item};
  *stelle++ = Knopf::Button1;
  *stelle = Knopf::B_ua;
  return reihe;
}

int reihenplatz(const Bedienelement& element) {
  // The order with this item as the selected one: the item's place is that
  // of whichever item is selected.
  const auto* item = std::get_if<Ausgangsitem>(&element);
  const Fokusreihe reihe = fokusreihe(item != nullptr ? item->index : 0);
  const auto stelle = std::find(reihe.begin(), reihe.end(), element);
  // Every field, button and item stands in the order.
  assert(stelle != reihe.end());
  return static_cast<int>(stelle - reihe.begin());
}

Bedienelement fokusnachbar(const std::optional<Bedienelement>& aktuell, int gewaehltes_item,
                           Richtung richtung) {
  const Fokusreihe reihe = fokusreihe(gewaehltes_item);
  const bool vorwaerts = richtung == Richtung::vorwaerts;
  if (!aktuell) return vorwaerts ? reihe.front() : reihe.back();
  const auto i = static_cast<std::size_t>(reihenplatz(*aktuell));
  const std::size_t n = reihe.size();
  return reihe[vorwaerts ? (i + 1) % n : (i + n - 1) % n];
}

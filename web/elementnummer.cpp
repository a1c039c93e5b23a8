/*
 * Packs fields, buttons and output items into one gapless run of integers and back, both
 * directions sharing the same two range starts.
 */
#include "web/elementnummer.h"

#include <cstddef>

namespace {

constexpr int erster_knopf = static_cast<int>(alle_felder.size());
constexpr int erstes_item = erster_knopf + static_cast<int>(alle_knoepfe.size());

struct Nummerngeber {
  int operator()(Feld feld) const { return static_cast<int>(feld); }
  int operator()(Knopf knopf) const { return erster_knopf + static_cast<int>(knopf); }
  int operator()(Ausgangsitem item) const { return erstes_item + item.index; }
};

}  // namespace

int element_nummer(const Bedienelement& element) {
  return std::visit(Nummerngeber{}, element);
}

std::optional<Bedienelement> element_aus_nummer(int nummer) {
  if (nummer < 0) return std::nullopt;
  // Inverts the cast in Nummerngeber only while alle_felder lists the fields in the order of their
  // enum values.
  if (nummer < erster_knopf) return alle_felder.at(static_cast<std::size_t>(nummer));
  // With 16 fields, 17 gives the button of value 1.
  if (nummer < erstes_item) return static_cast<Knopf>(nummer - erster_knopf);
  if (nummer < erstes_item + anzahl_ausgangsitems) return Ausgangsitem{nummer - erstes_item};
  return std::nullopt;
}

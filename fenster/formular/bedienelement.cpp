/*
 * Turns a control that can take the focus into its window name by visiting the variant: fields ask
 * feld_name, buttons index a table, output items append their index.
 */
#include "fenster/formular/bedienelement.h"

#include <array>
#include <cstddef>

namespace {

// Indexed by the numeric value of Knopf, so both must keep the same order.
constexpr std::array<const char*, alle_knoepfe.size()> knopfnamen{"Button1", "B_ua", "Binvertier",
                                                                  "Bende"};

struct Namensgeber {
  std::string operator()(Feld feld) const { return std::string(feld_name(feld)); }
  std::string operator()(Knopf knopf) const {
    return knopfnamen.at(static_cast<std::size_t>(knopf));
  }
  std::string operator()(Ausgangsitem item) const {
    return "RG_Ua_Wahl_" + std::to_string(item.index);
  }
};

}  // namespace

std::string elementname(const Bedienelement& element) {
  return std::visit(Namensgeber{}, element);
}

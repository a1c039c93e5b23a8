/*
 * Gives each fault kind its fixed German text and throws the fault for the checked operators.
 */
#include "analyse/gleitkomma.h"

const char* Gleitkommafehler::what() const noexcept {
  switch (art_) {
    case Gleitkommaart::Division:
      return "Gleitkommadivision durch Null";
    case Gleitkommaart::Ungueltig:
      return "Ungültige Gleitkommaoperation";
    case Gleitkommaart::Ueberlauf:
      return "Gleitkommaüberlauf";
  }
  // Reached only when art_ holds a value outside the three enumerators.
  return "Ungültige Gleitkommaoperation";
}

void gleitkommafehler_werfen(Gleitkommaart art) {
  throw Gleitkommafehler(art);
}

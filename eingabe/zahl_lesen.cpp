#include "eingabe/zahl_lesen.h"

Leseergebnis zahl_lesen(std::string_view text) {
  return {0, text.empty() ? 1 : 0};
}

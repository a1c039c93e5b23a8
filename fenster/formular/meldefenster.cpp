/*
 * Replaces every carriage return in a copy, so the message itself stays unchanged.
 */
#include "fenster/formular/meldefenster.h"

#include <algorithm>

std::string anzeigetext(const Meldefenster& meldung) {
  std::string text = meldung.text;
  std::replace(text.begin(), text.end(), '\r', '\n');
  return text;
}

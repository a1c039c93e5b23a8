/*
 * Decides by place first; the trigger matters only for controls other than fields.
 */
#include "fenster/formular/menueort.h"

#include <variant>

bool mitnahmemenue_oeffnet(Menueanlass anlass, const std::optional<Bedienelement>& ort) {
  if (!ort) return true;
  if (std::holds_alternative<Feld>(*ort)) return false;
  return anlass == Menueanlass::tastatur;
}

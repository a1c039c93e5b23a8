#pragma once

#include <optional>

#include "fenster/formular/bedienelement.h"

// The number by which the page and the core name a control that takes the
// focus: the fields 0 to 15 in the order of Feld, the buttons 16 to 19 in the
// order of Knopf, the items of the output choice 20 to 24. Numbers cross the
// boundary to JavaScript more cheaply than names.
int element_nummer(const Bedienelement& element);

// The control of a number; a number outside 0 to 24 gives nothing.
std::optional<Bedienelement> element_aus_nummer(int nummer);

#pragma once

#include <optional>

#include "fenster/formular/bedienelement.h"

// How the user asks for the context menu: with the pointer (a right click, a
// long press on a touch screen) or with the keyboard (the menu key, Shift+F10).
enum class Menueanlass { zeiger, tastatur };

// Whether the context menu opens, the same in both front-ends. `ort` is the
// control the pointer is over or that has the focus for a key, nothing for
// the drawing area and the panels and labels on it. The menu opens on the
// drawing area, and on a button or an item of the output choice from the
// keyboard only (a right click on a button is no request to take the picture
// away); never on a field, which keeps its own edit menu.
bool mitnahmemenue_oeffnet(Menueanlass anlass, const std::optional<Bedienelement>& ort);

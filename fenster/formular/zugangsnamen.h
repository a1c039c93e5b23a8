#pragma once

#include <string>
#include <string_view>

#include "fenster/formular/bedienelement.h"

// The German name and description a screen reader announces for a control.
struct Zugangstext {
  std::string name;
  std::string beschreibung;
};

// For every entry field, button and item of the output choice. A button's
// and an item's name holds the caption it shows (WCAG "label in name"), the
// output button's the caption it has at creation; its caption changes with
// every redraw, see zugangsname.
Zugangstext zugangstext(const Bedienelement& element);

// For the output choice as a whole.
Zugangstext zugangstext_ausgangswahl();

// The name of a control that shows this caption: the caption without its
// runs of blanks, which only place words on the screen ("U R3  anzeigen"
// gives "U R3 anzeigen").
std::string zugangsname(std::string_view aufschrift);

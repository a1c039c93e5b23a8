#pragma once

#include <string>

#include "fenster/formular/bedienelement.h"

// The German name and description a screen reader announces for a control.
struct Zugangstext {
  std::string name;
  std::string beschreibung;
};

// For every entry field, button and item of the output choice.
Zugangstext zugangstext(const Bedienelement& element);

// For the output choice as a whole.
Zugangstext zugangstext_ausgangswahl();

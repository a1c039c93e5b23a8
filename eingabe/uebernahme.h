#pragma once

#include <optional>
#include <string>

#include "analyse/zustand.h"
#include "eingabe/felder.h"

// What the window does after one field was taken over: an accepted entry has
// stored its value and brings the canonical text for the field (the window then
// redraws); a refused one brings the message for the "Fehler" box and, in the
// zero case of E_f1/E_w1, the text to leave in the field.
struct Uebernahmeergebnis {
  bool angenommen = false;
  std::string meldung;                        // refused: the whole message, "\r" = character 13
  std::optional<std::string> neuer_feldtext;  // text to write into the field, if any
};

// Takes the text of one field over: reads it ("," counts as "."), tests it and
// stores it into the field's parameter of z. Nothing is stored when refused.
Uebernahmeergebnis feld_uebernehmen(Feld feld, const std::string& feldtext, Schaltungszustand& z);

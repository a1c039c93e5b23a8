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
// The message of a refusal quotes the text; one longer than 80 characters or
// 4 lines only up to there, followed by "…".
Uebernahmeergebnis feld_uebernehmen(Feld feld, const std::string& eingabetext,
                                    Schaltungszustand& z);

// Whether a value lies in the range the take-over accepts: -B to B, both
// included, with B the extended value nearest to 1E+999.
bool im_wertebereich(long double wert);

// The message of the "Fehler" box when a text pasted or dropped into a field
// would make its text longer than the front-end's field can hold: `laenge`
// characters where it holds at most `hoechstlaenge`. The field keeps its text.
std::string meldung_zu_lang(std::size_t laenge, std::size_t hoechstlaenge);

#pragma once

#include <optional>
#include <string>

#include "eingabe/felder.h"

// Values that step: the arrow keys, Page Up/Down and the mouse wheel move the
// value of the focused field to the next point of the field's grid.

enum class Schrittrichtung { auf, ab };
// A small step (an arrow key, a notch of the wheel) or a large one (the same
// with Shift, or Page Up/Down).
enum class Schrittweite { klein, gross };

struct Wertschritt {
  Schrittrichtung richtung;
  Schrittweite weite;
  bool operator==(const Wertschritt&) const = default;
};

// The keys that step a field, as both front-ends name them. A notch of the
// wheel turned away from the user steps as `hoch`, one towards the user as
// `runter`.
enum class Schrittaste { hoch, runter, bild_hoch, bild_runter };

// Up and Down a small step, with Shift a large one; Page Up and Page Down a
// large one with or without Shift.
Wertschritt tastenschritt(Schrittaste taste, bool umschalt);

// The text of the value one step from `wert` (what the field's parameter
// holds) in the step's direction, or nothing where no step is made. The text
// is an exact decimal, so that taking it over as typed stores what typing it
// would store.
//
// - R1, R2, R3, L, C, f1 and w1: the next value of the E12 series (1.0 1.2
//   1.5 1.8 2.2 2.7 3.3 3.9 4.7 5.6 6.8 8.2 times a power of ten, from 1.0E-999
//   to 1.0E+999) beyond `wert`, so a value between two of them goes to the
//   nearer one in the arrow's direction. A large step is a decade: the value's
//   own digits times or divided by ten, as long as it stays within 1.0E-999
//   to 1.0E+999; 0 does not move.
// - Amplitudes: the step is 1 % of the magnitude, taken down to 1, 2 or 5
//   times a power of ten, at least 1 V; a large step is ten times that. The
//   value goes to the next multiple of the step beyond it (25 V to 26 V, 537 V
//   to 540 V). A1 to A4, which store magnitudes, stop at 0; A0 goes on to
//   negative values.
// - Phases: the next multiple of 1 degree beyond the value, of 15 degrees for
//   a large step. A phase of 10^18 degrees or more does not move.
// No step leaves the range the take-over accepts (-1E+999 to 1E+999).
std::optional<std::string> schrittwert(Feld feld, long double wert, Wertschritt schritt);

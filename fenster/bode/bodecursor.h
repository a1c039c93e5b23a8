#pragma once

#include "fenster/bode/bodebereich.h"
#include "fenster/bode/bodelage.h"

// The cursor of the Bode diagram: a vertical line through both panels at one
// angular frequency, with the readout of every curve there.
struct Bodecursor {
  long double omega = 1;
  bool sichtbar = true;
};

// The cursor at the fundamental w1, moved into the range.
Bodecursor cursor_start(const Schaltungszustand& z, const Bodebereich& b);

// One key press: a step of 1/50 decade, with grob (Shift) 1/5 decade, to the
// left (lower frequencies) or right; the result is clamped to the range.
enum class Cursorrichtung { links, rechts };
Bodecursor cursor_taste(Bodecursor c, const Bodebereich& b, Cursorrichtung r, bool grob);

// The cursor at a column of the box (mouse or touch): the angular frequency
// of that column, a column outside the panels taken as their nearest edge.
Bodecursor cursor_aus_pixel(int x, const Bodebox& box, const Bodebereich& b);

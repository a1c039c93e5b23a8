#pragma once

#include <cstddef>
#include <string_view>

#include "analyse/farbe.h"

// The fixed data of the main window that every front-end takes from here
// rather than writing it down itself.

struct Groesse {
  int breite = 0;
  int hoehe = 0;
  friend bool operator==(const Groesse&, const Groesse&) = default;
};

// The window's name, which is also its caption until the activation gives it
// the program's title.
inline constexpr std::string_view formname = "Form1";

// The window's outer size, which the activation sets; the picture the views
// draw has the same size.
inline constexpr Groesse fenstergroesse{1024, 740};

// The item of the output choice selected at creation: the third.
inline constexpr int startitem = 2;

// The face colour of the panels, which the input view also gives the fields
// of absent harmonics.
inline constexpr Farbe flaechenfarbe = clBtnFace;

// The most characters an entry field holds. A paste or a drop that would make
// its text longer is refused whole, since cutting it could turn one number
// into another.
inline constexpr std::size_t feld_hoechstlaenge = 32767;

inline constexpr bool passt_ins_feld(std::size_t laenge) {
  return laenge <= feld_hoechstlaenge;
}

#pragma once

#include <array>
#include <string>
#include <variant>

#include "eingabe/felder.h"

// The four buttons at the bottom right of the window.
enum class Knopf { Button1, B_ua, Binvertier, Bende };

// The buttons in the order of Knopf, as alle_felder lists the fields.
inline constexpr std::array alle_knoepfe{Knopf::Button1, Knopf::B_ua, Knopf::Binvertier,
                                         Knopf::Bende};

// One item of the output choice RG_Ua_Wahl, by its 0-based index (0 to 4);
// index i stands for the output choice i + 1.
struct Ausgangsitem {
  int index = 0;
  friend bool operator==(const Ausgangsitem&, const Ausgangsitem&) = default;
};

inline constexpr int anzahl_ausgangsitems = 5;

// A control that can take the focus: an entry field, a button or an item of
// the output choice. Panels, separators and labels never take it.
using Bedienelement = std::variant<Feld, Knopf, Ausgangsitem>;

// The control's name in the window: "EA0", "Bende", "RG_Ua_Wahl_2".
std::string elementname(const Bedienelement& element);

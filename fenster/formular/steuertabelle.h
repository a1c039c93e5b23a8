#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "eingabe/felder.h"
#include "fenster/ansichten/anzeigefelder.h"
#include "fenster/formular/oberflaeche.h"

// The control tree of the main window as data, free of any toolkit: every
// front-end builds its controls from these rows, so that the desktop window
// and the browser page have the same names, places, captions and fonts.

enum class Steuerart { Panel, Label, Wertlabel, Feld, Knopf, Radiogruppe };

inline constexpr std::array alle_steuerarten{Steuerart::Panel,     Steuerart::Label,
                                             Steuerart::Wertlabel, Steuerart::Feld,
                                             Steuerart::Knopf,     Steuerart::Radiogruppe};

// The kind's name as the page knows it: "panel", "label", "wertlabel",
// "feld", "knopf", "radiogruppe".
std::string_view steuerart_name(Steuerart art);

// The fonts of the table: a face asked for by name, with fixed pitch
// requested, at a character height in pixels. `geerbt` takes the font of the
// container, in the end the window's.
enum class Schriftwahl { geerbt, arial11, arial13, ms_sans13, ms_sans16 };

// `blankbreite`, when not 0, is the width of a blank in pixels that captions
// in this font are drawn with: "MS Sans Serif" at 13 pixels has a blank of 3
// pixels where its substitute has 4, and the captions of the component values
// run 39 blanks, which would push their units out of the panel with the wider
// blank.
struct Schriftangabe {
  std::string_view name;
  int pixel = 0;
  int blankbreite = 0;
};

inline constexpr std::array alle_schriften{Schriftwahl::arial11, Schriftwahl::arial13,
                                           Schriftwahl::ms_sans13, Schriftwahl::ms_sans16};

// The face and height of a font of the table; `geerbt` gives the window's.
Schriftangabe schriftangabe(Schriftwahl wahl);

// One control: its name, kind, container (empty: the window itself), box in
// the container's pixels, caption at creation (UTF-8), font, and for an entry
// field or a button the control of the form it stands for.
struct Steuerzeile {
  std::string name;
  Steuerart art = Steuerart::Panel;
  std::string eltern;
  int links = 0, oben = 0, breite = 0, hoehe = 0;
  std::string text;
  Schriftwahl schrift = Schriftwahl::geerbt;
  std::optional<Bedienelement> element = std::nullopt;
};

// The whole control tree, containers before their contents. Entry fields
// come after the labels they lie on; a front-end keeps them above all labels.
const std::vector<Steuerzeile>& steuertabelle();

// What a value label shows until the first redraw replaces it.
inline constexpr std::string_view wertlabel_platzhalter = "1.23456E+123";

// What a control shows at creation: a label or button its caption, a value
// label the placeholder, an entry field its own name.
std::string anfangstext(const Steuerzeile& zeile);

// The items of the output choice with their trailing blanks, in index order.
inline constexpr std::array<std::string_view, anzahl_ausgangsitems> ausgangsitem_texte{
    "UA = U R1", "UA = U R2  ", "UA = U R3 ", "UA = U L ", "UA = U C "};

// The control names of the value labels and of the captions the form sets;
// an item's name is its elementname.
std::string_view wertlabel_name(Wertlabel label);
std::string_view aufschrift_name(Aufschrift aufschrift);

// Where item `index` of the output choice sits inside the group RG_Ua_Wahl,
// in the group's pixels at scale 1, for both front-ends: two columns filled
// column by column, each (breite - 10) div 2 wide at 8 and 8 + that width;
// the three rows share the height left below one text line of the group's
// font (15 pixels for its 13-pixel face) and a 5-pixel margin, and a radio
// button 21 pixels high, taller than its row, is centred on the row.
struct Rechteck {
  int links = 0, oben = 0, breite = 0, hoehe = 0;
  friend bool operator==(const Rechteck&, const Rechteck&) = default;
};
Rechteck ausgangsitem_platz(int index);

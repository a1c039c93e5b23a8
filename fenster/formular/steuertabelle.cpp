/*
 * Builds the main window's controls as one table of rows, each with name, kind, parent, place,
 * size and text, and answers questions about it. steuertabelle fills the table on its first call
 * through tabelle_aufbauen, which uses small row helpers and two routines for the crowded panels.
 * A row's place counts from its parent's corner, so nested offsets add up. The name arrays are
 * indexed by an enumerator's numeric value and have to keep the order of their enums.
 */
#include "fenster/formular/steuertabelle.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

using enum Schriftwahl;

// The row of an entry field in its panel, 105 x 24 pixels with its top-left
// corner at (links, oben).
Steuerzeile feldzeile(Feld feld, const char* eltern, int links, int oben) {
  // The text stays empty because anfangstext shows a field's name instead; element ties the row to
  // its control.
  return {.name = std::string(feld_name(feld)),
          .art = Steuerart::Feld,
          .eltern = eltern,
          .links = links,
          .oben = oben,
          .breite = 105,
          .hoehe = 24,
          .text = {},
          .element = feld};
}

// A button of the bottom row, 22 pixels high at 677.
Steuerzeile knopfzeile(Knopf knopf, int links, int breite, const char* text) {
  return {.name = elementname(knopf),
          .art = Steuerart::Knopf,
          .eltern = {},
          .links = links,
          .oben = 677,
          .breite = breite,
          .hoehe = 22,
          .text = text,
          .element = knopf};
}

// A caption with a run of blanks in the middle, so that the run's length is
// written as a number and not counted in the source.
std::string luecke(const char* vorne, int blanks, const char* hinten) {
  // luecke("A0 =", 28, "V") gives 33 characters. The count must not be negative: the cast would
  // make it huge and the string constructor would throw.
  return vorne + std::string(static_cast<std::size_t>(blanks), ' ') + hinten;
}

Steuerzeile label(const char* name, const char* eltern, int links, int oben, int breite,
                  std::string text) {
  using enum Steuerart;
  return {name, Label, eltern, links, oben, breite, 16, std::move(text)};
}

// Value labels share the left edge 60 in P_U and carry no text here, since anfangstext supplies
// the placeholder.
Steuerzeile wertlabel(const char* name, int oben, int breite) {
  using enum Steuerart;
  return {name, Wertlabel, "P_U", 60, oben, breite, 16, {}};
}

// A separator is an ordinary Panel row 4 pixels high, so art alone does not tell it from a panel
// with children.
Steuerzeile trenner(const char* name, int oben) {
  using enum Steuerart;
  return {name, Panel, "P_U", 3, oben, 212, 4, {}};
}

// Rows of P_U from top to bottom: the formula labels, then per harmonic its
// separator, amplitude field and label, phase field and label, and the
// effective value with its value label.
void eingangspanel(std::vector<Steuerzeile>& t) {
  // The blocks are not evenly spaced: the separators at 108, 181, 252 and 323 lie 73, 71 and 71
  // apart. Inserting a row means moving those below it by hand.
  const char* p = "P_U";
  t.push_back(label("Lu1", p, 2, 3, 213, "UE(t) = A0 + A1·sin(1·w1·t+Phi_1) + "));
  t.push_back(label("Lu2", p, 40, 22, 168, "      + A2·sin(2·w1·t+Phi_2) +"));
  t.push_back(label("Lu3", p, 40, 40, 160, "+ ... + A4·sin(4·w1·t+Phi_4)"));
  t.push_back(trenner("Panel2", 58));
  t.push_back(label("Lu4", p, 24, 67, 149, luecke("A0 =", 28, "V")));
  // The field covers 55 to 160 of a label that runs from 24 to 173; the label's blanks leave room
  // for it before the unit.
  t.push_back(feldzeile(Feld::EA0, p, 55, 64));
  t.push_back(label("Lu5", p, 8, 90, 166, luecke("U0eff =", 29, "V")));
  t.push_back(wertlabel("LU0eff", 90, 84));
  t.push_back(trenner("Panel3", 108));
  t.push_back(label("Lu6", p, 24, 118, 149, luecke("A1 =", 28, "V")));
  t.push_back(feldzeile(Feld::EA1, p, 55, 115));
  t.push_back(label("Lu8", p, 16, 138, 150, luecke("Phi_1 =", 25, "°")));
  t.push_back(feldzeile(Feld::EP1, p, 55, 136));
  t.push_back(label("LU7", p, 8, 164, 170, luecke("U1eff =", 29, "V ")));
  t.push_back(wertlabel("LU1eff", 164, 84));
  t.push_back(trenner("Panel4", 181));
  t.push_back(label("Lu9", p, 24, 191, 149, luecke("A2 =", 28, "V")));
  t.push_back(feldzeile(Feld::EA2, p, 55, 188));
  t.push_back(label("Lu11", p, 16, 211, 150, luecke("Phi_2 =", 25, "°")));
  t.push_back(feldzeile(Feld::EP2, p, 55, 209));
  t.push_back(label("Lu10", p, 8, 235, 162, luecke("U2eff =", 28, "V")));
  t.push_back(wertlabel("LU2eff", 235, 84));
  t.push_back(trenner("Panel5", 252));
  t.push_back(label("Lu12", p, 24, 262, 149, luecke("A3 =", 28, "V")));
  t.push_back(feldzeile(Feld::EA3, p, 55, 259));
  t.push_back(label("Lu14", p, 16, 282, 150, luecke("Phi_3 =", 25, "°")));
  t.push_back(feldzeile(Feld::EP3, p, 55, 280));
  t.push_back(label("Lu13", p, 8, 306, 162, luecke("U3eff =", 28, "V")));
  t.push_back(wertlabel("LU3eff", 306, 84));
  t.push_back(trenner("Panel6", 323));
  t.push_back(label("Label1", p, 24, 333, 149, luecke("A4 =", 28, "V")));
  t.push_back(feldzeile(Feld::EA4, p, 55, 330));
  t.push_back(label("Lu15", p, 16, 354, 150, luecke("Phi_4 =", 25, "°")));
  t.push_back(feldzeile(Feld::EP4, p, 55, 351));
  t.push_back(label("Label2", p, 8, 377, 166, luecke("U4eff =", 29, "V")));
  t.push_back(wertlabel("Lu4eff", 377, 34));
  t.push_back(trenner("Panel10", 395));
  t.push_back(label("Label11", p, 24, 408, 158, luecke(" f1 =", 29, "Hz")));
  t.push_back(feldzeile(Feld::E_f1, p, 56, 405));
  t.push_back(label("Label12", p, 24, 432, 172, luecke("w1 =", 28, "1/sec")));
  t.push_back(feldzeile(Feld::E_w1, p, 56, 429));
}

// Fields are 24 high but only 21 apart (5, 26, 47, 68, 89), so neighbours overlap by 3 pixels; the
// last ends at 113, inside Panel8's 115.
void bauelementpanel(std::vector<Steuerzeile>& t) {
  const char* p = "Panel8";
  t.push_back(label("Label5", p, 24, 8, 172, luecke("R1 =", 39, "Ohm")));
  t.push_back(label("Label6", p, 24, 29, 172, luecke("R2 =", 39, "Ohm")));
  t.push_back(label("Label7", p, 24, 50, 172, luecke("R3 =", 39, "Ohm")));
  t.push_back(label("Label8", p, 24, 71, 191, luecke("   L =", 39, "Henry    ")));
  t.push_back(label("Label9", p, 24, 92, 181, luecke("   C =", 39, "Farad")));
  t.push_back(feldzeile(Feld::E_r1, p, 55, 5));
  t.push_back(feldzeile(Feld::E_r2, p, 55, 26));
  t.push_back(feldzeile(Feld::E_r3, p, 55, 47));
  t.push_back(feldzeile(Feld::E_l, p, 55, 68));
  t.push_back(feldzeile(Feld::E_c, p, 55, 89));
}

// Adds each parent before its children, so controls can be created in table order. The three outer
// panels stack without a gap: 484, then 484 + 144 = 628, then 628 + 85 = 713; a new height for one
// means moving those below.
std::vector<Steuerzeile> tabelle_aufbauen() {
  using enum Steuerart;
  std::vector<Steuerzeile> t;
  t.push_back({"Panel1", Panel, {}, 0, 0, 224, 484, {}, arial11});
  t.push_back({"Label4", Label, "Panel1", 8, 3, 201, 20, "Tarovel am Eingang", ms_sans16});
  t.push_back({"P_U", Panel, "Panel1", 2, 27, 220, 456, {}, arial13});
  eingangspanel(t);
  t.push_back({"Panel7", Panel, {}, 0, 484, 224, 144, {}, arial11});
  t.push_back({"Label3", Label, "Panel7", 16, 3, 177, 20, "Werte  der  Bauelemente", ms_sans16});
  t.push_back({"Panel8", Panel, "Panel7", 2, 27, 220, 115, {}, ms_sans13});
  bauelementpanel(t);
  t.push_back({"Panel9", Panel, {}, 0, 628, 224, 85, {}});
  t.push_back({"Label10", Label, "Panel9", 8, 3, 210, 20, "Wahl der Ausgangsspannung", ms_sans16});
  t.push_back({"RG_Ua_Wahl", Radiogruppe, "Panel9", 8, 23, 210, 60, {}, ms_sans13});
  t.push_back(knopfzeile(::Knopf::Button1, 552, 115, "Frequenzgang"));
  t.push_back(knopfzeile(::Knopf::B_ua, 688, 105, "UA anzeigen"));
  t.push_back(knopfzeile(::Knopf::Binvertier, 803, 90, "Invertieren"));
  t.push_back(knopfzeile(::Knopf::Bende, 910, 90, "Beenden"));
  return t;
}

// The size comes from alle_steuerarten: too many names fail to compile, but too few leave empty
// names at the end.
constexpr std::array<std::string_view, alle_steuerarten.size()> steuerart_namen{
    "panel", "label", "wertlabel", "feld", "knopf", "radiogruppe"};

// The spelling has to match the row names exactly, including the lower-case u in Lu4eff.
constexpr std::array<std::string_view, alle_wertlabel.size()> wertlabel_namen{
    "LU0eff", "LU1eff", "LU2eff", "LU3eff", "Lu4eff"};
constexpr std::array<std::string_view, alle_aufschriften.size()> aufschrift_namen{
    "Lu1", "Lu2", "Lu3", "Lu8", "Lu11", "Lu14", "Lu15", "B_ua"};

}  // namespace

// geerbt gives the same Arial 11 as arial11, so there is a font for every choice.
Schriftangabe schriftangabe(Schriftwahl wahl) {
  switch (wahl) {
    case arial13:
      return {"Arial", 13};
    case ms_sans13:
      return {"MS Sans Serif", 13, 3};
    case ms_sans16:
      return {"MS Sans Serif", 16};
    case arial11:
    case geerbt:
      break;
  }
  return {"Arial", 11};
}

// The static local is built once and lives until the program ends, so references and iterators
// into it may be kept.
const std::vector<Steuerzeile>& steuertabelle() {
  static const std::vector<Steuerzeile> tabelle = tabelle_aufbauen();
  return tabelle;
}

// A value beyond the enum makes at throw std::out_of_range instead of reading past the array; the
// other two name lookups do the same.
std::string_view steuerart_name(Steuerart art) {
  return steuerart_namen.at(static_cast<std::size_t>(art));
}

std::string anfangstext(const Steuerzeile& zeile) {
  switch (zeile.art) {
    case Steuerart::Wertlabel:
      return std::string(wertlabel_platzhalter);
    case Steuerart::Feld:
      return zeile.name;
    case Steuerart::Label:
    case Steuerart::Knopf:
    case Steuerart::Panel:
    case Steuerart::Radiogruppe:
      break;
  }
  return zeile.text;
}

std::string_view wertlabel_name(Wertlabel label) {
  return wertlabel_namen.at(static_cast<std::size_t>(label));
}

std::string_view aufschrift_name(Aufschrift aufschrift) {
  return aufschrift_namen.at(static_cast<std::size_t>(aufschrift));
}

// Items fill a column of three before the next one starts. In the 210 x 60 group a row is (60 - 15
// - 5) / 3 = 13 high and a column (210 - 10) / 2 = 100 wide, so index 4 (column 1, row 1) lands at
// x = 108, y = 15 + 13 - 4 = 24.
Rechteck ausgangsitem_platz(int index) {
  constexpr int textzeile = 15;
  constexpr int mindesthoehe = 21;
  // Relies on the table holding a Radiogruppe row, RG_Ua_Wahl; its size sets the whole grid.
  const auto gruppe =
      std::find_if(steuertabelle().begin(), steuertabelle().end(),
                   [](const Steuerzeile& z) { return z.art == Steuerart::Radiogruppe; });
  const int gruppenbreite = gruppe->breite, gruppenhoehe = gruppe->hoehe;
  const int zeilenhoehe = (gruppenhoehe - textzeile - 5) / 3;
  const int spaltenbreite = (gruppenbreite - 10) / 2;
  const int hoehe = std::max(zeilenhoehe, mindesthoehe);
  // Items are 21 high on rows 13 apart, so neighbours overlap by 8 pixels; the halved difference,
  // -4, centres each on its row.
  return {8 + (index / 3) * spaltenbreite,
          textzeile + (index % 3) * zeilenhoehe + (zeilenhoehe - hoehe) / 2, spaltenbreite, hoehe};
}

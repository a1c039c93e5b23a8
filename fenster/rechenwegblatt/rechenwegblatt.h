#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analyse/zustand.h"
#include "fenster/ansichten/leinwand.h"
#include "fenster/raster/bildleinwand.h"
#include "fenster/rechenweg/rechenweg.h"
#include "fenster/rechenweg/zeigerbild.h"
#include "fenster/rechenwegblatt/formelsatz.h"

// The worked solution typeset as a sheet for the desktop window and its
// print: per section its title over a rule, the phasor diagram of a complete
// harmonic, then each step with its number and name, its formulas (a formula
// wider than the sheet broken into lines), its explanation as running text
// and its fault in the fault colour, and at the end the plausibility line.
// The sheet is laid out once in form pixels and drawn through the canvas, so
// the rasteriser draws it alike at every scale and on every machine.
//
// It shows what the document holds: pass the part the reader has revealed
// (sichtbarer_teil of the level and the step count).
//
// In the desktop window: Bildleinwand bild(blatt.breite, blatt.hoehe, skala),
// then blatt_zeichnen(bild, blatt, z) (or blatt_bild below). For print: per
// page of blatt_seiten(blatt, a4_seitenhoehe) a Bildleinwand of a4_breite x
// a4_seitenhoehe at the printer's scale and blattseite_zeichnen onto it.

// The printable area of an A4 page in portrait at 96 form pixels per inch
// (794 x 1123): 57 pixels (15 mm) of margin left and right, 80 (21 mm) at top
// and bottom. The sheet for print is laid out at this width.
inline constexpr int a4_breite = 680;
inline constexpr int a4_seitenhoehe = 962;

// A piece of the sheet at its place: a text or formula line on its baseline,
// or the phasor diagram in its box.
enum class Blattrolle { Text, Fehler, Linie, Zeigerbild };

struct Blattstueck {
  Blattrolle rolle = Blattrolle::Text;
  int x = 0, grundlinie = 0;
  Formelsatz satz;                   // Text, Fehler; Linie: a rule of satz.breite
  std::optional<Zeigersatz> zeiger;  // Zeigerbild
  Zeigerbox box;                     // Zeigerbild
  int oben() const;                  // the first row and one past the last it covers
  int unten() const;
};

// The rows a step covers, and its text for a screen reader: "3. name", then
// each formula as plain text, the explanation and the fault, one per line.
struct Blattschritt {
  int abschnitt = 0;  // index into the document's sections
  int nummer = 0;
  int oben = 0, unten = 0;
  std::string klartext;
};

struct Blattabschnitt {
  int k = 0;
  int oben = 0;
};

// A part that a page break never cuts: a section's title with what follows
// it, the phasor diagram, a step, the plausibility line.
struct Blattblock {
  int oben = 0, unten = 0;
};

struct Blatt {
  int breite = 0, hoehe = 0;
  std::vector<Blattstueck> stuecke;
  std::vector<Blattschritt> schritte;
  std::vector<Blattabschnitt> abschnitte;
  std::vector<Blattblock> bloecke;
};

// Lays out the document for a width in form pixels.
Blatt blatt_setzen(const Rechenweg& gezeigt, int breite);

// On screen the form's scheme (z.invertiert), on paper the light scheme on white.
enum class Blattausgabe { Bildschirm, Papier };

// The colours of a sheet: the ground, texts and formulas, faults, the rule
// under a title; `zustand` is z with the palette of the scheme, for the
// phasor diagram.
struct Blattfarben {
  Farbe grund, text, fehler, linie;
  Schaltungszustand zustand;
};
Blattfarben blattfarben(const Schaltungszustand& z, Blattausgabe ausgabe);

// Draws the sheet from (0, 0): the ground over blatt.breite x blatt.hoehe
// first, then every piece.
void blatt_zeichnen(Leinwand& l, const Blatt& blatt, const Schaltungszustand& z,
                    Blattausgabe ausgabe = Blattausgabe::Bildschirm);

// The sheet drawn into a canvas of its own size at `skala` device pixels per
// form pixel, for a window to show.
std::unique_ptr<Bildleinwand> blatt_bild(const Blatt& blatt, const Schaltungszustand& z,
                                         double skala,
                                         Blattausgabe ausgabe = Blattausgabe::Bildschirm);

// Pages of at most `seitenhoehe` rows, broken only between blocks. A block
// taller than a page (which the worked solution's steps never are at the A4
// height) goes on pages of its own, cut at their edges.
struct Blattseite {
  int oben = 0, unten = 0;
};
std::vector<Blattseite> blatt_seiten(const Blatt& blatt, int seitenhoehe);

// Draws one page on paper from (0, 0): white ground over blatt.breite x the
// page's height, the pieces within the page shifted up by seite.oben.
void blattseite_zeichnen(Leinwand& l, const Blatt& blatt, const Blattseite& seite,
                         const Schaltungszustand& z);

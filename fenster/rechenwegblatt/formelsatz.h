#pragma once

#include <string>
#include <vector>

#include "analyse/farbe.h"
#include "fenster/ansichten/leinwand.h"
#include "fenster/rechenweg/formel.h"

// The formula tree typeset for the canvas: fractions with a bar and their
// parts centred over it, the root sign drawn as a hook with an overline,
// indices and exponents in the smaller face, hats, a drawn sum sign with its
// limits, and parentheses and magnitude bars that grow with a taller content.
// Texts use the canvas's two form faces (13 px for the formula, 11 px for
// indices, exponents and the parts of nested fractions), every other mark is
// drawn as lines, so that the rasteriser draws the same formula at every
// scale.
//
// A laid-out formula is a box around its baseline: `oben` rows above it (the
// rows baseline - oben .. baseline - 1), `unten` rows on and below it
// (baseline .. baseline + unten - 1), `breite` columns from its left edge. Its
// pieces are placed relative to the left edge on the baseline.

enum class Satzschrift { Text, Klein };  // 13 px and 11 px

struct Satzelement {
  enum class Art { Text, Linie };
  Art art = Art::Text;
  // Text: x1 its left edge, y1 its baseline. Line: from (x1, y1) to (x2, y2),
  // both end pixels included.
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  Satzschrift schrift = Satzschrift::Text;
  std::string text;  // UTF-8
};

struct Formelsatz {
  int breite = 0, oben = 0, unten = 0;
  std::vector<Satzelement> elemente;
};

// The metrics of a face as the rasteriser draws it at the form's scale.
int schrift_pixel(Satzschrift s);  // the canvas's Font.Height is its negative
int text_breite(const std::string& text, Satzschrift s);

// A text as one box, its height that of its ink but at least a capital's.
Formelsatz text_setzen(const std::string& text, Satzschrift s = Satzschrift::Text);

// Running text in which "X_L" or "U_A,1" stands for a symbol with an
// index: the letters and digits after the underscore are set as the index.
Formelsatz text_mit_indizes(const std::string& text, Satzschrift s = Satzschrift::Text);

// The formula in one line.
Formelsatz formel_setzen(const Formel& f, Satzschrift s = Satzschrift::Text);

// The formula in lines no wider than `breite`: a formula that does not fit
// breaks before a "=" of its top level, and a piece between two of them that
// is still too wide breaks before one of its operators (or any part). Every
// line after the first begins at `einzug`, which its width includes. A part
// wider than the whole width stands on a line of its own and overhangs.
std::vector<Formelsatz> formel_umbrechen(const Formel& f, int breite, int einzug);

// Draws the formula with its left edge at x and its baseline at `grundlinie`,
// texts and lines in `farbe`. Sets the canvas's pen (width 1, solid), a clear
// brush and the font (Arial of 13 or 11 px) as it goes.
void formelsatz_zeichnen(Leinwand& l, const Formelsatz& satz, int x, int grundlinie, Farbe farbe);

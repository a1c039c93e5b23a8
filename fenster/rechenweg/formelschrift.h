#pragma once

#include <string>

#include "fenster/rechenweg/formel.h"
#include "fenster/rechenweg/rechenweg.h"
#include "fenster/rechenweg/stufen.h"

// Writers of the formula tree and of the worked solution as plain strings,
// for the front-ends to hand on: MathML Core for the page, which the browsers
// typeset and screen readers read, and LaTeX with amsmath for "Als LaTeX
// kopieren". Neither writer lays anything out; the typesetting is the
// reader's.

// <math xmlns="http://www.w3.org/1998/Math/MathML" display="block">…</math>
std::string mathml(const Formel& f);

// The formula in LaTeX math mode (without the surrounding \[ \]); the decimal
// comma is written {,} so that TeX sets no space after it.
std::string latex(const Formel& f);

// Running German text for LaTeX's text mode: special characters escaped,
// symbols such as X_L, ω, Ω, → and ∞ set in math mode.
std::string latex_text(const std::string& text);

// The whole worked solution as a LaTeX document that pdflatex compiles:
// article on A4, amsmath, T1 fonts; one section per harmonic and the total,
// each step with its name, its formulas (as the level shows them), its
// explanation or fault text, and the plausibility line.
std::string latex_dokument(const Rechenweg& rw, Stufe stufe = Stufe::Formeln_mit_Zahlen);

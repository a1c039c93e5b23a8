#pragma once

#include <string>
#include <vector>

#include "fenster/rechenweg/rechenwegsicht.h"

// The worked solution as the page shows it: an HTML fragment of the part as
// shown, real text that a reader selects, copies and has read out, with every
// formula in MathML for the browser to typeset. Per section a heading, the
// numbered steps (the name, the formulas the level shows, the explanation and
// a fault in a paragraph of class "fehler"), a canvas for the phasor diagram
// of a complete harmonic section (class "zeiger", data-k the harmonic; the
// page draws the core's picture into it) and the plausibility line. Steps
// not yet revealed are not in it at all. Every text is escaped, so that no
// character of the document's texts becomes markup.
std::string rechenweg_html(const Rechenwegbild& bild);

// What "Rechenweg drucken" prints: the part as shown and, after a harmonic,
// the total at the same level, so that the sheet ends with the sums the
// harmonic's values go into.
Rechenwegbild rechenweg_druckteil(const Rechenwegbild& bild);

// The text the phasor diagram of a harmonic section stands for, for its
// accessible name: "Zeigerdiagramm k = 1: Û_E = 10 V ∠ 0°, …".
std::string zeigerbild_beschreibung(const Abschnitt& abschnitt);

// Text for HTML content and attribute values: & < > " ' as references.
std::string html_text(const std::string& text);

// A chain "a = b = c" as the rows "a = b" and "= c" the page writes one under
// the other, so that a long chain (a complex result in rectangular and polar
// form) fits a narrow panel as it is written by hand; a formula with at most
// one "=" is its one row, unchanged.
std::vector<Formel> formelzeilen(const Formel& f);

#pragma once

#include "analyse/zustand.h"
#include "fenster/ansichten/leinwand.h"
#include "fenster/rechenweg/rechenweg.h"

// The phasor diagram of one harmonic, drawn through the canvas so that both
// front-ends and every scale show the same picture. The input phasor Û_E
// from the origin, and the mesh's voltages tip to tail: Û_R1, Û_L and Û_R3
// close on Û_E, and Û_R2 and Û_C, starting where Û_R3 starts, close on Û_R3's
// tip. The current Î has its own scale. The chosen output is drawn in the
// output colour, the input in the input colour, the current in the
// frequency-response colour and the other voltages in the text colour, each
// with its name beside it; the arcs of the angles of Û_E and Î are dotted in
// the grid colour; axes and the two scales are in the text colour.
//
// The voltages are scaled together so that the figure they make fills the
// box, the current on its own so that it is three quarters as long as the
// longest voltage phasor; both scales are written under the diagram. A
// coordinate is the quotient of the value's distance from the figure's edge
// over the figure's span, times the box's pixels, rounded halves to even.

struct Zeigerbox {
  int links = 0, oben = 0, breite = 0, hoehe = 0;
};

struct Pixelpunkt {
  int x = 0, y = 0;
  friend bool operator==(const Pixelpunkt&, const Pixelpunkt&) = default;
};

// Where the phasors were drawn, start and tip, for the tests and for a
// front-end that points at one of them.
struct Zeigerstrecke {
  Pixelpunkt von, bis;
};
struct Zeigerlage {
  bool gezeichnet = false;  // false when every voltage is 0: only the axes and a note
  Zeigerstrecke U_E, I, U_R1, U_L, U_R3, U_R2, U_C;
};

// Draws the phasors of `satz` into the box, the output chosen by z.ua_wahl
// (1 = U R1 .. 5 = U C) in z.farbe_ua. Leaves pen, brush and font as it set
// them: pen width 1, solid, in z.farbe_text; brush clear; Arial 13.
Zeigerlage zeigerbild_zeichnen(Leinwand& leinwand, const Zeigersatz& satz,
                               const Schaltungszustand& z, const Zeigerbox& box);

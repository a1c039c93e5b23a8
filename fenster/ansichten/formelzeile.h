#pragma once

#include <array>
#include <optional>
#include <string>

#include "fenster/ansichten/leinwand.h"

// The five term rows of a voltage formula box, shared by the input summary
// and the output summary: both write a voltage as DC part plus four sine terms
// in the same layout, only shifted vertically.

// Text of term row i (0..4) at x 300. Row 0: the DC part in "%.5e" + " V +".
// Rows 1..4: amplitude in "%.5e" + " V · sin ( " + i + "·w1·t + " + phase in
// "%7.3f" + " ° )"; a negative phase takes "·w1·t - " and is written by its
// magnitude. The phase is shown as given, not reduced to ±180°.
std::string formelzeile_text(int i, long double amplitude, long double phase_grad);

// Draws the five rows at y = y_zeile0 + 18·i: the index i at x 258, the term
// text at x 300, and " + " at x 550 on rows 1 to 3 (row 0 carries its plus
// inside its text, row 4 ends the sum). phase_grad[0] is not used.
void formelzeilen_zeichnen(Leinwand& leinwand, int y_zeile0,
                           const std::array<long double, 5>& amplitude,
                           const std::array<long double, 5>& phase_grad);

// The four frames of a summary box whose top edge lies at `oben`, from
// x 240 to 580: the header band (22 high), the column of harmonic numbers
// (50 wide) and the table of terms (119 high), then the whole box with the
// line of effective value and distortion factor (144 high).
void summenrahmen_zeichnen(Leinwand& leinwand, int oben);

// The distortion-factor text of a summary box for the voltage named (e.g. "UE"):
// " k UE = " + the factor in "%7.3f" + " %", or " k UE : ENTFÄLLT" when the
// factor does not apply.
std::string klirrfaktor_text(const std::string& spannung, std::optional<long double> k);

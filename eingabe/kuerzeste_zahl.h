#pragma once

#include <optional>
#include <string>

// The shortest text that zahl_lesen reads back as exactly `wert`, sign and
// every bit included: the fewest significant digits that do it (1 to 21, as
// the exact decimal conversion gives them, its neighbours too where the reader
// rounds its digit sum), written in the shortest of the plain form (".5",
// "40", "628.3185307") and the forms with an exponent ("1e-6", "12e-9",
// "1.5e300"); of equal lengths the plain form first. A zero is "0" or "-0".
// Nothing for an infinity or a NaN, which no text reads as, nor when no text
// of at most `hoechstens` significant digits reads as the value.
std::optional<std::string> kuerzeste_zahl(long double wert, int hoechstens = 21);

// Whether zahl_lesen reads the whole text as exactly `wert`, bit for bit.
bool liest_genau(const std::string& text, long double wert);

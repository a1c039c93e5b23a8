#pragma once

#include <string_view>

// Result of reading a number: the value, and the 1-based position at which
// reading stopped (0 when the whole text is a number).
struct Leseergebnis {
  long double wert = 0;
  int position = 0;
};

// Reads a decimal number: leading blanks (character 32 only), an optional sign,
// a mantissa with optional point, an optional exponent "E"/"e". Throws
// Gleitkommafehler (overflow) when the value leaves the extended range.
Leseergebnis zahl_lesen(std::string_view text);

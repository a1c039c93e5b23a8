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
//
// The position counts from the first character, leading blanks included; it
// is one past the end when the text ends too early, and 1 for an empty text.
// The mantissa digits are accumulated as v := 10*v + digit while they are
// read; the value of a complete number is v * 10^s with s = exponent - digits
// after the point, rounded once from the exact product. From s >= 5120 the
// value is infinite, from s <= -5120 it is 0, whatever the digits.
Leseergebnis zahl_lesen(std::string_view text);

// The extended value nearest to 10^n; infinite from n = 4933 on.
long double zehnerpotenz(int n);

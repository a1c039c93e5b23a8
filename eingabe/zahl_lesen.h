#pragma once

#include <string_view>

// Result of reading a number: the value, and the 1-based position at which
// reading stopped (0 when the whole text is a number).
struct Leseergebnis {
  long double wert = 0;
  int position = 0;
};

// Reads a decimal number: leading blanks (character 32 only), an optional sign,
// a mantissa with optional point, an optional exponent "E"/"e".
//
// The position counts from the first character, leading blanks included; it
// is one past the end when the text ends too early, and 1 for an empty text.
// A text that stops early gives as its value the mantissa digits read so far
// as the integer v below, without sign and point.
//
// The mantissa digits are accumulated as v := 10*v + digit while they are
// read, each step rounded to extended precision; a v that leaves the extended
// range (after some 4933 digits) throws Gleitkommafehler (overflow) there. The
// value of a complete number is v * 10^s with s = exponent - digits after the
// point, rounded once from the exact product: a product beyond the extended
// range throws Gleitkommafehler (overflow), one below it becomes a subnormal
// or 0. From s >= 5120 the value is infinite without a fault, from s <= -5120
// it is 0, whatever the digits (so "0E5120" is infinite); the exponent's
// digits are counted only up to a bound far beyond both.
Leseergebnis zahl_lesen(std::string_view text);

// The extended value nearest to 10^n; infinite from n = 4933 on.
long double zehnerpotenz(int n);

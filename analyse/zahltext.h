#pragma once

#include <string>

// Number texts as the window shows them. Every pattern first takes the value
// to 18 significant decimal digits, then cuts that digit string to the digits
// it shows, a dropped part of 5 or more rounding up in magnitude. A value that
// shows as zero carries no minus sign; infinities read "INF"/"-INF", a NaN "NAN".
//
// zahl_e6 / zahl_e5: scientific with 6 / 5 significant digits, "E", the
//   exponent's sign and at least three exponent digits: "1.23456E+123".
// zahl_f5: fixed with five decimals: "0.00000".
// zahl_f7_3: fixed with three decimals, padded with blanks to 7 characters.
// In the two fixed patterns a magnitude of 1e18 or more is written in the
// general form: up to 18 significant digits without trailing zeros, the point
// after the first, "E", a minus only for a negative exponent (at least three
// exponent digits for zahl_f7_3).
std::string zahl_e6(long double v);
std::string zahl_e5(long double v);
std::string zahl_f5(long double v);
std::string zahl_f7_3(long double v);

// "%.6e" for a value other than 0, "%.5f" for a zero of either sign: the text
// of entry fields and value labels.
std::string zahl_e6_oder_f5(long double v);

// An integer in plain decimal.
std::string ganzzahl(int n);

// A real value as a pixel coordinate: the nearest integer, halves to even.
// Total: values beyond the int range (and NaN) are clamped instead of being
// undefined.
int pixel_runden(long double v);

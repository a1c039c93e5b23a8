#pragma once

#include <string>

#include "fenster/rechenweg/formel.h"

// Numbers of the worked solution, written the German way from the digits the
// form itself shows: the form's number text is made first (analyse/zahltext.h,
// exact digits, the form's rounding) and only then rewritten with the decimal
// comma, so that a value the form also shows has exactly its digits there.
//
// A number whose power of ten lies between -3 and the number of its digits
// minus one is written out (8.3075E+001 -> 83,075; 1.2345E-003 -> 0,0012345),
// any other keeps its digits as a mantissa times a power of ten
// (1.23456E+007 -> 1,23456·10^7). Fixed patterns stay fixed (-8.602 -> −8,602).
enum class Zahlformat {
  e5,    // 5 significant digits, as the output box and the table show amplitudes and gains
  e6,    // 6 significant digits, as the entry fields and the effective values
  f7_3,  // three decimals, as the phases and the distortion factors
};

Formel zahl_de(long double wert, Zahlformat format);

// The same as plain text: "83,075", "−8,602", "1,23456·10^7".
std::string zahl_de_text(long double wert, Zahlformat format);

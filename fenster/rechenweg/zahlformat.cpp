/*
 * Rewrites the form's number text with a decimal comma. The text is trimmed and its sign split
 * off; then a fixed pattern only swaps its point, while an exponent pattern is reduced to digits
 * and power and set out again. No arithmetic touches the value, so no second rounding occurs.
 */
#include "fenster/rechenweg/zahlformat.h"

#include <cstdlib>

#include "analyse/zahltext.h"

namespace {

std::string formtext(long double wert, Zahlformat format) {
  switch (format) {
    case Zahlformat::e5:
      return zahl_e5(wert);
    case Zahlformat::e6:
      return zahl_e6(wert);
    case Zahlformat::f7_3:
      return zahl_f7_3(wert);
  }
  return zahl_e6(wert);
}

// A digit string d0 d1 ... with the value d0.d1... · 10^exponent.
Formel aus_ziffern(bool negativ, const std::string& ziffern, int exponent) {
  Formel f = ganze_zahl(0);
  f.negativ = negativ;
  const int n = static_cast<int>(ziffern.size());
  // "83075" with exponent 1 splits after two digits into 83,075; with exponent 4 all digits are
  // used and no comma follows.
  if (exponent >= 0 && exponent <= n - 1) {
    f.text = ziffern.substr(0, exponent + 1);
    if (exponent + 1 < n) f.text.append(",").append(ziffern, exponent + 1);
  } else if (exponent < 0 && exponent >= -3) {
    // Exponent -3 puts two zeros after the comma: "12345" becomes 0,0012345.
    f.text = std::string("0,").append(-exponent - 1, '0').append(ziffern);
  } else {
    f.text = ziffern.substr(0, 1);
    if (n > 1) f.text.append(",").append(ziffern, 1);
    f.oben = std::to_string(exponent);
  }
  return f;
}

}  // namespace

Formel zahl_de(long double wert, Zahlformat format) {
  std::string t = formtext(wert, format);
  const std::size_t anfang = t.find_first_not_of(' ');
  t = t.substr(anfang == std::string::npos ? 0 : anfang);
  const bool negativ = !t.empty() && t[0] == '-';
  if (negativ) t.erase(0, 1);
  const std::size_t e = t.find('E');
  if (e == std::string::npos) {
    // Fixed pattern: the digits stay as they are, with the comma.
    Formel f = ganze_zahl(0);
    f.negativ = negativ;
    f.text = t;
    for (char& c : f.text)
      if (c == '.') c = ',';
    return f;
  }
  std::string ziffern;
  for (std::size_t i = 0; i < e; ++i)
    if (t[i] != '.') ziffern += t[i];
  // atoi takes the sign and leading zeros, so "+007" gives 7.
  return aus_ziffern(negativ, ziffern, std::atoi(t.c_str() + e + 1));
}

std::string zahl_de_text(long double wert, Zahlformat format) {
  return klartext(zahl_de(wert, format));
}

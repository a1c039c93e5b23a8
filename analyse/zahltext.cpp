#include "analyse/zahltext.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "analyse/dezimal80.h"
#include "analyse/erw80.h"

namespace {

// A finite value taken to 18 significant decimal digits: value = ±d0.d1...d17 * 10^exponent.
struct Ziffern18 {
  bool negativ = false;
  std::string ziffern;  // exactly 18 digits; all '0' for a zero
  int exponent = 0;
};

// The exact decimal expansion is taken to 60 significant digits, far beyond
// the 64-bit significand's 20, and then rounded to 18 with halves away from zero.
Ziffern18 auf_18_ziffern(long double v) {
  Ziffern18 z;
  z.negativ = std::signbit(v);
  if (v == 0) {
    z.ziffern.assign(18, '0');
    return z;
  }
  const Dezimalziffern d = dezimalziffern80(erw80_aus_ld(v), 60);
  std::string ziffern = d.ziffern;
  z.exponent = d.exponent;
  const bool hoch = ziffern[18] >= '5';
  ziffern.resize(18);
  if (hoch && ziffern_aufrunden(ziffern)) {
    ziffern.pop_back();
    ++z.exponent;
  }
  z.ziffern = ziffern;
  return z;
}

std::string nicht_endlich(long double v) {
  if (std::isnan(v)) return "NAN";
  return v < 0 ? "-INF" : "INF";
}

std::string exponent_text(int exponent, int mindeststellen) {
  std::string stellen = std::to_string(std::abs(exponent));
  if (static_cast<int>(stellen.size()) < mindeststellen)
    stellen.insert(0, mindeststellen - stellen.size(), '0');
  return stellen;
}

// Scientific notation with n significant digits: "-1.2345E+006".
std::string wissenschaftlich(long double v, int n) {
  if (!std::isfinite(v)) return nicht_endlich(v);
  Ziffern18 z = auf_18_ziffern(v);
  std::string ziffern = z.ziffern.substr(0, n);
  if (z.ziffern[n] >= '5' && ziffern_aufrunden(ziffern)) {
    ziffern.pop_back();
    ++z.exponent;
  }
  const bool null = ziffern.find_first_not_of('0') == std::string::npos;
  if (null) z.exponent = 0;
  std::string text = (z.negativ && !null) ? "-" : "";
  text += ziffern[0];
  text += '.';
  text += ziffern.substr(1);
  text += 'E';
  text += z.exponent < 0 ? '-' : '+';
  text += exponent_text(z.exponent, 3);
  return text;
}

// The general form used by the fixed patterns for magnitudes of 1e18 and more:
// the significant digits without trailing zeros, "E", the exponent.
std::string allgemein(const Ziffern18& z, int mindeststellen) {
  std::string ziffern = z.ziffern;
  ziffern.erase(ziffern.find_last_not_of('0') + 1);
  std::string text = z.negativ ? "-" : "";
  text += ziffern[0];
  if (ziffern.size() > 1) {
    text += '.';
    text.append(ziffern, 1, std::string::npos);
  }
  text += 'E';
  if (z.exponent < 0) text += '-';
  text += exponent_text(z.exponent, mindeststellen);
  return text;
}

// Fixed notation with k decimals; the general form from 1e18 on.
std::string fest(long double v, int k, int mindeststellen_allgemein) {
  if (!std::isfinite(v)) return nicht_endlich(v);
  const Ziffern18 z = auf_18_ziffern(v);
  if (z.ziffern[0] != '0' && z.exponent >= 18) return allgemein(z, mindeststellen_allgemein);
  // Digits kept: those before the point and k after it.
  const int behalten = z.exponent + 1 + k;
  std::string ziffern;
  if (behalten >= 18) {
    ziffern = z.ziffern + std::string(behalten - 18, '0');
  } else if (behalten >= 0) {
    ziffern = z.ziffern.substr(0, behalten);
    if (z.ziffern[behalten] >= '5') ziffern_aufrunden(ziffern);
  }
  ziffern.erase(0, std::min(ziffern.find_first_not_of('0'), ziffern.size()));
  const bool null = ziffern.empty();
  if (static_cast<int>(ziffern.size()) < k + 1) ziffern.insert(0, k + 1 - ziffern.size(), '0');
  std::string text = (z.negativ && !null) ? "-" : "";
  text += ziffern.substr(0, ziffern.size() - k);
  text += '.';
  text += ziffern.substr(ziffern.size() - k);
  return text;
}

}  // namespace

std::string zahl_e6(long double v) {
  return wissenschaftlich(v, 6);
}
std::string zahl_e5(long double v) {
  return wissenschaftlich(v, 5);
}
std::string zahl_f5(long double v) {
  return fest(v, 5, 1);
}

std::string zahl_f7_3(long double v) {
  std::string text = fest(v, 3, 3);
  if (text.size() < 7) text.insert(0, 7 - text.size(), ' ');
  return text;
}

std::string zahl_e6_oder_f5(long double v) {
  return v != 0 ? zahl_e6(v) : zahl_f5(v);
}

std::string ganzzahl(int n) {
  return std::to_string(n);
}

int pixel_runden(long double v) {
  if (std::isnan(v)) return 0;
  // Rounded to nearest even on the value's own bits, as the x87 unit stores an
  // integer; within the int range the result is exact on every machine.
  const Erw80 x = erw80_aus_ld(v);
  if (!ist_endlich80(x)) return vorzeichen80(x) ? INT_MIN : INT_MAX;
  const std::int64_t gerundet = int64_gerundet80(x);
  if (gerundet == INT64_MIN) return vorzeichen80(x) ? INT_MIN : INT_MAX;  // beyond int64
  return static_cast<int>(std::clamp<std::int64_t>(gerundet, INT_MIN, INT_MAX));
}

#include "eingabe/zahl_lesen.h"

#include <climits>
#include <cmath>
#include <limits>

#include "analyse/dezimal80.h"
#include "analyse/erw_roh.h"
#include "analyse/gleitkomma.h"

namespace {

// From this power of ten on the value counts as infinite (or as 0 for the
// negative power), whatever the digits are.
constexpr long long SKALA_GRENZE = 5120;

// The exponent's digits are accumulated up to this bound and no further. It
// lies far above any count of digits after the point that a text can have, so
// a saturated exponent still gives s >= SKALA_GRENZE.
constexpr long long EXPONENT_SAETTIGUNG = 1'000'000'000'000'000LL;

bool ist_ziffer(char c) {
  return c >= '0' && c <= '9';
}

// The 1-based position of the character at index; texts longer than the int
// range (never seen from an entry field) keep a position other than 0.
int position_bei(std::size_t index) {
  return index < static_cast<std::size_t>(INT_MAX) ? static_cast<int>(index + 1) : INT_MAX;
}

// Walks through the text from left to right, one character at a time.
struct Textzeiger {
  std::string_view text;
  std::size_t index = 0;

  bool am_ende() const { return index >= text.size(); }
  char zeichen() const { return text[index]; }
  bool nimm(char c) {
    if (am_ende() || zeichen() != c) return false;
    ++index;
    return true;
  }
};

// The mantissa as read: all digits accumulated, and how many stood after the point.
struct Mantisse {
  long double v = 0;
  long long nachkommastellen = 0;
};

// v := 10*v + digit, each operation rounded to extended precision. Leaving the
// extended range is an overflow fault.
long double ziffer_anfuegen(long double v, char ziffer) {
  const long double neu = summe_roh(produkt_roh(10.0L, v), static_cast<long double>(ziffer - '0'));
  if (std::isinf(neu)) gleitkommafehler_werfen(Gleitkommaart::Ueberlauf);
  return neu;
}

// Digits, then optionally a point and more digits; none of them is required.
Mantisse mantisse_lesen(Textzeiger& z) {
  Mantisse m;
  while (!z.am_ende() && ist_ziffer(z.zeichen())) m.v = ziffer_anfuegen(m.v, z.text[z.index++]);
  if (z.nimm('.')) {
    while (!z.am_ende() && ist_ziffer(z.zeichen())) {
      m.v = ziffer_anfuegen(m.v, z.text[z.index++]);
      ++m.nachkommastellen;
    }
  }
  return m;
}

// An optional sign, at least one digit, then only digits up to the end.
// Returns 0 and the exponent in `exponent`, or the position of the offending
// character (one past the end when a digit is missing at the end).
int exponent_lesen(Textzeiger& z, long long& exponent) {
  const bool negativ = z.nimm('-');
  if (!negativ) z.nimm('+');
  if (z.am_ende() || !ist_ziffer(z.zeichen())) return position_bei(z.index);
  long long betrag = 0;
  while (!z.am_ende()) {
    if (!ist_ziffer(z.zeichen())) return position_bei(z.index);
    betrag =
        betrag >= EXPONENT_SAETTIGUNG ? EXPONENT_SAETTIGUNG : betrag * 10 + (z.zeichen() - '0');
    ++z.index;
  }
  exponent = negativ ? -betrag : betrag;
  return 0;
}

// v * 10^s in extended precision as one correctly rounded operation on the
// exact product. A result beyond the extended range is an overflow fault; one
// too small becomes a denormal or 0 without a fault.
long double skalieren(long double v, long long s) {
  if (s >= SKALA_GRENZE) return std::numeric_limits<long double>::infinity();
  if (s <= -SKALA_GRENZE) return 0.0L;
  const long double wert = ld_aus_erw80(zehnerskalierung80(erw80_aus_ld(v), s));
  if (std::isinf(wert)) gleitkommafehler_werfen(Gleitkommaart::Ueberlauf);
  return wert;
}

}  // namespace

long double zehnerpotenz(int n) {
  return ld_aus_erw80(zehnerskalierung80(erw80_aus_int64(1), n));
}

Leseergebnis zahl_lesen(std::string_view text) {
  Textzeiger z{text};
  while (z.nimm(' ')) {
  }
  const bool negativ = z.nimm('-');
  if (!negativ) z.nimm('+');
  if (z.am_ende()) return {0.0L, position_bei(z.index)};

  const Mantisse m = mantisse_lesen(z);
  long long exponent = 0;
  if (!z.am_ende()) {
    if (!z.nimm('E') && !z.nimm('e')) return {m.v, position_bei(z.index)};
    const int fehlerstelle = exponent_lesen(z, exponent);
    if (fehlerstelle != 0) return {m.v, fehlerstelle};
  }
  const long double betrag = skalieren(m.v, exponent - m.nachkommastellen);
  return {negativ ? -betrag : betrag, 0};
}

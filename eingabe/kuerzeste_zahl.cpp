#include "eingabe/kuerzeste_zahl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "analyse/dezimal80.h"
#include "analyse/erw80.h"
#include "analyse/gleitkomma.h"
#include "eingabe/zahl_lesen.h"

namespace {

// The reader adds up the digits exactly while their sum stays below 2^64;
// beyond it each step rounds the sum to 64 significant bits. So 19 digits
// may be too few for a value, and the nearest decimal of 20 or 21 digits may
// read as a neighbour of it. Every extended integer below 10 * 2^64, however,
// reads as itself from its digits (the digits before the last sum up exactly),
// and such an integer times a power of ten that reads as the value is looked
// for among the neighbours on the grid of 64 significant bits.
constexpr int hoechste_ziffern = 21;
constexpr int erste_gitterziffern = 19;
constexpr int nachbarn = 8;

// The spacing of numbers with 64 significant bits around n.
Wort128 gitterabstand(Wort128 n) {
  int bits = 0;
  for (Wort128 m = n; m != 0; m >>= 1) ++bits;
  return bits <= 64 ? 1 : Wort128{1} << (bits - 64);
}

std::string als_text(Wort128 n) {
  std::string s;
  do {
    s.push_back(static_cast<char>('0' + static_cast<int>(n % 10)));
    n /= 10;
  } while (n != 0);
  std::reverse(s.begin(), s.end());
  return s;
}

Wort128 als_zahl(const std::string& ziffern) {
  Wort128 n = 0;
  for (char c : ziffern) n = n * 10 + static_cast<unsigned>(c - '0');
  return n;
}

// The texts of the integer `ziffern` times 10^skala (no leading zero), shortest
// first: the plain form, then the point after each of the digits with the
// exponent that goes with it.
std::vector<std::string> schreibweisen(std::string ziffern, long long skala) {
  while (ziffern.size() > 1 && ziffern.back() == '0') {
    ziffern.pop_back();
    ++skala;
  }
  const auto k = static_cast<long long>(ziffern.size());
  const long long erste = skala + k - 1;  // the power of ten of the first digit
  std::vector<std::string> texte;
  // A plain form longer than 40 characters is never the shortest.
  if (skala >= 0 && skala < 40) {
    texte.push_back(ziffern + std::string(static_cast<std::size_t>(skala), '0'));
  } else if (skala < 0 && erste >= 0) {
    std::string t = ziffern;
    t.insert(static_cast<std::size_t>(erste + 1), 1, '.');
    texte.push_back(t);
  } else if (erste < 0 && erste > -40) {
    std::string t(static_cast<std::size_t>(-erste), '0');
    t[0] = '.';
    texte.push_back(t.append(ziffern));
  }
  for (long long vor = 1; vor <= k; ++vor) {
    std::string t = ziffern;
    if (vor < k) t.insert(static_cast<std::size_t>(vor), 1, '.');
    texte.push_back(t.append("e").append(std::to_string(erste - vor + 1)));
  }
  std::stable_sort(texte.begin(), texte.end(),
                   [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  return texte;
}

}  // namespace

bool liest_genau(const std::string& text, long double wert) {
  try {
    const Leseergebnis gelesen = zahl_lesen(text);
    return gelesen.position == 0 && erw80_aus_ld(gelesen.wert) == erw80_aus_ld(wert);
  } catch (const Gleitkommafehler&) {
    return false;
  }
}

std::optional<std::string> kuerzeste_zahl(long double wert, int hoechstens) {
  if (!std::isfinite(wert)) return std::nullopt;
  const std::string vorzeichen = std::signbit(wert) ? "-" : "";
  if (wert == 0) return vorzeichen + "0";
  const Erw80 betrag = betrag80(erw80_aus_ld(wert));
  for (int n = 1; n <= std::min(hoechstens, hoechste_ziffern); ++n) {
    const Dezimalziffern d = dezimalziffern80(betrag, n);
    const long long skala = d.exponent - (n - 1);
    for (const std::string& t : schreibweisen(d.ziffern, skala))
      if (liest_genau(vorzeichen + t, wert)) return vorzeichen + t;
  }
  for (int n = erste_gitterziffern; n <= std::min(hoechstens, hoechste_ziffern); ++n) {
    const Dezimalziffern d = dezimalziffern80(betrag, n);
    const Wort128 naechste = als_zahl(d.ziffern);
    const Wort128 abstand = gitterabstand(naechste);
    for (int j = 1; j <= 2 * nachbarn; ++j) {
      // +1, -1, +2, -2, ... in steps of one, then of the grid's spacing
      const Wort128 k = static_cast<unsigned>((j + 1) / 2);
      for (Wort128 schritt : {k, k * abstand}) {
        if (schritt > naechste) continue;
        const Wort128 v = j % 2 == 1 ? naechste + schritt : naechste - schritt;
        for (const std::string& t : schreibweisen(als_text(v), d.exponent - (n - 1)))
          if (liest_genau(vorzeichen + t, wert)) return vorzeichen + t;
      }
    }
  }
  return std::nullopt;
}

#include "fenster/raster/flaeche.h"

#include <algorithm>

namespace {

// One edge between two contour points, oriented downwards, with the rows whose
// centres it crosses and its x on the first of them in 16.16 fixed point.
struct Kante {
  long long erste_zeile;
  long long letzte_zeile;
  long long x;         // 16.16, half a pixel added: the integer part is the pixel
  long long steigung;  // 16.16 per row
  int windung;
};

// A row's crossing: the pixel column where the inside begins or ends.
struct Schnitt {
  long long x;
  int windung;
};

constexpr long long eins_16 = 1LL << 16;

// Rows are sampled at their centres: a row belongs to the edge when
// oben < row + 1/2 <= unten (in pixels). The x on the first row is computed
// directly from the truncated slope; further rows add the slope.
bool kante_bilden(Festpunkt a, Festpunkt b, long long zeile_min, long long zeile_max, Kante& k) {
  int windung = 1;
  if (a.y > b.y) {
    std::swap(a, b);
    windung = -1;
  }
  const long long oben = std::max(zeile_min, (a.y + 32) >> 6);
  const long long unten = std::min(zeile_max, (b.y - 32) >> 6);
  if (oben > unten) return false;
  const long long a_x = eins_16 / 2 + a.x * 1024;
  k.erste_zeile = oben;
  k.letzte_zeile = unten;
  k.windung = windung;
  if (a.x == b.x) {
    k.x = a_x;
    k.steigung = 0;
  } else {
    const double steigung = static_cast<double>(b.x - a.x) / static_cast<double>(b.y - a.y);
    k.steigung = static_cast<long long>(steigung * 65536.0);
    const long long abstand = oben * eins_16 + eins_16 / 2 - a.y * 1024;
    k.x = a_x + ((k.steigung * abstand) >> 16);
  }
  return true;
}

}  // namespace

void flaeche_fuellen(Pixelpuffer& puffer, const std::vector<Kontur>& konturen, Farbe farbe) {
  const long long zeile_min = 0;
  const long long zeile_max = puffer.hoehe() - 1;
  std::vector<Kante> kanten;
  for (const Kontur& kontur : konturen) {
    for (std::size_t i = 0; i < kontur.size(); ++i) {
      Kante k;
      if (kante_bilden(kontur[i], kontur[(i + 1) % kontur.size()], zeile_min, zeile_max, k))
        kanten.push_back(k);
    }
  }
  if (kanten.empty()) return;
  long long von = zeile_max, bis = zeile_min;
  for (const Kante& k : kanten) {
    von = std::min(von, k.erste_zeile);
    bis = std::max(bis, k.letzte_zeile);
  }
  std::vector<Schnitt> schnitte;
  for (long long zeile = von; zeile <= bis; ++zeile) {
    schnitte.clear();
    for (Kante& k : kanten) {
      if (zeile < k.erste_zeile || zeile > k.letzte_zeile) continue;
      schnitte.push_back({k.x >> 16, k.windung});
      k.x += k.steigung;
    }
    std::sort(schnitte.begin(), schnitte.end(),
              [](const Schnitt& a, const Schnitt& b) { return a.x < b.x; });
    // Between two crossings the inside runs from the first column up to, but
    // not including, the second.
    int windung = 0;
    for (std::size_t i = 0; i + 1 < schnitte.size(); ++i) {
      windung += schnitte[i].windung;
      if (windung != 0) puffer.spanne(schnitte[i].x, schnitte[i + 1].x, zeile, farbe);
    }
  }
}

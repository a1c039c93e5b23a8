#include "fenster/raster/linien.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "fenster/raster/strich.h"

namespace {

bool ausserhalb(int x0, int y0, int x1, int y1) {
  return std::abs(static_cast<long long>(x0)) > koordinatengrenze ||
         std::abs(static_cast<long long>(y0)) > koordinatengrenze ||
         std::abs(static_cast<long long>(x1)) > koordinatengrenze ||
         std::abs(static_cast<long long>(y1)) > koordinatengrenze;
}

// Clips the segment to the box [-64, breite + 64] x [-64, hoehe + 64]
// (Liang-Barsky); false when nothing of it lies inside. The margin keeps the
// round tips of wide pens and the dot pattern off the visible pixels' edge.
bool linie_zuschneiden(int& x0, int& y0, int& x1, int& y1, int breite, int hoehe) {
  const std::optional<Streckenenden> e =
      strecke_zuschneiden({static_cast<double>(x0), static_cast<double>(y0),
                           static_cast<double>(x1), static_cast<double>(y1)},
                          breite, hoehe);
  if (!e) return false;
  x0 = static_cast<int>(std::lround(e->x0));
  y0 = static_cast<int>(std::lround(e->y0));
  x1 = static_cast<int>(std::lround(e->x1));
  y1 = static_cast<int>(std::lround(e->y1));
  return true;
}

// Visits the pixels of the Bresenham line from (x0, y0) to (x1, y1) in order,
// with their step number; the end pixel only with Endpixel::mit.
enum class Endpixel { ohne, mit };

template <typename Besuch>
void bresenham(int x0, int y0, int x1, int y1, Endpixel ende, Besuch besuch) {
  const int dx = std::abs(x1 - x0);
  const int dy = std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int fehler = dx - dy;
  int x = x0;
  int y = y0;
  for (int schritt = 0;; ++schritt) {
    const bool letztes = x == x1 && y == y1;
    if (letztes && ende == Endpixel::ohne) return;
    besuch(x, y, schritt);
    if (letztes) return;
    const int doppelt = 2 * fehler;
    if (doppelt > -dy) {
      fehler -= dy;
      x += sx;
    }
    if (doppelt < dx) {
      fehler += dx;
      y += sy;
    }
  }
}

void duenne_linie(Pixelpuffer& puffer, int x0, int y0, int x1, int y1, bool gepunktet,
                  Farbe farbe) {
  bresenham(x0, y0, x1, y1, Endpixel::ohne, [&](int x, int y, int schritt) {
    if (!gepunktet || schritt % 2 == 0) puffer.punkt(x, y, farbe);
  });
}

// One row of a round pen tip, relative to the line's pixel.
struct Spitzenzeile {
  int dy, links, rechts;
};

// The rows of a round pen tip of the given width: an odd width is centred on
// the pixel, an even one on its top-left corner. A pixel belongs to the tip
// when its centre lies within half the width of that centre.
std::vector<Spitzenzeile> stiftspitze(int breite) {
  std::vector<Spitzenzeile> zeilen;
  const int von = -(breite / 2);
  const int bis = (breite - 1) / 2;
  const double mitte = breite % 2 == 0 ? 0.5 : 0.0;
  const double radius2 = breite * breite / 4.0;
  for (int dy = von; dy <= bis; ++dy) {
    int links = bis + 1;
    int rechts = von - 1;
    for (int dx = von; dx <= bis; ++dx) {
      const double ax = dx + mitte, ay = dy + mitte;
      if (ax * ax + ay * ay <= radius2) {
        links = std::min(links, dx);
        rechts = std::max(rechts, dx);
      }
    }
    if (links <= rechts) zeilen.push_back({dy, links, rechts});
  }
  return zeilen;
}

const std::vector<Spitzenzeile>& spitze_fuer(int breite) {
  static std::array<std::vector<Spitzenzeile>, 9> spitzen;
  std::vector<Spitzenzeile>& spitze = spitzen[static_cast<std::size_t>(breite)];
  if (spitze.empty()) spitze = stiftspitze(breite);
  return spitze;
}

// Covered extent of a wide line, one entry per row of a flat line or per
// column of a steep one: from the lowest to the highest pixel that any tip
// covers there.
class Streifen {
 public:
  Streifen(int von, int bis)
      : von_(von),
        unten_(static_cast<std::size_t>(bis - von + 1), INT_MAX),
        oben_(static_cast<std::size_t>(bis - von + 1), INT_MIN) {}
  void decken(int position, int von, int bis) {
    const auto i = static_cast<std::size_t>(position - von_);
    unten_[i] = std::min(unten_[i], von);
    oben_[i] = std::max(oben_[i], bis);
  }
  // Fills each extent: a row span when `zeilen`, else a column span.
  void fuellen(Pixelpuffer& puffer, bool zeilen, Farbe farbe) const {
    for (std::size_t i = 0; i < unten_.size(); ++i) {
      if (unten_[i] > oben_[i]) continue;
      const int position = von_ + static_cast<int>(i);
      const long long laenge = static_cast<long long>(oben_[i]) - unten_[i] + 1;
      if (zeilen)
        puffer.spanne(unten_[i], unten_[i] + laenge, position, farbe);
      else
        puffer.rechteck(position, unten_[i], 1, laenge, farbe);
    }
  }

 private:
  int von_;
  std::vector<int> unten_, oben_;
};

// Pens up to 8 pixels wide: the tip stamped on every pixel of the Bresenham
// line, merged into one span per row of a flat line (per column of a steep
// one). The views draw their wires, frames and curves with pens of 2 to 4
// pixels.
void gestempelte_linie(Pixelpuffer& puffer, int x0, int y0, int x1, int y1, int breite,
                       Farbe farbe) {
  const std::vector<Spitzenzeile>& spitze = spitze_fuer(breite);
  const bool flach = std::abs(x1 - x0) >= std::abs(y1 - y0);
  Streifen streifen = flach ? Streifen(std::min(y0, y1) - breite, std::max(y0, y1) + breite)
                            : Streifen(std::min(x0, x1) - breite, std::max(x0, x1) + breite);
  bresenham(x0, y0, x1, y1, Endpixel::mit, [&](int x, int y, int) {
    for (const Spitzenzeile& zeile : spitze) {
      const int zy = y + zeile.dy;
      if (flach) {
        streifen.decken(zy, x + zeile.links, x + zeile.rechts);
      } else {
        for (int zx = x + zeile.links; zx <= x + zeile.rechts; ++zx) streifen.decken(zx, zy, zy);
      }
    }
  });
  streifen.fuellen(puffer, flach, farbe);
}

// Wider pens, which no view uses, stroke the line's outline with round caps,
// as the window toolkit did; a line without length draws nothing.
void gestrichene_linie(Pixelpuffer& puffer, int x0, int y0, int x1, int y1, int breite,
                       Farbe farbe) {
  Teilpfad pfad;
  pfad.start = {static_cast<double>(x0), static_cast<double>(y0)};
  pfad.schritte.push_back({false, {}, {}, {static_cast<double>(x1), static_cast<double>(y1)}});
  strich_fuellen(puffer, pfad, breite, farbe);
}

}  // namespace

void linie_zeichnen(Pixelpuffer& puffer, int x0, int y0, int x1, int y1, int breite, bool gepunktet,
                    Farbe farbe) {
  if (ausserhalb(x0, y0, x1, y1) &&
      !linie_zuschneiden(x0, y0, x1, y1, puffer.breite(), puffer.hoehe()))
    return;
  if (breite <= 1 || gepunktet)
    duenne_linie(puffer, x0, y0, x1, y1, gepunktet, farbe);
  else if (breite <= 8)
    gestempelte_linie(puffer, x0, y0, x1, y1, breite, farbe);
  else
    gestrichene_linie(puffer, x0, y0, x1, y1, breite, farbe);
}

void balkenlinie_zeichnen(Pixelpuffer& puffer, int x0, int y0, int x1, int y1, int dicke,
                          const std::optional<Punktmuster>& muster, Farbe farbe) {
  const bool flach = std::abs(x1 - x0) >= std::abs(y1 - y0);
  long long punkt = 0;  // the dot whose steps come next
  long long punkt_anfang = 0;
  bresenham(x0, y0, x1, y1, Endpixel::ohne, [&](int x, int y, int schritt) {
    if (muster) {
      while (schritt >= punkt_anfang + muster->laenge) {
        ++punkt;
        punkt_anfang = std::llround(static_cast<double>(punkt) * muster->abstand);
      }
      if (schritt < punkt_anfang) return;
    }
    if (flach)
      puffer.rechteck(x, y, 1, dicke, farbe);
    else
      puffer.spanne(x, static_cast<long long>(x) + dicke, y, farbe);
  });
}

void linie_zeichnen(Pixelpuffer& puffer, const Massstab& m, int x0, int y0, int x1, int y1,
                    const Stift& stift) {
  const bool gepunktet = stift.Style == Stiftstil::psDot;
  if (m.eins()) {
    linie_zeichnen(puffer, x0, y0, x1, y1, stift.Width, gepunktet, stift.Color);
    return;
  }
  const double s = m.skala();
  if (stift.Width <= 1 || gepunktet) {
    // Device pixel edges: floor(x * s + 1/2).
    const auto strecke = strecke_auf_pixel(x0 * s + 0.5, y0 * s + 0.5, x1 * s + 0.5, y1 * s + 0.5,
                                           puffer.breite(), puffer.hoehe());
    if (!strecke) return;
    Geraetestrecke g = *strecke;
    const int dicke = m.stiftbreite(1);
    if (g.x0 == g.x1 && g.y0 == g.y1 && (x0 != x1 || y0 != y1)) {
      // A form pixel the scale left without a device pixel of its own.
      puffer.rechteck(g.x0, g.y0, dicke, dicke, stift.Color);
      return;
    }
    const std::optional<Punktmuster> muster =
        gepunktet ? std::optional<Punktmuster>(Punktmuster{std::max(2.0, 2 * s), dicke})
                  : std::nullopt;
    balkenlinie_zeichnen(puffer, g.x0, g.y0, g.x1, g.y1, dicke, muster, stift.Color);
    return;
  }
  const int breite = std::min(stift.Width, breiteste_feder);
  const auto strecke =
      strecke_auf_pixel(m.stiftlage(x0, breite), m.stiftlage(y0, breite), m.stiftlage(x1, breite),
                        m.stiftlage(y1, breite), puffer.breite(), puffer.hoehe());
  if (!strecke) return;
  linie_zeichnen(puffer, strecke->x0, strecke->y0, strecke->x1, strecke->y1, m.stiftbreite(breite),
                 false, stift.Color);
}

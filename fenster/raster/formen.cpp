#include "fenster/raster/formen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "fenster/raster/flaeche.h"
#include "fenster/raster/linien.h"
#include "fenster/raster/strich.h"

namespace {

// The box brought into range and order; `w` and `h` are one less than its
// size in pixels, as the outline path runs from x to x + w.
struct Box {
  int x, y, w, h;
};

std::optional<Box> box_ordnen(int x1, int y1, int x2, int y2) {
  x1 = std::clamp(x1, -koordinatengrenze, koordinatengrenze);
  y1 = std::clamp(y1, -koordinatengrenze, koordinatengrenze);
  x2 = std::clamp(x2, -koordinatengrenze, koordinatengrenze);
  y2 = std::clamp(y2, -koordinatengrenze, koordinatengrenze);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return std::nullopt;
  return Box{x1, y1, x2 - x1 - 1, y2 - y1 - 1};
}

bool voller_pinsel(const Pinsel& pinsel) {
  return pinsel.Style == Pinselstil::bsSolid;
}

bool breiter_stift(const Stift& stift) {
  return stift.Style == Stiftstil::psSolid && stift.Width > 1;
}

// ---------------------------------------------------------------------------
// Dotted outlines: one pixel in three along the outline, counted from its
// start, the gaps untouched.

void punkte_setzen(Pixelpuffer& puffer, const std::vector<std::pair<int, int>>& umlauf,
                   Farbe farbe) {
  for (std::size_t i = 0; i < umlauf.size(); ++i)
    if (i % 3 == 1) puffer.punkt(umlauf[i].first, umlauf[i].second, farbe);
}

// The border of the box clockwise from the top-left corner: along the top
// edge, down the right one, back along the bottom and up the left, back to
// the start. Only the pixels near the picture are visited; each keeps its
// place in the count.
void gepunkteter_rand(Pixelpuffer& puffer, const Box& b, Farbe farbe) {
  const long long rechts = static_cast<long long>(b.x) + b.w;
  const long long unten = static_cast<long long>(b.y) + b.h;
  struct Kante {
    long long x, y;
    int dx, dy;
    long long n;
  };
  const Kante kanten[] = {{b.x, b.y, 1, 0, b.w},
                          {rechts, b.y, 0, 1, b.h},
                          {rechts, unten, -1, 0, b.w},
                          {b.x, unten, 0, -1, b.h}};
  long long zaehler = 0;
  for (const Kante& k : kanten) {
    // The steps i of this edge whose pixel lies within the margin.
    long long von = 0, bis = k.n;
    auto eingrenzen = [&](long long start, int richtung, long long grenze) {
      if (richtung > 0) {
        von = std::max(von, -64 - start);
        bis = std::min(bis, grenze + 64 - start);
      } else if (richtung < 0) {
        von = std::max(von, start - grenze - 64);
        bis = std::min(bis, start + 64);
      } else if (start < -64 || start > grenze + 64) {
        bis = von;
      }
    };
    eingrenzen(k.x, k.dx, puffer.breite());
    eingrenzen(k.y, k.dy, puffer.hoehe());
    for (long long i = von; i < bis; ++i)
      if ((zaehler + i) % 3 == 1)
        puffer.punkt(static_cast<int>(k.x + i * k.dx), static_cast<int>(k.y + i * k.dy), farbe);
    zaehler += k.n;
  }
  // The walk ends where it began; that point counts once more.
  if (zaehler % 3 == 1) puffer.punkt(b.x, b.y, farbe);
}

// ---------------------------------------------------------------------------
// Ellipses with a 1-pixel pen: the midpoint algorithm in whole pixels. The
// curve is traced in the lower-right quarter from the top of the quarter's
// arc; every run of pixels is mirrored into the four quarters, and with a
// brush the rows between the runs are filled first. The runs go to `ausgabe`
// as (x0, x1, y, outline or inside), x1 excluded.

enum class Lauf { umriss, innen };

template <typename Ausgabe>
class Mittelpunktellipse {
 public:
  Mittelpunktellipse(const Box& b, bool mit_innen, Ausgabe ausgabe)
      : b_(b),
        mit_innen_(mit_innen),
        ausgabe_(ausgabe),
        mitte_x_(b.x + (b.w + 1) / 2),
        mitte_y_(b.y + (b.h + 1) / 2) {}

  void zeichnen() {
    const double a = b_.w / 2.0, b = b_.h / 2.0;
    const double a2 = a * a, b2 = b * b;
    double d = b2 - (a2 * b) + 0.25 * a2;
    int x = 0, y = (b_.h + 1) / 2, anfang = 0;
    // Where the curve runs flatter than 45 degrees: steps to the right.
    while (a2 * (2 * y - 1) > 2 * b2 * (x + 1)) {
      if (d < 0) {
        d += b2 * (2 * x + 3);
        ++x;
      } else {
        d += b2 * (2 * x + 3) + a2 * (-2 * y + 2);
        lauf(anfang, y, x - anfang + 1);
        anfang = ++x;
        --y;
      }
    }
    lauf(anfang, y, x - anfang + 1);
    // Steeper: steps downwards.
    d = b2 * (x + 0.5) * (x + 0.5) + a2 * ((y - 1.0) * (y - 1.0) - b2);
    const int unterste = b_.h & 1;
    while (y > unterste) {
      if (d < 0) {
        d += b2 * (2 * x + 2) + a2 * (-2 * y + 3);
        ++x;
      } else {
        d += a2 * (-2 * y + 3);
      }
      --y;
      lauf(x, y, 1);
    }
  }

 private:
  // A run of `laenge` pixels from x at height y above the centre, in all four
  // quarters; the rows of the upper and lower half coincide on the middle row.
  void lauf(int x, int y, int laenge) {
    if (laenge == 0) return;
    const long long rechts = static_cast<long long>(x) + mitte_x_;
    const long long oben = static_cast<long long>(mitte_y_) - y;
    const long long links = mitte_x_ + (mitte_x_ - rechts) - (laenge - 1) - (b_.w & 1);
    const long long links_laenge = std::min<long long>(laenge, rechts - links);
    const long long unten = mitte_y_ + (mitte_y_ - oben) - (b_.h & 1);
    if (mit_innen_ && links + links_laenge < rechts) {
      const long long von = links + links_laenge - 1;
      ausgabe_(von, rechts, oben, Lauf::innen);
      if (oben < unten) ausgabe_(von, rechts, unten, Lauf::innen);
    }
    ausgabe_(links, links + links_laenge, oben, Lauf::umriss);
    ausgabe_(rechts, rechts + laenge, oben, Lauf::umriss);
    if (oben < unten) {
      ausgabe_(links, links + links_laenge, unten, Lauf::umriss);
      ausgabe_(rechts, rechts + laenge, unten, Lauf::umriss);
    }
  }

  Box b_;
  bool mit_innen_;
  Ausgabe ausgabe_;
  int mitte_x_, mitte_y_;
};

template <typename Ausgabe>
void mittelpunktellipse(const Box& b, bool mit_innen, Ausgabe ausgabe) {
  Mittelpunktellipse<Ausgabe>(b, mit_innen, ausgabe).zeichnen();
}

// The ellipse path: four cubic curves from the right end of the box
// clockwise (y pointing down), the control points at 0.5522847498 of the
// half axes.
Teilpfad ellipsenpfad(const Box& b) {
  constexpr double kappa = 0.5522847498;
  const double x = b.x, y = b.y, w = b.w, h = b.h;
  const double w2 = w / 2, h2 = h / 2, w2k = w2 * kappa, h2k = h2 * kappa;
  Teilpfad p;
  p.start = {x + w, y + h2};
  p.schritte = {
      {true, {x + w, y + h2 + h2k}, {x + w2 + w2k, y + h}, {x + w2, y + h}},
      {true, {x + w2 - w2k, y + h}, {x, y + h2 + h2k}, {x, y + h2}},
      {true, {x, y + h2 - h2k}, {x + w2 - w2k, y}, {x + w2, y}},
      {true, {x + w2 + w2k, y}, {x + w, y + h2 - h2k}, {x + w, y + h2}},
  };
  return p;
}

Teilpfad rechteckpfad(const Box& b) {
  const double x = b.x, y = b.y, r = b.x + static_cast<double>(b.w),
               u = b.y + static_cast<double>(b.h);
  Teilpfad p;
  p.start = {x, y};
  p.schritte = {{false, {}, {}, {r, y}},
                {false, {}, {}, {r, u}},
                {false, {}, {}, {x, u}},
                {false, {}, {}, {x, y}}};
  return p;
}

// The pixels of a 1-pixel ellipse outline near the picture, ordered along
// the curve from its right end clockwise, for the dot pattern.
std::vector<std::pair<int, int>> ellipsenumlauf(const Pixelpuffer& puffer, const Box& b) {
  std::vector<std::pair<int, int>> umlauf;
  mittelpunktellipse(b, false, [&](long long x0, long long x1, long long y, Lauf) {
    if (y < -64 || y > puffer.hoehe() + 64) return;
    for (long long x = std::max(x0, -64LL); x < std::min(x1, puffer.breite() + 64LL); ++x)
      umlauf.emplace_back(static_cast<int>(x), static_cast<int>(y));
  });
  const double mx = b.x + b.w / 2.0, my = b.y + b.h / 2.0;
  auto winkel = [&](const std::pair<int, int>& p) {
    const double w = std::atan2(p.second + 0.5 - my, p.first + 0.5 - mx);
    return w < 0 ? w + 2 * std::numbers::pi : w;
  };
  std::sort(umlauf.begin(), umlauf.end(),
            [&](const auto& p, const auto& q) { return winkel(p) < winkel(q); });
  umlauf.erase(std::unique(umlauf.begin(), umlauf.end()), umlauf.end());
  return umlauf;
}

}  // namespace

void rechteck_zeichnen(Pixelpuffer& puffer, int x1, int y1, int x2, int y2, const Stift& stift,
                       const Pinsel& pinsel) {
  const std::optional<Box> box = box_ordnen(x1, y1, x2, y2);
  if (!box) return;
  const Box& b = *box;
  if (stift.Width <= 1 && stift.Style == Stiftstil::psSolid) {
    // The inside first, then the four edges on the box's border.
    if (voller_pinsel(pinsel) && b.w > 1 && b.h > 1)
      puffer.rechteck(b.x + 1, b.y + 1, b.w - 1, b.h - 1, pinsel.Color);
    puffer.rechteck(b.x, b.y, b.w + 1LL, 1, stift.Color);
    puffer.rechteck(b.x, b.y + b.h, b.w + 1LL, 1, stift.Color);
    puffer.rechteck(b.x, b.y, 1, b.h + 1LL, stift.Color);
    puffer.rechteck(b.x + b.w, b.y, 1, b.h + 1LL, stift.Color);
    return;
  }
  // The brush covers the box without its last column and row; the pen's
  // outline is drawn over it.
  if (voller_pinsel(pinsel)) puffer.rechteck(b.x, b.y, b.w, b.h, pinsel.Color);
  if (stift.Style == Stiftstil::psDot)
    gepunkteter_rand(puffer, b, stift.Color);
  else
    strich_fuellen(puffer, rechteckpfad(b), stift.Width, stift.Color);
}

void ellipse_zeichnen(Pixelpuffer& puffer, int x1, int y1, int x2, int y2, const Stift& stift,
                      const Pinsel& pinsel) {
  const std::optional<Box> box = box_ordnen(x1, y1, x2, y2);
  if (!box) return;
  const Box& b = *box;
  const std::optional<Farbe> pinselfarbe =
      voller_pinsel(pinsel) ? std::optional<Farbe>(pinsel.Color) : std::nullopt;
  if (breiter_stift(stift)) {
    if (pinselfarbe) flaeche_fuellen(puffer, {abflachen(ellipsenpfad(b))}, *pinselfarbe);
    strich_fuellen(puffer, ellipsenpfad(b), stift.Width, stift.Color);
    return;
  }
  if (stift.Style == Stiftstil::psDot) {
    if (pinselfarbe) flaeche_fuellen(puffer, {abflachen(ellipsenpfad(b))}, *pinselfarbe);
    punkte_setzen(puffer, ellipsenumlauf(puffer, b), stift.Color);
    return;
  }
  // A box without width or height leaves a line: a vertical one over the
  // box's height, a horizontal one a pixel short of its width (two pixels at
  // least), as the toolkit's thin-line stroker left them.
  if (b.w == 0 && b.h == 0) return;
  if (b.w == 0) {
    puffer.rechteck(b.x, b.y, 1, b.h + 1LL, stift.Color);
    return;
  }
  if (b.h == 0) {
    puffer.rechteck(b.x, b.y, std::max(b.w, 2), 1, stift.Color);
    return;
  }
  mittelpunktellipse(b, pinselfarbe.has_value(),
                     [&](long long x0, long long x1, long long y, Lauf lauf) {
                       puffer.spanne(x0, x1, y, lauf == Lauf::innen ? *pinselfarbe : stift.Color);
                     });
}

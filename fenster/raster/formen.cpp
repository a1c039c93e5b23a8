#include "fenster/raster/formen.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

#include "fenster/raster/flaeche.h"
#include "fenster/raster/linien.h"
#include "fenster/raster/massstab.h"
#include "fenster/raster/strich.h"

namespace {

// The bounding box of a rectangle or ellipse, brought into range and order;
// `w` and `h` are one less than its size in pixels, as the outline path runs
// from x to x + w.
struct Begrenzungsrahmen {
  int x, y, w, h;
};

std::optional<Begrenzungsrahmen> rahmen_ordnen(int x1, int y1, int x2, int y2) {
  x1 = std::clamp(x1, -koordinatengrenze, koordinatengrenze);
  y1 = std::clamp(y1, -koordinatengrenze, koordinatengrenze);
  x2 = std::clamp(x2, -koordinatengrenze, koordinatengrenze);
  y2 = std::clamp(y2, -koordinatengrenze, koordinatengrenze);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  if (x2 - x1 < 1 || y2 - y1 < 1) return std::nullopt;
  return Begrenzungsrahmen{x1, y1, x2 - x1 - 1, y2 - y1 - 1};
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
void gepunkteter_rand(Pixelpuffer& puffer, const Begrenzungsrahmen& b, Farbe farbe) {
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
  Mittelpunktellipse(const Begrenzungsrahmen& b, bool mit_innen, Ausgabe ausgabe)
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

  Begrenzungsrahmen b_;
  bool mit_innen_;
  Ausgabe ausgabe_;
  int mitte_x_, mitte_y_;
};

template <typename Ausgabe>
void mittelpunktellipse(const Begrenzungsrahmen& b, bool mit_innen, Ausgabe ausgabe) {
  Mittelpunktellipse<Ausgabe>(b, mit_innen, ausgabe).zeichnen();
}

// The ellipse path: four cubic curves from the right end of the box
// clockwise (y pointing down), the control points at 0.5522847498 of the
// half axes.
Teilpfad ellipsenpfad(const Begrenzungsrahmen& b) {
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

Teilpfad rechteckpfad(const Begrenzungsrahmen& b) {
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
std::vector<std::pair<int, int>> ellipsenumlauf(const Pixelpuffer& puffer,
                                                const Begrenzungsrahmen& b) {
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

// A 1-pixel outline of an ellipse by the midpoint algorithm, the inside with
// the brush colour if there is one.
void duenne_ellipse(Pixelpuffer& puffer, const Begrenzungsrahmen& b, Farbe stiftfarbe,
                    std::optional<Farbe> pinselfarbe) {
  // A box without width or height leaves a line: a vertical one over the
  // box's height, a horizontal one a pixel short of its width (two pixels at
  // least), as the toolkit's thin-line stroker left them.
  if (b.w == 0 && b.h == 0) return;
  if (b.w == 0) {
    puffer.rechteck(b.x, b.y, 1, b.h + 1LL, stiftfarbe);
    return;
  }
  if (b.h == 0) {
    puffer.rechteck(b.x, b.y, std::max(b.w, 2), 1, stiftfarbe);
    return;
  }
  mittelpunktellipse(b, pinselfarbe.has_value(),
                     [&](long long x0, long long x1, long long y, Lauf lauf) {
                       puffer.spanne(x0, x1, y, lauf == Lauf::innen ? *pinselfarbe : stiftfarbe);
                     });
}

// ---------------------------------------------------------------------------
// Shapes at another scale than the form's

// The device pixels of a form box: from the device edge of its first column
// to that of the column after its last, at least one pixel; `w` and `h` one
// less than that, as for the form's boxes.
Begrenzungsrahmen geraeterahmen(const Massstab& m, const Begrenzungsrahmen& b) {
  auto kante = [&](long long x) {
    return static_cast<int>(
        std::clamp<long long>(m.geraet(x), -koordinatengrenze, koordinatengrenze));
  };
  const int x = kante(b.x), y = kante(b.y);
  const int rechts = std::max(x + 1, kante(b.x + b.w + 1LL));
  const int unten = std::max(y + 1, kante(b.y + b.h + 1LL));
  return {x, y, rechts - x - 1, unten - y - 1};
}

// The outline path of a wide pen of `breite` form pixels: through the device
// points on which the scaled pen is centred as the form's pen is centred on
// its path from x to x + w.
Begrenzungsrahmen geraetepfad(const Massstab& m, const Begrenzungsrahmen& b, int breite) {
  auto lage = [&](long long x) {
    return static_cast<int>(
        std::clamp<double>(std::floor(m.stiftlage(static_cast<double>(x), breite)),
                           -koordinatengrenze, koordinatengrenze));
  };
  const int x = lage(b.x), y = lage(b.y);
  return {x, y, lage(b.x + static_cast<long long>(b.w)) - x,
          lage(b.y + static_cast<long long>(b.h)) - y};
}

// The device pixels the form's brush covers under a wide or dotted pen: the
// box without its last column and row.
void pinsel_ohne_rand(Pixelpuffer& puffer, const Massstab& m, const Begrenzungsrahmen& b,
                      Farbe farbe) {
  const long long x = m.geraet(b.x), y = m.geraet(b.y);
  puffer.rechteck(x, y, m.geraet(b.x + static_cast<long long>(b.w)) - x,
                  m.geraet(b.y + static_cast<long long>(b.h)) - y, farbe);
}

// The dots of a dotted outline at the scale: as long as the pen is wide,
// one dot in every three form pixels of the way.
Punktmuster randpunkte(const Massstab& m) {
  return {std::max(3.0, 3 * m.skala()), m.stiftbreite(1)};
}

// A 1-pixel pen at the scale outlines the box on its inside, `dicke` device
// pixels wide.
void dicker_rand(Pixelpuffer& puffer, const Begrenzungsrahmen& g, int dicke, Farbe farbe) {
  const long long breite = g.w + 1LL, hoehe = g.h + 1LL;
  puffer.rechteck(g.x, g.y, breite, dicke, farbe);
  puffer.rechteck(g.x, g.y + hoehe - dicke, breite, dicke, farbe);
  puffer.rechteck(g.x, g.y, dicke, hoehe, farbe);
  puffer.rechteck(g.x + breite - dicke, g.y, dicke, hoehe, farbe);
}

// The four sides of the box on its inside as dotted lines `dicke` pixels wide.
void gepunkteter_dicker_rand(Pixelpuffer& puffer, const Begrenzungsrahmen& g, int dicke,
                             const Punktmuster& muster, Farbe farbe) {
  const int rechts = g.x + g.w + 1 - dicke, unten = g.y + g.h + 1 - dicke;
  const int ecken[5][2] = {{g.x, g.y}, {rechts, g.y}, {rechts, unten}, {g.x, unten}, {g.x, g.y}};
  for (int i = 0; i < 4; ++i) {
    const auto [x0, y0] = ecken[i];
    const auto [x1, y1] = ecken[i + 1];
    if (const auto s = strecke_auf_pixel(x0, y0, x1, y1, puffer.breite(), puffer.hoehe()))
      balkenlinie_zeichnen(puffer, s->x0, s->y0, s->x1, s->y1, dicke, muster, farbe);
  }
}

// The outline of an ellipse `dicke` pixels wide inside the box g: the ring
// between the ellipse through the box's outer edges and the one `dicke`
// pixels further in.
void ellipsenring(Pixelpuffer& puffer, const Begrenzungsrahmen& g, int dicke,
                  std::optional<Farbe> pinselfarbe, Farbe stiftfarbe) {
  const Begrenzungsrahmen aussen{g.x, g.y, g.w + 1, g.h + 1};
  const Begrenzungsrahmen innen{g.x + dicke, g.y + dicke, g.w + 1 - 2 * dicke, g.h + 1 - 2 * dicke};
  const Kontur aussenkontur = abflachen(ellipsenpfad(aussen));
  if (innen.w <= 0 || innen.h <= 0) {
    flaeche_fuellen(puffer, {aussenkontur}, stiftfarbe);
    return;
  }
  Kontur innenkontur = abflachen(ellipsenpfad(innen));
  if (pinselfarbe) flaeche_fuellen(puffer, {innenkontur}, *pinselfarbe);
  // The inner ellipse runs the other way round, which leaves a hole.
  std::reverse(innenkontur.begin(), innenkontur.end());
  flaeche_fuellen(puffer, {aussenkontur, innenkontur}, stiftfarbe);
}

}  // namespace

void rechteck_zeichnen(Pixelpuffer& puffer, int x1, int y1, int x2, int y2, const Stift& stift,
                       const Pinsel& pinsel) {
  const std::optional<Begrenzungsrahmen> rahmen = rahmen_ordnen(x1, y1, x2, y2);
  if (!rahmen) return;
  const Begrenzungsrahmen& b = *rahmen;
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
  const std::optional<Begrenzungsrahmen> rahmen = rahmen_ordnen(x1, y1, x2, y2);
  if (!rahmen) return;
  const Begrenzungsrahmen& b = *rahmen;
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
  duenne_ellipse(puffer, b, stift.Color, pinselfarbe);
}

void rechteck_zeichnen(Pixelpuffer& puffer, const Massstab& m, int x1, int y1, int x2, int y2,
                       const Stift& stift, const Pinsel& pinsel) {
  if (m.eins()) {
    rechteck_zeichnen(puffer, x1, y1, x2, y2, stift, pinsel);
    return;
  }
  const std::optional<Begrenzungsrahmen> rahmen = rahmen_ordnen(x1, y1, x2, y2);
  if (!rahmen) return;
  const Begrenzungsrahmen g = geraeterahmen(m, *rahmen);
  if (stift.Width <= 1 && stift.Style == Stiftstil::psSolid) {
    const int dicke = m.stiftbreite(1);
    if (voller_pinsel(pinsel) && g.w + 1 > 2 * dicke && g.h + 1 > 2 * dicke)
      puffer.rechteck(g.x + dicke, g.y + dicke, g.w + 1LL - 2 * dicke, g.h + 1LL - 2 * dicke,
                      pinsel.Color);
    dicker_rand(puffer, g, dicke, stift.Color);
    return;
  }
  if (voller_pinsel(pinsel)) pinsel_ohne_rand(puffer, m, *rahmen, pinsel.Color);
  const int breite = std::min(stift.Width, breiteste_feder);
  if (stift.Style == Stiftstil::psDot)
    gepunkteter_dicker_rand(puffer, g, m.stiftbreite(1), randpunkte(m), stift.Color);
  else
    strich_fuellen(puffer, rechteckpfad(geraetepfad(m, *rahmen, breite)), m.stiftbreite(breite),
                   stift.Color);
}

void ellipse_zeichnen(Pixelpuffer& puffer, const Massstab& m, int x1, int y1, int x2, int y2,
                      const Stift& stift, const Pinsel& pinsel) {
  if (m.eins()) {
    ellipse_zeichnen(puffer, x1, y1, x2, y2, stift, pinsel);
    return;
  }
  const std::optional<Begrenzungsrahmen> rahmen = rahmen_ordnen(x1, y1, x2, y2);
  if (!rahmen) return;
  const std::optional<Farbe> pinselfarbe =
      voller_pinsel(pinsel) ? std::optional<Farbe>(pinsel.Color) : std::nullopt;
  if (breiter_stift(stift) || stift.Style == Stiftstil::psDot) {
    const int breite = std::min(stift.Width, breiteste_feder);
    const Begrenzungsrahmen pfad = geraetepfad(m, *rahmen, breite);
    if (pinselfarbe) flaeche_fuellen(puffer, {abflachen(ellipsenpfad(pfad))}, *pinselfarbe);
    if (stift.Style == Stiftstil::psSolid) {
      strich_fuellen(puffer, ellipsenpfad(pfad), m.stiftbreite(breite), stift.Color);
      return;
    }
    // Dotted: the dots of the pattern along the 1-pixel outline, each a
    // square as wide as the pen.
    const Begrenzungsrahmen g = geraeterahmen(m, *rahmen);
    const std::vector<std::pair<int, int>> umlauf = ellipsenumlauf(puffer, g);
    const Punktmuster muster = randpunkte(m);
    const int dicke = m.stiftbreite(1);
    for (long long punkt = 0;; ++punkt) {
      const auto i = static_cast<std::size_t>(std::llround(punkt * muster.abstand)) + 1;
      if (i >= umlauf.size()) break;
      puffer.rechteck(umlauf[i].first, umlauf[i].second, dicke, dicke, stift.Color);
    }
    return;
  }
  const Begrenzungsrahmen g = geraeterahmen(m, *rahmen);
  const int dicke = m.stiftbreite(1);
  if (dicke == 1)
    duenne_ellipse(puffer, g, stift.Color, pinselfarbe);
  else
    ellipsenring(puffer, g, dicke, pinselfarbe, stift.Color);
}

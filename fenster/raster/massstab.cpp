/*
 * Converts form coordinates to device pixels and cuts segments down to the picture's surroundings.
 * The scale is bounded once, at construction, and the conversions rely on that. strecke_auf_pixel
 * cuts first and rounds afterwards, so that only values near the picture are narrowed to int.
 */
#include "fenster/raster/massstab.h"

#include <algorithm>
#include <cmath>

// NaN is caught first because std::clamp would hand it through: its comparisons are all false.
Massstab::Massstab(double skala)
    : skala_(std::isnan(skala) ? 1.0 : std::clamp(skala, kleinste_skala, groesste_skala)) {}

long long Massstab::geraet(long long x) const {
  if (eins()) return x;
  return static_cast<long long>(std::floor(static_cast<double>(x) * skala_ + 0.5));
}

int Massstab::stiftbreite(int breite) const {
  if (eins()) return std::max(1, breite);
  return std::max(1, static_cast<int>(std::lround(static_cast<double>(breite) * skala_)));
}

double Massstab::stiftlage(double x, int breite) const {
  // A 1-pixel pen at x = 10 and scale 1.5 becomes 2 pixels wide: (10 + 0.5) * 1.5 + 0.5 = 16.25,
  // so it is centred on corner 16.
  const double mitte = breite % 2 == 1 ? 0.5 : 0.0;
  const double zu_pixel = stiftbreite(breite) % 2 == 1 ? 0.0 : 0.5;
  return (x + mitte) * skala_ + zu_pixel;
}

std::optional<Streckenenden> strecke_zuschneiden(const Streckenenden& e, int breite, int hoehe) {
  const double dx = e.x1 - e.x0, dy = e.y1 - e.y0;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {e.x0 + 64, breite + 64 - e.x0, e.y0 + 64, hoehe + 64 - e.y0};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this edge: it is either wholly outside or not limited by it,
    // and dividing by p would fail.
    if (p[i] == 0) {
      if (q[i] < 0) return std::nullopt;
      continue;
    }
    const double t = q[i] / p[i];
    // A negative p enters the box at t, a positive one leaves it. From x = -164 to 36 the left
    // edge gives t = -100 / -200 = 0.5, the point x = -64.
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) return std::nullopt;
  // Ends that need no cut keep their exact value.
  return Streckenenden{t0 > 0 ? e.x0 + t0 * dx : e.x0, t0 > 0 ? e.y0 + t0 * dy : e.y0,
                       t1 < 1 ? e.x0 + t1 * dx : e.x1, t1 < 1 ? e.y0 + t1 * dy : e.y1};
}

std::optional<Geraetestrecke> strecke_auf_pixel(double x0, double y0, double x1, double y1,
                                                int breite, int hoehe) {
  const std::optional<Streckenenden> e = strecke_zuschneiden({x0, y0, x1, y1}, breite, hoehe);
  if (!e) return std::nullopt;
  // A plain cast would round towards zero and move -0.5 to pixel 0 instead of -1.
  auto pixel = [](double v) { return static_cast<int>(std::floor(v)); };
  return Geraetestrecke{pixel(e->x0), pixel(e->y0), pixel(e->x1), pixel(e->y1)};
}

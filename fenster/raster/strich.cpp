#include "fenster/raster/strich.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {

// Equality up to 12 decimal digits, relative to the smaller magnitude; exact
// for zeros.
bool fast_gleich(double a, double b) {
  return std::abs(a - b) * 1000000000000.0 <= std::min(std::abs(a), std::abs(b));
}

bool fast_null(double a) {
  return std::abs(a) <= 0.000000000001;
}

bool fast_gleich(Punkt a, Punkt b) {
  return fast_gleich(a.x, b.x) && fast_gleich(a.y, b.y);
}

Punkt plus(Punkt a, Punkt b) {
  return {a.x + b.x, a.y + b.y};
}
Punkt minus(Punkt a, Punkt b) {
  return {a.x - b.x, a.y - b.y};
}
Punkt mal(double k, Punkt a) {
  return {k * a.x, k * a.y};
}
double laenge(Punkt d) {
  return std::hypot(d.x, d.y);
}

// ---------------------------------------------------------------------------
// Cubic curves

// Halves by de Casteljau: `vorn` from p1 to the midpoint, `hinten` from there.
void halbieren(const Kubik& k, Kubik& vorn, Kubik& hinten) {
  auto teilen = [](double p1, double p2, double p3, double p4, double& v2, double& v3,
                   double& mitte, double& h2, double& h3) {
    const double c = (p2 + p3) * .5;
    v2 = (p1 + p2) * .5;
    h3 = (p3 + p4) * .5;
    v3 = (v2 + c) * .5;
    h2 = (h3 + c) * .5;
    mitte = (v3 + h2) * .5;
  };
  Kubik v, h;
  v.p1 = k.p1;
  h.p4 = k.p4;
  teilen(k.p1.x, k.p2.x, k.p3.x, k.p4.x, v.p2.x, v.p3.x, v.p4.x, h.p2.x, h.p3.x);
  teilen(k.p1.y, k.p2.y, k.p3.y, k.p4.y, v.p2.y, v.p3.y, v.p4.y, h.p2.y, h.p3.y);
  h.p1 = v.p4;
  vorn = v;
  hinten = h;
}

Punkt punkt_bei(const Kubik& k, double t) {
  const double m = 1. - t;
  auto koordinate = [&](double p1, double p2, double p3, double p4) {
    double a = p1 * m + p2 * t;
    double b = p2 * m + p3 * t;
    const double c = p3 * m + p4 * t;
    a = a * m + b * t;
    b = b * m + c * t;
    return a * m + b * t;
  };
  return {koordinate(k.p1.x, k.p2.x, k.p3.x, k.p4.x), koordinate(k.p1.y, k.p2.y, k.p3.y, k.p4.y)};
}

// A vector normal to the curve at t (not normalised).
Punkt normale_bei(const Kubik& k, double t) {
  const double m = 1. - t;
  const double a = m * m, b = t * m, c = t * t;
  return {(k.p2.y - k.p1.y) * a + (k.p3.y - k.p2.y) * b + (k.p4.y - k.p3.y) * c,
          -(k.p2.x - k.p1.x) * a - (k.p3.x - k.p2.x) * b - (k.p4.x - k.p3.x) * c};
}

// Appends the end points of a polygon that follows the curve (its start point
// is already there): halves until the control points lie within `schwelle`
// of the chord, at most nine times.
void kurve_abflachen(const Kubik& kurve, double schwelle, std::vector<Punkt>& punkte) {
  std::array<Kubik, 10> stapel;
  std::array<int, 10> stufen;
  stapel[0] = kurve;
  stufen[0] = 9;
  int oben = 0;
  while (oben >= 0) {
    Kubik& b = stapel[static_cast<std::size_t>(oben)];
    const double y4y1 = b.p4.y - b.p1.y;
    const double x4x1 = b.p4.x - b.p1.x;
    double l = std::abs(x4x1) + std::abs(y4y1);
    double d;
    if (l > 1.) {
      d = std::abs(x4x1 * (b.p1.y - b.p2.y) - y4y1 * (b.p1.x - b.p2.x)) +
          std::abs(x4x1 * (b.p1.y - b.p3.y) - y4y1 * (b.p1.x - b.p3.x));
    } else {
      d = std::abs(b.p1.x - b.p2.x) + std::abs(b.p1.y - b.p2.y) + std::abs(b.p1.x - b.p3.x) +
          std::abs(b.p1.y - b.p3.y);
      l = 1.;
    }
    if (d < schwelle * l || stufen[static_cast<std::size_t>(oben)] == 0) {
      punkte.push_back(b.p4);
      --oben;
    } else {
      Kubik vorn, hinten;
      halbieren(b, vorn, hinten);
      const int stufe = --stufen[static_cast<std::size_t>(oben)];
      stapel[static_cast<std::size_t>(oben)] = hinten;
      stapel[static_cast<std::size_t>(oben) + 1] = vorn;
      stufen[static_cast<std::size_t>(oben) + 1] = stufe;
      ++oben;
    }
  }
}

// ---------------------------------------------------------------------------
// Offset curves

enum class Versatzergebnis { verwerfen, gut, teilen };

// Whether the offset curve keeps the distance `abstand` from the original at
// t = 1/4, 1/2 and 3/4, within the tolerance.
bool versatz_gut(const Kubik& original, const Kubik& versetzt, double abstand, double schwelle) {
  const double a2 = abstand * abstand;
  const double max_linie = schwelle * abstand * abstand;
  const double max_normale = schwelle * abstand;
  double t = 0.25;
  for (int i = 1; i < 4; ++i, t += 0.25) {
    const Punkt p1 = punkt_bei(original, t);
    const Punkt p2 = punkt_bei(versetzt, t);
    double d = (p1.x - p2.x) * (p1.x - p2.x) + (p1.y - p2.y) * (p1.y - p2.y);
    if (std::abs(d - a2) > max_linie) return false;
    const Punkt n = normale_bei(original, t);
    const double l = std::abs(n.x) + std::abs(n.y);
    if (l != 0.0) {
      d = std::abs(n.x * (p1.y - p2.y) - n.y * (p1.x - p2.x)) / l;
      if (d > max_normale) return false;
    }
  }
  return true;
}

// Offsets the control polygon: every point moves along the bisector of the
// normals of its two legs, so that the legs keep their direction and move by
// `abstand`. Coinciding control points are left out of the polygon.
Versatzergebnis versetzen(const Kubik& k, Kubik& ergebnis, double abstand, double schwelle) {
  std::array<Punkt, 4> punkte;
  std::array<int, 4> zuordnung{};
  int n = 0;
  punkte[static_cast<std::size_t>(n++)] = k.p1;
  zuordnung[0] = 0;
  if (!fast_gleich(k.p1, k.p2)) punkte[static_cast<std::size_t>(n++)] = k.p2;
  zuordnung[1] = n - 1;
  if (!fast_gleich(k.p2, k.p3)) punkte[static_cast<std::size_t>(n++)] = k.p3;
  zuordnung[2] = n - 1;
  if (!fast_gleich(k.p3, k.p4) || n == 1) punkte[static_cast<std::size_t>(n++)] = k.p4;
  zuordnung[3] = n - 1;
  if (n == 1) return Versatzergebnis::verwerfen;

  std::array<Punkt, 4> versetzt;
  Punkt vorher = minus(punkte[1], punkte[0]);
  const double vorher_laenge = laenge(vorher);
  if (vorher_laenge == 0) return Versatzergebnis::verwerfen;
  Punkt normale_vorher{vorher.y / vorher_laenge, -vorher.x / vorher_laenge};
  versetzt[0] = plus(punkte[0], mal(abstand, normale_vorher));
  for (std::size_t i = 1; i + 1 < static_cast<std::size_t>(n); ++i) {
    const Punkt weiter = minus(punkte[i + 1], punkte[i]);
    const double weiter_laenge = laenge(weiter);
    const Punkt normale_weiter{weiter.y / weiter_laenge, -weiter.x / weiter_laenge};
    const Punkt summe = plus(normale_vorher, normale_weiter);
    const double r =
        1.0 + normale_vorher.x * normale_weiter.x + normale_vorher.y * normale_weiter.y;
    if (fast_null(r))
      versetzt[i] = plus(punkte[i], mal(abstand, normale_vorher));
    else
      versetzt[i] = plus(punkte[i], mal(abstand / r, summe));
    normale_vorher = normale_weiter;
  }
  versetzt[static_cast<std::size_t>(n - 1)] =
      plus(punkte[static_cast<std::size_t>(n - 1)], mal(abstand, normale_vorher));
  ergebnis = {versetzt[static_cast<std::size_t>(zuordnung[0])],
              versetzt[static_cast<std::size_t>(zuordnung[1])],
              versetzt[static_cast<std::size_t>(zuordnung[2])],
              versetzt[static_cast<std::size_t>(zuordnung[3])]};
  if (n > 2 && !versatz_gut(k, ergebnis, abstand, schwelle)) return Versatzergebnis::teilen;
  return Versatzergebnis::gut;
}

// The curve moved by `abstand` along its normal, as up to 15 pieces: a piece
// whose offset strays is halved (at most ten deep); when the pieces run out,
// the tolerance grows by half and the curve starts over, and beyond a
// tolerance of 2 the rest is offset as it is.
std::vector<Kubik> kurve_versetzen(const Kubik& k, double abstand) {
  std::vector<Kubik> stuecke;
  if (fast_gleich(k.p1.x, k.p2.x) && fast_gleich(k.p1.x, k.p3.x) && fast_gleich(k.p1.x, k.p4.x) &&
      fast_gleich(k.p1.y, k.p2.y) && fast_gleich(k.p1.y, k.p3.y) && fast_gleich(k.p1.y, k.p4.y))
    return stuecke;
  constexpr int hoechstens = 15;
  float schwelle = 0.25f;
  std::vector<Kubik> stapel;
  for (;;) {
    stuecke.clear();
    stapel.assign(1, k);
    bool neu_beginnen = false;
    while (!stapel.empty()) {
      const int auf_stapel = static_cast<int>(stapel.size());
      if (auf_stapel == 10 || static_cast<int>(stuecke.size()) == hoechstens - auf_stapel) {
        schwelle *= 1.5f;
        neu_beginnen = true;
        break;
      }
      Kubik versetzt;
      const Versatzergebnis e = versetzen(stapel.back(), versetzt, abstand, schwelle);
      if (e == Versatzergebnis::teilen) {
        Kubik vorn, hinten;
        halbieren(stapel.back(), vorn, hinten);
        stapel.back() = hinten;
        stapel.push_back(vorn);
        continue;
      }
      if (e == Versatzergebnis::gut) stuecke.push_back(versetzt);
      stapel.pop_back();
    }
    if (!neu_beginnen) return stuecke;
    if (schwelle > 2.0f) break;
  }
  // Giving up: what is left on the stack is offset without the test.
  while (!stapel.empty()) {
    Kubik versetzt;
    if (versetzen(stapel.back(), versetzt, abstand, 1e300) != Versatzergebnis::verwerfen)
      stuecke.push_back(versetzt);
    stapel.pop_back();
  }
  return stuecke;
}

// ---------------------------------------------------------------------------
// Lines and angles

struct Strecke {
  Punkt p1, p2;
  Punkt d() const { return minus(p2, p1); }
};

bool ist_null(const Strecke& s) {
  return fast_gleich(s.p1, s.p2);
}

// Direction in degrees, counter-clockwise with y pointing down, 0 <= w < 360.
double winkel(const Strecke& s) {
  const Punkt d = s.d();
  const double theta = std::atan2(-d.y, d.x) * (180 / std::numbers::pi);
  const double normiert = theta < 0 ? theta + 360 : theta;
  return fast_gleich(normiert, 360.0) ? 0.0 : normiert;
}

// The angle from a to b, 0 <= w < 360.
double winkel_zu(const Strecke& a, const Strecke& b) {
  if (ist_null(a) || ist_null(b)) return 0;
  const double delta = winkel(b) - winkel(a);
  const double normiert = delta < 0 ? delta + 360 : delta;
  return fast_gleich(delta, 360.0) ? 0.0 : normiert;
}

enum class Schnittart { keiner, innerhalb, ausserhalb };

Schnittart schneiden(const Strecke& s, const Strecke& t, Punkt& schnitt) {
  const Punkt a = s.d();
  const Punkt b = minus(t.p1, t.p2);
  const Punkt c = minus(s.p1, t.p1);
  const double nenner = a.y * b.x - a.x * b.y;
  if (nenner == 0 || !std::isfinite(nenner)) return Schnittart::keiner;
  const double kehrwert = 1 / nenner;
  const double na = (b.y * c.x - b.x * c.y) * kehrwert;
  schnitt = plus(s.p1, mal(na, a));
  if (na < 0 || na > 1) return Schnittart::ausserhalb;
  const double nb = (a.x * c.y - a.y * c.x) * kehrwert;
  if (nb < 0 || nb > 1) return Schnittart::ausserhalb;
  return Schnittart::innerhalb;
}

// The line from s.p1 in its direction with the given length.
Strecke mit_laenge(const Strecke& s, double neue_laenge) {
  const Punkt d = s.d();
  const double alt = laenge(d);
  if (alt <= 0) return s;
  return {s.p1, {s.p1.x + neue_laenge * (d.x / alt), s.p1.y + neue_laenge * (d.y / alt)}};
}

Strecke verschoben(const Strecke& s, Punkt um) {
  return {plus(s.p1, um), plus(s.p2, um)};
}

// ---------------------------------------------------------------------------
// The stroker

class Strichzieher {
 public:
  explicit Strichzieher(double breite) : breite_(breite) {}

  // Both sides of a path; an open one gets round caps at its ends, which
  // join the two sides into one outline.
  std::vector<Teilpfad> umriss(const Teilpfad& pfad) {
    Strecke anfang_vorwaerts;
    const bool geschlossen = seite(pfad.start, pfad.schritte, false, anfang_vorwaerts);
    // The backward side runs the path the other way round.
    std::vector<Pfadschritt> rueckwaerts;
    Punkt start = pfad.start;
    if (!pfad.schritte.empty()) start = pfad.schritte.back().ende;
    for (std::size_t i = pfad.schritte.size(); i-- > 0;) {
      const Pfadschritt& s = pfad.schritte[i];
      const Punkt ziel = i > 0 ? pfad.schritte[i - 1].ende : pfad.start;
      rueckwaerts.push_back({s.kurve, s.c2, s.c1, ziel});
    }
    Strecke anfang_rueckwaerts;
    const bool zurueck_geschlossen = seite(start, rueckwaerts, !geschlossen, anfang_rueckwaerts);
    if (!zurueck_geschlossen && !ist_null(anfang_vorwaerts) && !ergebnis_.empty())
      runde_kappe(pfad.start, anfang_vorwaerts);
    return std::move(ergebnis_);
  }

 private:
  void bewegen(Punkt p) {
    ergebnis_.push_back({p, {}});
    merken(p, p);
  }
  void linie(Punkt p) {
    ergebnis_.back().schritte.push_back({false, {}, {}, p});
    merken(zuletzt_, p);
  }
  // The direction at the end of a curve is that of its last control point
  // that differs from the end point.
  void kurve(const Kubik& k) {
    ergebnis_.back().schritte.push_back({true, k.p2, k.p3, k.p4});
    if (!(k.p3 == k.p4))
      vorletzt_ = k.p3;
    else if (!(k.p2 == k.p4))
      vorletzt_ = k.p2;
    else
      vorletzt_ = zuletzt_;
    zuletzt_ = k.p4;
  }
  void merken(Punkt vorher, Punkt p) {
    vorletzt_ = vorher;
    zuletzt_ = p;
  }

  // Joins the outline drawn so far to the start of `naechste`, a side line
  // that belongs to the path's corner `ecke`: on the inside of the corner
  // through the corner itself; on the outside with a miter, or, where the
  // miter would reach further than twice the pen width (or the lines are
  // parallel), with the two lines prolonged by that length.
  void verbinden(Punkt ecke, const Strecke& naechste) {
    if (fast_gleich(zuletzt_, naechste.p1)) return;
    const Strecke vorige{vorletzt_, zuletzt_};
    Punkt schnitt;
    const Schnittart art = schneiden(vorige, naechste, schnitt);
    const double grenze = breite_ * 2.0;
    const double w = winkel_zu(Strecke{vorige.p2, naechste.p1}, vorige);
    if (art == Schnittart::innerhalb || (w > 90 && !fast_gleich(w, 90.0))) {
      linie(ecke);
      linie(naechste.p1);
      return;
    }
    if (art == Schnittart::keiner || laenge(minus(schnitt, zuletzt_)) > grenze) {
      const Strecke l1 = verschoben(mit_laenge(vorige, grenze), vorige.d());
      Strecke l2 = mit_laenge(naechste, grenze);
      l2 = verschoben(l2, mal(-1, l2.d()));
      linie(l1.p2);
      linie(l2.p1);
      linie(naechste.p1);
    } else {
      linie(schnitt);
      linie(naechste.p1);
    }
  }

  // A half circle from the end of the outline so far around the path's end
  // point `ende` to the start of `naechste`, as two cubic quarter arcs.
  void runde_kappe(Punkt ende, const Strecke& naechste) {
    if (fast_gleich(zuletzt_, naechste.p1)) return;
    constexpr double kappa = 0.5522847498;
    const double abstand = breite_ / 2;
    const Strecke vorige{vorletzt_, zuletzt_};
    Strecke l1 = mit_laenge(verschoben(vorige, vorige.d()), kappa * abstand);
    const Strecke quer{ende, vorige.p2};
    Strecke l2 = mit_laenge(verschoben(quer, {-quer.d().y, quer.d().x}), kappa * abstand);
    kurve({zuletzt_, l1.p2, l2.p2, l2.p1});
    l2 = {l2.p1, minus(l2.p1, l2.d())};
    l1 = verschoben(l1, minus(naechste.p1, l1.p1));
    kurve({zuletzt_, l2.p2, l1.p2, naechste.p1});
  }

  // One side of the path, offset to the left of its direction (y down); true
  // when the path is closed. With `kappe_zuerst` the side begins with a round
  // cap from the end of the other side instead of a new outline.
  bool seite(Punkt start, const std::vector<Pfadschritt>& schritte, bool kappe_zuerst,
             Strecke& anfang) {
    const double abstand = breite_ / 2;
    Punkt vorher = start;
    bool erstes = true;
    bool kappe = kappe_zuerst;
    for (const Pfadschritt& s : schritte) {
      if (!s.kurve) {
        Strecke l{vorher, s.ende};
        if (fast_gleich(l.p1, l.p2)) continue;
        const Punkt d = l.d();
        const Strecke normale = mit_laenge(Strecke{l.p1, plus(l.p1, {d.y, -d.x})}, abstand);
        l = verschoben(l, normale.d());
        beginnen_oder_verbinden(vorher, l, erstes, kappe, anfang);
        linie(l.p2);
        vorher = s.ende;
        continue;
      }
      const Kubik k{vorher, s.c1, s.c2, s.ende};
      const std::vector<Kubik> stuecke = kurve_versetzen(k, abstand);
      if (!stuecke.empty()) {
        const Strecke tangente = verschoben(anfangstangente(k), minus(stuecke.front().p1, k.p1));
        beginnen_oder_verbinden(vorher, tangente, erstes, kappe, anfang);
        for (const Kubik& stueck : stuecke) kurve(stueck);
      }
      vorher = s.ende;
    }
    if (!erstes && fast_gleich(start, vorher)) {
      verbinden(vorher, anfang);
      return true;
    }
    return false;
  }

  void beginnen_oder_verbinden(Punkt ecke, const Strecke& l, bool& erstes, bool& kappe,
                               Strecke& anfang) {
    if (erstes) {
      if (kappe && !ergebnis_.empty())
        runde_kappe(ecke, l);
      else
        bewegen(l.p1);
      anfang = l;
      erstes = false;
      kappe = false;
    } else {
      verbinden(ecke, l);
    }
  }

  static Strecke anfangstangente(const Kubik& k) {
    Strecke t{k.p1, k.p2};
    if (ist_null(t)) t = {k.p1, k.p3};
    if (ist_null(t)) t = {k.p1, k.p4};
    return t;
  }

  double breite_;
  std::vector<Teilpfad> ergebnis_;
  Punkt vorletzt_, zuletzt_;
};

// Rounds to 1/64 pixel, halves away from zero.
Festpunkt festpunkt(Punkt p) {
  return {static_cast<long long>(std::round(p.x * 64)),
          static_cast<long long>(std::round(p.y * 64))};
}

}  // namespace

std::vector<Teilpfad> strich_umriss(const Teilpfad& pfad, double stiftbreite) {
  return Strichzieher(stiftbreite).umriss(pfad);
}

void strich_fuellen(Pixelpuffer& puffer, const Teilpfad& pfad, int stiftbreite, Farbe farbe) {
  std::vector<Kontur> konturen;
  for (const Teilpfad& seite : strich_umriss(pfad, std::min(stiftbreite, breiteste_feder)))
    konturen.push_back(abflachen(seite));
  flaeche_fuellen(puffer, konturen, farbe);
}

Kontur abflachen(const Teilpfad& pfad) {
  std::vector<Punkt> punkte{pfad.start};
  for (const Pfadschritt& s : pfad.schritte) {
    if (s.kurve)
      kurve_abflachen({punkte.back(), s.c1, s.c2, s.ende}, 0.25, punkte);
    else
      punkte.push_back(s.ende);
  }
  Kontur kontur;
  kontur.reserve(punkte.size());
  for (const Punkt& p : punkte) kontur.push_back(festpunkt(p));
  return kontur;
}

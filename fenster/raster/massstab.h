#pragma once

#include <optional>

// The scales a canvas draws at: device pixels per form pixel.
inline constexpr double kleinste_skala = 0.5;
inline constexpr double groesste_skala = 4.0;

// How the form's coordinates become device pixels on a canvas drawn at a
// scale of `skala` device pixels per form pixel. One rule serves every
// primitive: the form coordinate x (the left edge of form pixel x) lies on the
// device pixel edge floor(x * skala + 1/2), so form pixel x covers the device
// pixels from geraet(x) up to geraet(x + 1) - 1, and two shapes that meet on
// the form meet on the device. At a scale of 1 every coordinate stays as it is.
class Massstab {
 public:
  // Scales outside kleinste_skala .. groesste_skala are brought into it.
  explicit Massstab(double skala = 1.0);

  double skala() const { return skala_; }
  bool eins() const { return skala_ == 1.0; }

  long long geraet(long long x) const;
  // A pen of `breite` form pixels: max(1, round(breite * skala)) device pixels.
  int stiftbreite(int breite) const;
  // Where a pen of `breite` form pixels that the form draws along coordinate x
  // lies on the device. The form centres an odd pen on pixel x and an even one
  // on its top-left corner; the scaled pen is centred on the same point, and
  // the floor of the value is the pixel (odd scaled width) or the corner (even
  // scaled width) to centre it on.
  double stiftlage(double x, int breite) const;

 private:
  double skala_;
};

// The ends of a segment in continuous coordinates.
struct Streckenenden {
  double x0, y0, x1, y1;
};

// The part of the segment within 64 pixels of a picture of breite x hoehe
// pixels (Liang-Barsky): a cut end lies at x0 + t (x1 - x0) for the cut's t,
// an uncut end keeps its value. Nothing when no part of it lies there.
std::optional<Streckenenden> strecke_zuschneiden(const Streckenenden& e, int breite, int hoehe);

// A segment in device pixels.
struct Geraetestrecke {
  int x0, y0, x1, y1;
};

// The segment from (x0, y0) to (x1, y1) in continuous device coordinates,
// each end taken to the pixel floor(x), floor(y); parts beyond 64 pixels
// outside the picture of breite x hoehe pixels are cut off first
// (strecke_zuschneiden), so that
// coordinates far outside neither overflow nor change the segment's direction.
// Nothing when no part of it lies near the picture.
std::optional<Geraetestrecke> strecke_auf_pixel(double x0, double y0, double x1, double y1,
                                                int breite, int hoehe);

#pragma once

#include <vector>

#include "fenster/raster/flaeche.h"

// Outlines of rectangles and ellipses drawn with a pen wider than one pixel,
// built the way the window toolkit's stroker builds them, so that the filled
// outline covers exactly the pixels the toolkit covered: each side of the path
// is offset by half the pen width (cubic curves by offset curves that are
// subdivided until they stay within a quarter of a pixel of the true offset),
// corners get miter joins (limit twice the pen width), and curves are
// flattened into lines before the scan conversion.

struct Punkt {
  double x = 0;
  double y = 0;
  friend bool operator==(const Punkt&, const Punkt&) = default;
};

// A cubic Bezier curve from p1 to p4 with the control points p2 and p3.
struct Kubik {
  Punkt p1, p2, p3, p4;
};

// One step of a path: a straight line or a cubic curve to `ende`.
struct Pfadschritt {
  bool kurve = false;
  Punkt c1, c2;
  Punkt ende;
};

// A connected path from `start`.
struct Teilpfad {
  Punkt start;
  std::vector<Pfadschritt> schritte;
};

// The outline of the pen drawn along a path: the two sides of the stroke as
// closed paths, to be filled with the nonzero winding rule. An open path gets
// round caps.
std::vector<Teilpfad> strich_umriss(const Teilpfad& pfad, double stiftbreite);

// Pens wider than this are drawn at this width: wider ones make no sense on a
// window, and the bound keeps the fixed-point arithmetic of the scan
// conversion far from overflowing.
inline constexpr int breiteste_feder = 1 << 16;

// Fills the outline of `pfad` drawn with a pen of the given width.
void strich_fuellen(Pixelpuffer& puffer, const Teilpfad& pfad, int stiftbreite, Farbe farbe);

// A path as a polygon in fixed point: curves flattened to within a quarter of
// a pixel, coordinates rounded to 1/64 pixel.
Kontur abflachen(const Teilpfad& pfad);

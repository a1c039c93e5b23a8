#pragma once

#include "fenster/formular/fensterlage.h"

// How the page lays out its space (CSS pixels): a slim strip across the top
// with the "Lernen" button, the form fitted into the space below it, and,
// while the worked solution is open, its panel right of the form where the
// space has room for it there, else below the form where it has room there,
// else over the form at the right edge with a close button. The form keeps
// the scale it has without the panel: opening the panel at most moves it.

// The strip's height, taken up to a whole number of device pixels so that
// the form below it starts on a device pixel's edge.
inline constexpr double leistenhoehe = 30;
double leiste(double pixelverhaeltnis);

// The panel's width beside the form and over it, and its height below it.
inline constexpr double tafel_mindestbreite = 320;
inline constexpr double tafel_hoechstbreite = 640;
inline constexpr double tafel_mindesthoehe = 240;

enum class Tafelort { keiner, rechts, unten, darueber };

struct Tafellage {
  Tafelort ort = Tafelort::keiner;
  double links = 0, oben = 0, breite = 0, hoehe = 0;
  friend bool operator==(const Tafellage&, const Tafellage&) = default;
};

struct Seitenlage {
  Formlage form;  // as formlage gives it for the space below the strip, moved down by it
  double leiste = 0;
  Tafellage tafel;
};

// The layout of the space `raum` (the whole viewport), with the panel open or not.
Seitenlage seitenlage(const Anzeigeraum& raum, bool tafel_offen);

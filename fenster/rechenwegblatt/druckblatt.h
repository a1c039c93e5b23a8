#pragma once

#include <vector>

#include "fenster/rechenweg/rechenweg.h"
#include "fenster/rechenwegblatt/rechenwegblatt.h"

// The worked solution as printed on A4 portrait: the sheet laid out for the
// printable area at the largest of a few scales at which it takes no more
// than `hoechstens` pages, so that one harmonic and its total come out on
// two sheets of paper; a document that fits at none of them (everything at
// once) is printed at full size on as many pages as it needs. At a scale s
// the sheet is laid out a4_breite / s wide in pages a4_seitenhoehe / s high
// and printed s times its size, so that it fills the same area.
inline constexpr double druckmassstaebe[] = {1.0, 0.9, 0.8, 0.75, 0.7};
inline constexpr int druck_hoechstseiten = 2;

struct Druckblatt {
  double massstab = 1.0;
  Blatt blatt;
  std::vector<Blattseite> seiten;
};

Druckblatt druckblatt_setzen(const Rechenweg& gedruckt, int hoechstens = druck_hoechstseiten);

#pragma once

#include <optional>

#include "fenster/formular/bedienelement.h"

// What of the picture and the scheme the buttons stand for: the output view
// and the frequency response drawn since the last redraw cycle, and the
// light scheme.
struct Ansichtsstand {
  bool ausgang_gezeigt = false;
  bool frequenzgang_gezeigt = false;
  bool invertiert = false;
};

// Whether a button shows as pressed, for those who cannot see the picture:
// "Frequenzgang" and the output button while their view is on the picture,
// "Invertieren" while the light scheme is in force. "Beenden" is no toggle
// and gives nothing.
std::optional<bool> knopf_gedrueckt(Knopf knopf, const Ansichtsstand& stand);

#pragma once

#include <array>
#include <optional>

#include "fenster/formular/bedienelement.h"

enum class Richtung { vorwaerts, rueckwaerts };

// The controls that take the focus, in the order Tab follows: the amplitude
// and phase fields with f1 and w1, "Beenden", "Invertieren", the component
// fields, the selected item of the output choice (the only item in the
// order), "Frequenzgang" and the output button.
using Fokusreihe = std::array<Bedienelement, alle_felder.size() + alle_knoepfe.size() + 1>;
Fokusreihe fokusreihe(int gewaehltes_item);

// The place of a control in the focus order, counted from 0. Any item of
// the output choice stands in the place of the selected one.
int reihenplatz(const Bedienelement& element);

// The control that receives the focus when it moves on from `aktuell` in the
// given direction, wrapping round at both ends, from the reihenplatz of
// `aktuell`. With the focus on no control,
// forward starts at the first control and backward at the last.
Bedienelement fokusnachbar(const std::optional<Bedienelement>& aktuell, int gewaehltes_item,
                           Richtung richtung);

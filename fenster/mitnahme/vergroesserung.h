#pragma once

#include <cstdint>
#include <span>
#include <vector>

// The picture as a screen with more device pixels than picture pixels shows
// it: the rasteriser's pixels enlarged by nearest neighbour, each one a block
// of faktor x faktor pixels, so that a saved picture keeps the sharpness of
// the screen.

// The whole factor for a device pixel ratio: the ratio rounded, at least 1
// and at most 4 (a ratio that is no number counts as 1).
int ganzer_faktor(double pixelverhaeltnis);

// The picture of breite x hoehe pixels of 4 bytes each, enlarged by `faktor`
// (1 to 4) in both directions. Throws std::invalid_argument when the sizes do
// not fit the bytes or the factor is out of range.
std::vector<std::uint8_t> vergroessern(int breite, int hoehe, std::span<const std::uint8_t> rgbx,
                                       int faktor);

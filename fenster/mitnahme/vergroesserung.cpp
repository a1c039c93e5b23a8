/*
 * Picks a whole enlargement factor and repeats each 4-byte pixel that many times across and each
 * widened row that many times down, both functions sharing one upper limit.
 */
#include "fenster/mitnahme/vergroesserung.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace {

// The error text in vergroessern spells this limit out, so both change together.
constexpr int hoechster_faktor = 4;

}  // namespace

int ganzer_faktor(double pixelverhaeltnis) {
  // Negated so that a NaN, which fails every comparison, also gives 1.
  if (!(pixelverhaeltnis >= 1.0)) return 1;
  // Caught before rounding, since lround has no usable result for infinity.
  if (pixelverhaeltnis >= hoechster_faktor) return hoechster_faktor;
  return static_cast<int>(std::lround(pixelverhaeltnis));
}

std::vector<std::uint8_t> vergroessern(int breite, int hoehe, std::span<const std::uint8_t> rgbx,
                                       int faktor) {
  // Negative sizes are tested first because the casts would wrap them to huge values.
  if (breite < 0 || hoehe < 0 ||
      rgbx.size() != static_cast<std::size_t>(breite) * static_cast<std::size_t>(hoehe) * 4)
    throw std::invalid_argument("vergroessern: die Größe passt nicht zu den Bytes");
  if (faktor < 1 || faktor > hoechster_faktor)
    throw std::invalid_argument("vergroessern: Faktor außerhalb 1 bis 4");
  const std::size_t f = static_cast<std::size_t>(faktor);
  const std::size_t zeile = static_cast<std::size_t>(breite) * 4;
  std::vector<std::uint8_t> gross;
  gross.reserve(rgbx.size() * f * f);
  for (std::size_t y = 0; y < static_cast<std::size_t>(hoehe); ++y) {
    // With breite 2 and faktor 2, row 1 starts at byte 32.
    const std::size_t anfang = gross.size();
    for (std::size_t x = 0; x < static_cast<std::size_t>(breite); ++x)
      for (std::size_t k = 0; k < f; ++k)
        gross.insert(gross.end(), rgbx.begin() + y * zeile + x * 4,
                     rgbx.begin() + y * zeile + x * 4 + 4);
    // The enlarged row, repeated for the block's other rows.
    for (std::size_t k = 1; k < f; ++k)
      gross.insert(gross.end(), gross.begin() + anfang, gross.begin() + anfang + zeile * f);
  }
  return gross;
}

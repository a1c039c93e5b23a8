/*
 * Checks the enlargement of a picture of 4-byte pixels by a whole factor, the refusal of sizes and
 * factors that do not fit, and the choice of that factor from a pixel ratio.
 */
#include "fenster/mitnahme/vergroesserung.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace {

TEST(Vergroesserung, JedesPixelWirdEinBlockDesFaktors) {
  // 3 x 2 pixels of distinct bytes, so that any mix-up of rows, columns or
  // channels shows.
  std::vector<std::uint8_t> klein(3 * 2 * 4);
  for (std::size_t i = 0; i < klein.size(); ++i) klein[i] = static_cast<std::uint8_t>(i + 1);
  for (int faktor = 1; faktor <= 4; ++faktor) {
    const std::vector<std::uint8_t> gross = vergroessern(3, 2, klein, faktor);
    ASSERT_EQ(gross.size(), klein.size() * faktor * faktor);
    // Integer division leads each target pixel back to its source: at factor 2, target (5,3) must
    // equal source (2,1), whose bytes are 21 to 24.
    for (int y = 0; y < 2 * faktor; ++y)
      for (int x = 0; x < 3 * faktor; ++x)
        for (int k = 0; k < 4; ++k)
          ASSERT_EQ(gross[(y * 3 * faktor + x) * 4 + k],
                    klein[((y / faktor) * 3 + x / faktor) * 4 + k])
              << "Faktor " << faktor << ", Pixel " << x << "," << y;
  }
}

TEST(Vergroesserung, FalscheGroesseOderFaktorWerdenAbgelehnt) {
  const std::vector<std::uint8_t> pixel(2 * 2 * 4);
  EXPECT_THROW(vergroessern(2, 3, pixel, 2), std::invalid_argument);
  // -2 * -2 * 4 is exactly the 16 bytes passed, so comparing sizes alone would accept it.
  EXPECT_THROW(vergroessern(-2, -2, pixel, 2), std::invalid_argument);
  EXPECT_THROW(vergroessern(2, 2, pixel, 0), std::invalid_argument);
  EXPECT_THROW(vergroessern(2, 2, pixel, 5), std::invalid_argument);
  EXPECT_TRUE(vergroessern(0, 0, {}, 3).empty());
}

TEST(Vergroesserung, GanzerFaktorDesPixelverhaeltnisses) {
  const struct {
    double verhaeltnis;
    int faktor;
  } faelle[] = {{1.0, 1}, {1.25, 1}, {1.5, 2}, {2.0, 2},  {2.625, 3},        {3.0, 3},     {4.0, 4},
                {8.0, 4}, {0.5, 1},  {0.0, 1}, {-2.0, 1}, {std::nan(""), 1}, {INFINITY, 4}};
  // 1.25 goes down to 1 and 1.5 up to 2; the result stays within 1 to 4, even for infinity, and
  // NaN gives 1.
  for (const auto& f : faelle) EXPECT_EQ(ganzer_faktor(f.verhaeltnis), f.faktor) << f.verhaeltnis;
}

}  // namespace

#include "fenster/raster/skalierung.h"

#include <gtest/gtest.h>

namespace {

// A 3 x 2 picture with every pixel in its own colour.
Pixelpuffer muster() {
  Pixelpuffer p(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      p.punkt(x, y, Farbe{static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(10 * y), 7});
  return p;
}

TEST(Vergroessern, GanzzahligesVerhaeltnisWiederholtJedesPixelAlsQuadrat) {
  const Pixelpuffer quelle = muster();
  const Pixelpuffer ziel = vergroessern(quelle, 2.0);
  ASSERT_EQ(ziel.breite(), 6);
  ASSERT_EQ(ziel.hoehe(), 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 6; ++x)
      EXPECT_EQ(ziel.farbe(x, y), quelle.farbe(x / 2, y / 2)) << x << "," << y;
}

// At 1.5 each target pixel takes the source pixel under its centre (the
// right-hand one where the centre falls on a border): target columns 0..4 of
// a 3-pixel row come from source columns 0, 1, 1, 2, 2.
TEST(Vergroessern, GebrochenesVerhaeltnisNimmtDasPixelUnterDerMitte) {
  const Pixelpuffer quelle = muster();
  const Pixelpuffer ziel = vergroessern(quelle, 1.5);
  ASSERT_EQ(ziel.breite(), 5);  // 4.5 rounds up
  ASSERT_EQ(ziel.hoehe(), 3);
  const int spalten[] = {0, 1, 1, 2, 2};
  const int zeilen[] = {0, 1, 1};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x)
      EXPECT_EQ(ziel.farbe(x, y), quelle.farbe(spalten[x], zeilen[y])) << x << "," << y;
}

TEST(Vergroessern, VerhaeltnisUnterEinsLaesstDasBild) {
  const Pixelpuffer quelle = muster();
  for (double v : {1.0, 0.5, -3.0}) {
    const Pixelpuffer ziel = vergroessern(quelle, v);
    ASSERT_EQ(ziel.breite(), 3);
    ASSERT_EQ(ziel.hoehe(), 2);
    EXPECT_EQ(ziel.farbe(2, 1), quelle.farbe(2, 1));
  }
}

}  // namespace

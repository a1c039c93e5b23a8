#include "fenster/raster/skalierung.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 3 x 2 picture with every pixel in its own colour.
Pixelpuffer muster() {
  Pixelpuffer p(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      p.punkt(x, y, Farbe{static_cast<std::uint8_t>(10 * x), static_cast<std::uint8_t>(10 * y), 7});
  return p;
}

// The window's word for a pixel of the picture: 0xFFRRGGBB.
std::uint32_t wort(const Pixelpuffer& p, int x, int y) {
  const Farbe f = p.farbe(x, y);
  return 0xFF000000u | std::uint32_t{f.r} << 16 | std::uint32_t{f.g} << 8 | f.b;
}

struct Fall {
  double verhaeltnis;
  int breite, hoehe;
  // The source column of each target column, the source row of each target row.
  std::vector<int> spalten, zeilen;
};

// Each target pixel takes the source pixel under its centre (the right-hand
// or lower one where the centre falls on a border); an integer ratio repeats
// every pixel as a block, a ratio below 1 leaves the picture as it is.
TEST(FuerFensterUmsetzen, VergroessertOhneGlaettenInDasFensterformat) {
  const Pixelpuffer quelle = muster();
  for (const Fall& f : {Fall{1.0, 3, 2, {0, 1, 2}, {0, 1}}, Fall{0.5, 3, 2, {0, 1, 2}, {0, 1}},
                        Fall{2.0, 6, 4, {0, 0, 1, 1, 2, 2}, {0, 0, 1, 1}},
                        Fall{1.5, 5, 3, {0, 1, 1, 2, 2}, {0, 1, 1}}}) {
    SCOPED_TRACE(f.verhaeltnis);
    const Bildgroesse g = vergroesserte_groesse(quelle, f.verhaeltnis);
    ASSERT_EQ(g.breite, f.breite);
    ASSERT_EQ(g.hoehe, f.hoehe);
    std::vector<std::uint32_t> ziel(static_cast<std::size_t>(g.breite * g.hoehe));
    fuer_fenster_umsetzen(quelle, f.verhaeltnis, ziel.data());
    for (int y = 0; y < g.hoehe; ++y)
      for (int x = 0; x < g.breite; ++x)
        EXPECT_EQ(ziel[static_cast<std::size_t>(y * g.breite + x)],
                  wort(quelle, f.spalten[static_cast<std::size_t>(x)],
                       f.zeilen[static_cast<std::size_t>(y)]))
            << x << ", " << y;
  }
}

}  // namespace

#include "fenster/raster/fensterformat.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every pixel of a 3 x 2 picture in its own colour becomes the window's word
// 0xFFRRGGBB at the same place.
TEST(FuerFensterUmsetzen, JederPunktAlsFensterwort) {
  Pixelpuffer quelle(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x)
      quelle.punkt(
          x, y,
          Farbe{static_cast<std::uint8_t>(10 * x + 1), static_cast<std::uint8_t>(10 * y + 2),
                static_cast<std::uint8_t>(200 + x)});
  std::vector<std::uint32_t> ziel(6, 0);
  fuer_fenster_umsetzen(quelle, ziel.data());
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) {
      const Farbe f = quelle.farbe(x, y);
      EXPECT_EQ(ziel[static_cast<std::size_t>(y * 3 + x)],
                0xFF000000u | std::uint32_t{f.r} << 16 | std::uint32_t{f.g} << 8 | f.b)
          << x << ", " << y;
    }
}

}  // namespace

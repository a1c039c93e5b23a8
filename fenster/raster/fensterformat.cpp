#include "fenster/raster/fensterformat.h"

#include <bit>
#include <cstddef>

// Words of the buffer (bytes r, g, b, 255 in memory) to 0xFFRRGGBB words: a
// plain loop over whole words, which the compiler vectorises.
void fuer_fenster_umsetzen(const Pixelpuffer& quelle, std::uint32_t* ziel) {
  const std::uint32_t* woerter = quelle.woerter();
  const std::size_t anzahl =
      static_cast<std::size_t>(quelle.breite()) * static_cast<std::size_t>(quelle.hoehe());
  for (std::size_t i = 0; i < anzahl; ++i) {
    const std::uint32_t w = woerter[i];
    if constexpr (std::endian::native == std::endian::little)
      ziel[i] = 0xFF000000u | ((w & 0xFFu) << 16) | (w & 0xFF00u) | ((w >> 16) & 0xFFu);
    else
      ziel[i] = 0xFF000000u | (w >> 8);
  }
}

#include "fenster/raster/skalierung.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

double mindestens_eins(double verhaeltnis) {
  return verhaeltnis >= 1.0 ? verhaeltnis : 1.0;
}

// The source row or column under the centre of each target one.
std::vector<int> quellindizes(int ziel_anzahl, int quell_anzahl, double verhaeltnis) {
  std::vector<int> index(static_cast<std::size_t>(ziel_anzahl));
  for (int i = 0; i < ziel_anzahl; ++i)
    index[static_cast<std::size_t>(i)] =
        std::clamp(static_cast<int>(std::floor((i + 0.5) / verhaeltnis)), 0, quell_anzahl - 1);
  return index;
}

// Words of the buffer (bytes r, g, b, 255 in memory) to 0xFFRRGGBB words: a
// plain loop over whole words, which the compiler vectorises.
void woerter_umsetzen(const std::uint32_t* quelle, std::uint32_t* ziel, std::size_t anzahl) {
  for (std::size_t i = 0; i < anzahl; ++i) {
    const std::uint32_t w = quelle[i];
    if constexpr (std::endian::native == std::endian::little)
      ziel[i] = 0xFF000000u | ((w & 0xFFu) << 16) | (w & 0xFF00u) | ((w >> 16) & 0xFFu);
    else
      ziel[i] = 0xFF000000u | (w >> 8);
  }
}

}  // namespace

Bildgroesse vergroesserte_groesse(const Pixelpuffer& quelle, double verhaeltnis) {
  verhaeltnis = mindestens_eins(verhaeltnis);
  return {static_cast<int>(std::lround(quelle.breite() * verhaeltnis)),
          static_cast<int>(std::lround(quelle.hoehe() * verhaeltnis))};
}

void fuer_fenster_umsetzen(const Pixelpuffer& quelle, double verhaeltnis, std::uint32_t* ziel) {
  verhaeltnis = mindestens_eins(verhaeltnis);
  const Bildgroesse groesse = vergroesserte_groesse(quelle, verhaeltnis);
  const std::uint32_t* woerter = quelle.woerter();
  const std::size_t quellzeile = static_cast<std::size_t>(quelle.breite());
  if (groesse.breite == quelle.breite() && groesse.hoehe == quelle.hoehe()) {
    woerter_umsetzen(woerter, ziel, quellzeile * static_cast<std::size_t>(quelle.hoehe()));
    return;
  }
  // The source row once converted, then its pixels spread over the target row.
  std::vector<std::uint32_t> umgesetzt(static_cast<std::size_t>(quelle.breite()));
  const std::vector<int> spalten = quellindizes(groesse.breite, quelle.breite(), verhaeltnis);
  const std::vector<int> zeilen = quellindizes(groesse.hoehe, quelle.hoehe(), verhaeltnis);
  for (int y = 0; y < groesse.hoehe; ++y) {
    std::uint32_t* zeile = ziel + static_cast<std::ptrdiff_t>(y) * groesse.breite;
    const int qy = zeilen[static_cast<std::size_t>(y)];
    if (y > 0 && qy == zeilen[static_cast<std::size_t>(y) - 1]) {
      // The same source row as the target row above.
      std::memcpy(zeile, zeile - groesse.breite,
                  static_cast<std::size_t>(groesse.breite) * sizeof *zeile);
      continue;
    }
    woerter_umsetzen(woerter + static_cast<std::size_t>(qy) * quellzeile, umgesetzt.data(),
                     quellzeile);
    for (int x = 0; x < groesse.breite; ++x)
      zeile[x] = umgesetzt[static_cast<std::size_t>(spalten[static_cast<std::size_t>(x)])];
  }
}

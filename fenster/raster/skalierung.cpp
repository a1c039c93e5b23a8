#include "fenster/raster/skalierung.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

Pixelpuffer vergroessern(const Pixelpuffer& quelle, double verhaeltnis) {
  if (!(verhaeltnis >= 1.0)) verhaeltnis = 1.0;
  const int breite = static_cast<int>(std::lround(quelle.breite() * verhaeltnis));
  const int hoehe = static_cast<int>(std::lround(quelle.hoehe() * verhaeltnis));
  Pixelpuffer ziel(breite, hoehe);
  // The source column and row of each target column and row.
  auto quellindex = [verhaeltnis](int ziel_i, int grenze) {
    const int i = static_cast<int>(std::floor((ziel_i + 0.5) / verhaeltnis));
    return std::clamp(i, 0, grenze - 1);
  };
  std::vector<int> spalten(static_cast<std::size_t>(breite));
  for (int x = 0; x < breite; ++x)
    spalten[static_cast<std::size_t>(x)] = quellindex(x, quelle.breite());
  const std::uint32_t* q = quelle.woerter();
  std::uint32_t* z = ziel.woerter();
  int vorige = -1;
  for (int y = 0; y < hoehe; ++y) {
    std::uint32_t* zeile = z + static_cast<std::ptrdiff_t>(y) * breite;
    const int qy = quellindex(y, quelle.hoehe());
    if (qy == vorige) {
      // The same source row as the target row above: copy that one.
      std::memcpy(zeile, zeile - breite, static_cast<std::size_t>(breite) * sizeof *zeile);
      continue;
    }
    const std::uint32_t* qzeile = q + static_cast<std::ptrdiff_t>(qy) * quelle.breite();
    for (int x = 0; x < breite; ++x) zeile[x] = qzeile[spalten[static_cast<std::size_t>(x)]];
    vorige = qy;
  }
  return ziel;
}

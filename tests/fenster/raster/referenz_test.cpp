// The rasteriser against the pictures the Qt canvas drew with QPainter before
// it gave way: a hash of every picture of the start values, the hostile sets
// and the first random sets in both schemes, and of the frequency-response
// view with coordinates far outside the window (referenzbilder.h, written
// anew after a deliberate change by the target referenzbilder).

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "bildfolge.h"
#include "fenster/raster/rasterleinwand.h"
#include "referenzbilder.h"

namespace {

std::uint64_t hash(const Rasterleinwand& l) {
  return bild_hash(l.puffer().bytes(), l.puffer().byteanzahl());
}

TEST(Referenzbilder, AnsichtenHabenDiePixelDerQtLeinwand) {
  std::map<std::tuple<int, bool, Bild>, std::uint64_t> erwartet;
  for (const Referenzbild& r : referenzbilder) erwartet[{r.satz, r.hell, r.bild}] = r.hash;
  const std::vector<Parametersatz> saetze = parametersaetze(referenz_zufallssaetze);
  ASSERT_EQ(erwartet.size(), saetze.size() * 2 * alle_bilder.size());
  int geprueft = 0;
  for (std::size_t s = 0; s < saetze.size(); ++s)
    for (bool hell : {false, true}) {
      Rasterleinwand l;
      bildfolge_zeichnen(l, saetze[s], hell, [&](Bild bild, bool) {
        SCOPED_TRACE(testing::Message()
                     << saetze[s].name << (hell ? ", hell, " : ", dunkel, ") << bildname(bild));
        EXPECT_EQ(hash(l), (erwartet[{static_cast<int>(s), hell, bild}]));
        ++geprueft;
      });
    }
  EXPECT_EQ(geprueft, static_cast<int>(erwartet.size()));
}

TEST(Referenzbilder, FrequenzgangWeitAusserhalbHatDiePixelDerQtLeinwand) {
  for (const Referenz_extrem& r : referenz_extrembilder) {
    SCOPED_TRACE(testing::Message() << "Saat " << r.saat << (r.hell ? " hell" : " dunkel"));
    Rasterleinwand l;
    extremer_frequenzgang(l, static_cast<std::uint64_t>(r.saat), r.hell);
    EXPECT_EQ(hash(l), r.hash);
  }
}

}  // namespace

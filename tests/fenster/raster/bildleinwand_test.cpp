// The canvas the front-ends hand the form: a new scale draws the picture as it
// stands anew, the same pixels as drawing there directly, and later drawing
// goes on at the new scale.
#include "fenster/raster/bildleinwand.h"

#include <gtest/gtest.h>

#include <cstring>

#include "bildfolge.h"
#include "fenster/raster/rasterleinwand.h"

namespace {

bool gleiche_pixel(const Pixelpuffer& a, const Pixelpuffer& b) {
  return a.breite() == b.breite() && a.hoehe() == b.hoehe() &&
         std::memcmp(a.bytes(), b.bytes(), a.byteanzahl()) == 0;
}

// The start values' pictures drawn at scale 1, the scale changed after the
// second picture: every picture after it equals the one drawn directly at
// that scale from the start.
TEST(Bildleinwand, NeueSkalaZeichnetDasBildWieDirektGezeichnet) {
  const Parametersatz start = parametersaetze(0).front();
  for (const double skala : {0.75, 1.5, 2.0}) {
    Rasterleinwand direkt(1024, 740, skala);
    std::vector<Pixelpuffer> erwartet;
    bildfolge_zeichnen(direkt, start, false,
                       [&](Bild, bool) { erwartet.push_back(direkt.puffer()); });

    Bildleinwand leinwand;
    std::size_t nummer = 0;
    bildfolge_zeichnen(leinwand, start, false, [&](Bild bild, bool) {
      leinwand.abschnitt_beenden();
      if (bild == Bild::ausgang) {
        EXPECT_TRUE(leinwand.skala_setzen(skala));
      }
      if (nummer >= 1) {
        EXPECT_TRUE(gleiche_pixel(leinwand.puffer(), erwartet[nummer]))
            << skala << " " << bildname(bild);
      }
      ++nummer;
    });
    EXPECT_EQ(nummer, erwartet.size());
  }
}

// A scale outside the canvas's range is brought into it as the rasteriser
// does; the scale it is drawn at already draws nothing, and every drawing
// call and every new scale tells a front-end that its copy is out of date.
TEST(Bildleinwand, SkalaImBereichUndStandJeAenderung) {
  Bildleinwand l(40, 30);
  EXPECT_FALSE(l.skala_setzen(1.0));
  const auto stand = l.stand();
  l.Refresh(clBlack);
  EXPECT_GT(l.stand(), stand);
  ASSERT_TRUE(l.skala_setzen(10.0));
  EXPECT_EQ(l.skala(), groesste_skala);
  EXPECT_EQ(l.breite(), 160);
  EXPECT_FALSE(l.skala_setzen(5.0));
  EXPECT_TRUE(l.skala_setzen(0.1));
  EXPECT_EQ(l.skala(), kleinste_skala);
  EXPECT_EQ(l.hoehe(), 15);
  l.TextOut(2, 2, "U R3");
  EXPECT_EQ(l.bildtext(), "U R3");
}

}  // namespace

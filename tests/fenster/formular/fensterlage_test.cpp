#include "fenster/formular/fensterlage.h"

#include <gtest/gtest.h>

namespace {

TEST(Fensterlage, MittigUnd14PixelHoeherAuchAufZuKleinenBildschirmen) {
  struct Fall {
    int breite, hoehe;
    Fensterlage lage;
  };
  for (const Fall& f : {Fall{1920, 1080, {448, 156}}, Fall{1366, 768, {171, 0}},
                        Fall{1280, 720, {128, -24}}, Fall{1023, 767, {0, 0}}}) {
    EXPECT_EQ(fensterlage_berechnen(f.breite, f.hoehe, 1024, 740), f.lage)
        << f.breite << " x " << f.hoehe;
  }
}

}  // namespace

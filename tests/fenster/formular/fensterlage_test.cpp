#include "fenster/formular/fensterlage.h"

#include <gtest/gtest.h>

#include <string>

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

// The window opens at scale 1 wherever its outer size fits the available
// area, else at the largest scale that fits; the size at that scale fits too.
TEST(Fensterlage, StartskalaPasstDasFensterInDieFlaeche) {
  struct Fall {
    Groesse verfuegbar;
    double skala;
    Groesse aussen;
  };
  for (const Fall& f :
       {Fall{{1920, 1080}, 1.0, {1024, 740}}, Fall{{1024, 740}, 1.0, {1024, 740}},
        Fall{{1280, 720}, 720.0 / 740, {996, 720}}, Fall{{768, 1024}, 0.75, {768, 555}},
        Fall{{1280, 555}, 0.75, {768, 555}}, Fall{{400, 300}, 0.5, {512, 370}}}) {
    SCOPED_TRACE(std::to_string(f.verfuegbar.breite) + " x " + std::to_string(f.verfuegbar.hoehe));
    const double s = startskala(f.verfuegbar);
    EXPECT_DOUBLE_EQ(s, f.skala);
    EXPECT_EQ(skalierte_groesse(s), f.aussen);
  }
}

// A resized window scales the form to the largest size that fits it.
TEST(Fensterlage, FormskalaFolgtDerFenstergroesse) {
  EXPECT_DOUBLE_EQ(formskala_fuer({1024, 740}), 1.0);
  EXPECT_DOUBLE_EQ(formskala_fuer({1920, 1080}), 1080.0 / 740);
  EXPECT_DOUBLE_EQ(formskala_fuer({2048, 5000}), 2.0);
  EXPECT_DOUBLE_EQ(formskala_fuer({100, 100}), 0.5);
  EXPECT_DOUBLE_EQ(formskala_fuer({9000, 9000}), 4.0);
}

// The centring keeps its values on the screen and is moved only where the
// title bar would leave the available area.
TEST(Fensterlage, TitelleisteBleibtAufDerFlaeche) {
  const Flaeche flaeche{0, 30, 1280, 690};
  EXPECT_EQ(auf_flaeche_halten({128, 156}, flaeche), (Fensterlage{128, 156}));
  EXPECT_EQ(auf_flaeche_halten({128, -24}, flaeche), (Fensterlage{128, 30}));
  EXPECT_EQ(auf_flaeche_halten({-5, 40}, flaeche), (Fensterlage{0, 40}));
}

}  // namespace

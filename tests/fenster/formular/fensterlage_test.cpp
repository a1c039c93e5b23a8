#include "fenster/formular/fensterlage.h"

#include <gtest/gtest.h>

#include <cmath>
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

// A resized window scales the form to the largest size that fits it, and
// the page fits it to the space the browser gives it; the browser's zoom
// enlarges it beyond that, a pinch only sharpens the picture.
TEST(Fensterlage, FormlageFuelltDenRaumMitZoomUndGrenzen) {
  struct Fall {
    const char* name;
    Anzeigeraum raum;
    Senkrecht senkrecht;
    Formlage lage;
  };
  const Fall faelle[] = {
      {"wie das Fenster", {1024, 740}, Senkrecht::mitte, {1, 0, 0, 1, false}},
      {"maximiert", {1920, 1080}, Senkrecht::oben, {1080.0 / 740, 212, 0, 1080.0 / 740, false}},
      {"hoch und schmal", {2048, 5000}, Senkrecht::oben, {2, 0, 0, 2, false}},
      {"winzig", {100, 100}, Senkrecht::oben, {0.5, 0, 0, 0.5, true}},
      {"riesig", {9000, 9000}, Senkrecht::oben, {4, 2452, 0, 4, false}},
      {"Tablet hochkant", {768, 1024, 2}, Senkrecht::mitte, {0.75, 0, 234.5, 1.5, false}},
      {"Telefon", {390, 844, 3}, Senkrecht::mitte, {390.0 / 1024, 0, 281, 3 * 390.0 / 1024, false}},
      {"Telefon mit der Lupe",
       {390, 844, 3, 1, 2},
       Senkrecht::mitte,
       {390.0 / 1024, 0, 281, 6 * 390.0 / 1024, false}},
      {"Zoom 200 %",
       {960, 485, 2, 2},
       Senkrecht::mitte,
       {2 * 485.0 / 740, 0, 0, 4 * 485.0 / 740, true}},
      {"Zoom 125 %",
       {1536, 776, 1.25, 1.25},
       Senkrecht::mitte,
       {1.25 * 776 / 740, 96.8, 0, 1.25 * 1.25 * 776 / 740, true}},
      {"Zoom 80 %",
       {2400, 1212.5, 0.8, 0.8},
       Senkrecht::mitte,
       {0.8 * 1212.5 / 740, 528.75, 121.25, 0.64 * 1212.5 / 740, false}},
      {"zu klein bei Pixelverhältnis 2", {200, 100, 2}, Senkrecht::mitte, {0.25, 0, 0, 0.5, true}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    const Formlage lage = formlage(f.raum, f.senkrecht);
    EXPECT_NEAR(lage.formskala, f.lage.formskala, 1e-12);
    EXPECT_NEAR(lage.links, f.lage.links, 1e-9);
    EXPECT_NEAR(lage.oben, f.lage.oben, 1e-9);
    EXPECT_NEAR(lage.bildskala, f.lage.bildskala, 1e-12);
    EXPECT_EQ(lage.rollen, f.lage.rollen);
    // The corner lies on a device pixel's edge.
    const double v = f.raum.pixelverhaeltnis;
    EXPECT_NEAR(lage.links * v, std::round(lage.links * v), 1e-9);
    EXPECT_NEAR(lage.oben * v, std::round(lage.oben * v), 1e-9);
  }
}

// Zooming in and back out comes back to the fitted form exactly.
TEST(Fensterlage, ZurueckgezoomtWiederEingepasst) {
  const Formlage vorher = formlage({1920, 970, 1});
  formlage({960, 485, 2, 2});
  EXPECT_EQ(formlage({1920, 970, 1}), vorher);
  EXPECT_EQ(formlage({1024, 740}), (Formlage{1, 0, 0, 1, false}));
}

// The centring keeps its values on the screen and is moved only where the
// title bar would leave the available area.
TEST(Fensterlage, TitelleisteBleibtAufDerFlaeche) {
  const Flaeche flaeche{0, 30, 1280, 690};
  EXPECT_EQ(auf_flaeche_halten({128, 156}, flaeche), (Fensterlage{128, 156}));
  EXPECT_EQ(auf_flaeche_halten({128, -24}, flaeche), (Fensterlage{128, 30}));
  EXPECT_EQ(auf_flaeche_halten({-5, 40}, flaeche), (Fensterlage{0, 40}));
}

// The worked solution's window beside the form: right where the area has
// room, else left, else at the edge of the side with more room; never beyond
// the area, and no larger than it.
TEST(Fensterlage, RechenwegNebenDemFormular) {
  struct Fall {
    const char* name;
    Flaeche form, verfuegbar, erwartet;
  };
  const Fall faelle[] = {
      {"rechts frei", {100, 50, 1024, 740}, {0, 0, 1920, 1050}, {1132, 50, 620, 740}},
      {"rechts knapp passend", {0, 0, 1024, 740}, {0, 0, 1652, 1000}, {1032, 0, 620, 740}},
      {"rechts ein Pixel zu wenig, links frei",
       {640, 0, 1024, 740},
       {0, 0, 1671, 1000},
       {12, 0, 620, 740}},
      {"Bereich mit Rand links", {700, 20, 1024, 740}, {50, 20, 1700, 1000}, {72, 20, 620, 740}},
      {"Formular mittig auf 1920: rechts an den Rand",
       {448, 156, 1024, 740},
       {0, 0, 1920, 1050},
       {1300, 156, 620, 740}},
      {"gleich viel Platz: rechts", {128, 14, 1024, 740}, {0, 0, 1280, 800}, {660, 14, 620, 740}},
      {"links mehr Platz: links an den Rand",
       {500, 0, 1024, 740},
       {0, 0, 1600, 1000},
       {0, 0, 620, 740}},
      {"unten gehalten", {0, 100, 1024, 740}, {0, 0, 1280, 800}, {660, 60, 620, 740}},
      {"höher als der Bereich", {0, -10, 1024, 740}, {0, 30, 1366, 690}, {746, 30, 620, 690}},
      {"schmaler als das Fenster", {0, 0, 500, 400}, {0, 0, 600, 700}, {0, 0, 600, 400}},
  };
  for (const Fall& f : faelle)
    EXPECT_EQ(rechenweg_lage(f.form, f.verfuegbar), f.erwartet) << f.name;
}

}  // namespace

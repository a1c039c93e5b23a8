#include "fenster/ansichten/zeitplot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "plot_testhilfe.h"

using namespace plot_test;

namespace {

// Frame of the time plot for the start values (choice U R3), where the zero
// row lies at y0 = 539: the fourteen steps before the curves.
const std::vector<std::string> rahmen_startwerte = {
    "M 650,325",
    "L 650,655 text/1/solid",  // vertical axis in the pen colour on entry
    "M 650,325",
    "L 644,331 text/1/solid",  // its arrowhead
    "M 650,325",
    "L 656,331 text/1/solid",  //
    "M 690,340",
    "L 690,655 gitter/1/dot",  // grid of eighths
    "M 730,340",
    "L 730,655 gitter/1/dot",  //
    "M 770,340",
    "L 770,655 gitter/1/dot",  //
    "M 810,340",
    "L 810,655 gitter/1/dot",  //
    "M 850,340",
    "L 850,655 gitter/1/dot",  //
    "M 890,340",
    "L 890,655 gitter/1/dot",  //
    "M 930,340",
    "L 930,655 gitter/1/dot",  //
    "M 970,340",
    "L 970,655 gitter/1/dot",  //
    "T 647,655 0 | text",
    "T 800,655 T/2 | text",
    "T 968,655 T | text",
    "T 610,332 Umax | text",
    "M 647,340",
    "L 970,340 gitter/1/dot",  // top of the range ends at 970
    "T 610,642 Umin | text",
    "M 647,650",
    "L 986,650 gitter/1/dot",  // bottom of the range ends at 986
    "T 680,323 Umax = 1.7940E+002 V ; | text",
    "T 840,323 Umin = -9.9400E+001 V | text",
    "T 985,544 t | text",
    "M 647,539",
    "L 990,539 gitter/1/solid",  // time axis: solid, grid colour
    "M 990,539",
    "L 984,545 gitter/1/solid",  //
    "M 990,539",
    "L 984,533 gitter/1/solid",  //
    "T 615,532 0 V | text",
};

// The expected curve: every sample the analysis left at its row on the
// scale, whose values the table of ZeitY pins down.
std::vector<std::string> kurve_erwartet(const Abtastwerte& werte, const std::string& stift,
                                        const Schaltungszustand& z) {
  auto y = [&z](long double u) { return std::to_string(zeit_y(u, z.Umin, z.Umax)); };
  std::vector<std::string> t{"M 650," + y(werte[0])};
  for (int i = 0; i < anzahl_abtastwerte; ++i)
    t.push_back("L " + std::to_string(650 + i) + "," + y(werte[i]) + " " + stift);
  return t;
}

class ZeitplotTest : public ::testing::Test {
 protected:
  void SetUp() override { wie_nach_eingabeansicht(leinwand, z); }
  Schaltungszustand z = startzustand_mit_palette();
  LeinwandAufzeichnung leinwand;
};

TEST_F(ZeitplotTest, EingangAlleinZeichnetRahmenUndEingangskurveMitStartwerten) {
  zeit_ue_zeichnen(leinwand, z);
  const auto& b = leinwand.befehle;
  const std::size_t n = rahmen_startwerte.size();
  EXPECT_EQ(beschreibungen(b, 0, n, z), rahmen_startwerte);
  EXPECT_EQ(beschreibungen(b, n, b.size(), z), kurve_erwartet(z.ue_t, "ue/3/solid", z));
  // The plot sets no font: every text keeps the one handed in.
  LeinwandAufzeichnung vorlage;
  wie_nach_eingabeansicht(vorlage, z);
  for (const auto& befehl : b) {
    if (befehl.art == Befehlsart::TextOut) {
      EXPECT_EQ(befehl.font, vorlage.Font) << befehl.text;
    }
  }
  EXPECT_EQ(leinwand.Pen, (Stift{z.farbe_ue, 3, Stiftstil::psSolid}));
  EXPECT_EQ(leinwand.Font, vorlage.Font);
}

TEST_F(ZeitplotTest, BeideKurvenAusgangUeberEingang) {
  zeit_ue_ua_zeichnen(leinwand, z);
  const auto& b = leinwand.befehle;
  const std::size_t n = rahmen_startwerte.size();
  ASSERT_EQ(b.size(), n + 2 * 322);
  EXPECT_EQ(beschreibungen(b, 0, n, z), rahmen_startwerte);
  EXPECT_EQ(beschreibungen(b, n, n + 322, z), kurve_erwartet(z.ue_t, "ue/3/solid", z));
  EXPECT_EQ(beschreibungen(b, n + 322, b.size(), z), kurve_erwartet(z.ua_t, "ua/3/solid", z));
  EXPECT_EQ(leinwand.Pen, (Stift{z.farbe_ua, 3, Stiftstil::psSolid}));
}

// The rows of both curves for the start values at every 40th sample, worked
// out apart from the program: the analysis's samples (Umin = -99.400418, Umax
// = 179.400417) taken through 650 - (u - Umin) / (Umax - Umin) * 310 in exact
// rational arithmetic and rounded; no quotient lies within 0.009 of a half.
TEST_F(ZeitplotTest, KurvenpunkteDerStartwerte) {
  zeit_ue_ua_zeichnen(leinwand, z);
  const auto& b = leinwand.befehle;
  const std::size_t ue = rahmen_startwerte.size();
  const std::size_t ua = ue + 322;
  ASSERT_EQ(b.size(), ua + 322);
  const std::vector<std::string> punkte_ue = {"650,379", "690,476", "730,459", "770,564", "810,611",
                                              "850,514", "890,531", "930,426", "970,379"};
  const std::vector<std::string> punkte_ua = {"650,350", "690,490", "730,450", "770,546", "810,640",
                                              "850,500", "890,540", "930,444", "970,350"};
  EXPECT_EQ(kurvenpunkte(b, ue, 321, 40), punkte_ue);
  EXPECT_EQ(kurvenpunkte(b, ua, 321, 40), punkte_ua);
}

TEST_F(ZeitplotTest, BerechnetVorDemZeichnenNeu) {
  // A state whose derived fields are stale: the plot must show the parameters.
  z.A[0] = -40;
  z.A[1] = z.A[3] = 0;
  zeit_ue_zeichnen(leinwand, z);
  // Pure negative DC: Umax lifted to 0, Umin = -40, so 0 V is the top line.
  EXPECT_NE(leinwand.text_suchen("Umax = 0.0000E+000 V ;"), nullptr);
  EXPECT_NE(leinwand.text_suchen("Umin = -4.0000E+001 V"), nullptr);
  const Zeichenbefehl* t = leinwand.text_suchen("t");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->y1, 345);
  // Every input sample at -40 V lies on the bottom line.
  const auto& b = leinwand.befehle;
  for (std::size_t i = b.size() - 321; i < b.size(); ++i) EXPECT_EQ(b[i].y1, 650);
}

// "0 V" is left out where its cell would cover "Umin" (cell rows 642..656)
// or "Umax" (332..346). The output U R2 with R2 = 0 is zero throughout, and
// the input A0 + A1 sin(w1 t + 90°) reaches exactly A0 + A1 and A0 - A1, so
// Umin = min(A0 - A1, 0) and Umax = max(A0 + A1, 0) set the zero row.
TEST_F(ZeitplotTest, NullVoltFehltWoSieUminOderUmaxVerdeckt) {
  struct Fall {
    long double A0, A1;
    int y0;
    bool beschriftet;
  };
  const Fall faelle[] = {
      {40, 0, 650, false},      // pure DC: the zero row is the bottom line
      {-40, 0, 340, false},     // negative DC: the zero row is the top line
      {140, 155, 635, false},   // 0 V cell 628..642 touches the row of "Umin"
      {139, 155, 634, true},    // 627..641: just clear of "Umin"
      {-142, 155, 353, false},  // 346..360 still covers the last row of "Umax"
      {-141, 155, 354, true},   // 347..361: just clear of "Umax"
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(static_cast<double>(f.A0)));
    z.ua_wahl = 2;
    z.R2 = 0;
    z.A = {f.A0, f.A1, 0, 0, 0};
    z.Phi = {0, 90, 0, 0, 0};
    LeinwandAufzeichnung l;
    wie_nach_eingabeansicht(l, z);
    zeit_ue_zeichnen(l, z);
    const Zeichenbefehl* t = l.text_suchen("t");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->y1, f.y0 + 5);
    const Zeichenbefehl* null_volt = l.text_suchen("0 V");
    EXPECT_EQ(null_volt != nullptr, f.beschriftet);
    if (null_volt != nullptr) {
      EXPECT_EQ(null_volt->y1, f.y0 - 7);
    }
    // The axis itself is drawn in every case.
    EXPECT_NE(std::find_if(l.befehle.begin(), l.befehle.end(),
                           [&f](const Zeichenbefehl& b) {
                             return b.art == Befehlsart::LineTo && b.x1 == 990 && b.y1 == f.y0;
                           }),
              l.befehle.end());
  }
}

TEST(ZeitY, BereichsTabelleHalbeZurGeraden) {
  struct Fall {
    long double u, Umin, Umax;
    int y;
  };
  const Fall faelle[] = {
      {0, -10, 30, 572},     // 77.5 goes to 78
      {20, -10, 30, 418},    // 232.5 goes to 232
      {10, -10, 30, 495},    //
      {0, -40, 160, 588},    //
      {160, -40, 160, 340},  // Umax on the top line
      {-40, -40, 160, 650},  // Umin on the bottom line
  };
  for (const auto& f : faelle)
    EXPECT_EQ(zeit_y(f.u, f.Umin, f.Umax), f.y)
        << static_cast<double>(f.u) << " in [" << static_cast<double>(f.Umin) << ", "
        << static_cast<double>(f.Umax) << "]";
}

TEST(ZeitY, WerteWeitAusserhalbDesBereichsWerdenBegrenzt) {
  // Never produced by the analysis, but the mapping must stay defined: far
  // below the range the row saturates at the largest int instead of overflowing.
  EXPECT_EQ(zeit_y(-1e4000L, -1e-4000L, 1e-4000L), INT_MAX);
  EXPECT_EQ(zeit_y(1e4000L, -1e-4000L, 1e-4000L), 650 - INT_MAX);
  EXPECT_EQ(zeit_y(1, 0, 0), 650 - INT_MAX);
}

}  // namespace

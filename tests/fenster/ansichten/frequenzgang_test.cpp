#include "fenster/ansichten/frequenzgang.h"

#include <gtest/gtest.h>

#include "analyse/uefkt.h"
#include "plot_testhilfe.h"

using namespace plot_test;

namespace {

// Table, axes, grid and labels for the start values with choice U R3: the
// steps before the gain curve.
const std::string blanks22(22, ' ');
const std::vector<std::string> tabelle_und_achsen = {
    "R 240,170,580,192 fg/2/solid klar",
    "R 240,170,290,300 fg/2/solid klar",
    "R 240,170,425,300 fg/2/solid klar",
    "R 240,170,580,300 fg/2/solid klar",
    "T 245,173 w / w1    |U R3(jw) / UE(jw)|       Ø{U R3(jw)} - Ø{UE(jw)} | text",
    "T 258,195 0 | text",
    "T 320,195 1.0000E+000" + blanks22 + "  0.000 °  | text",
    "T 258,215 1 | text",
    "T 320,215 1.0384E+000" + blanks22 + " -3.756 °  | text",
    "T 258,235 2 | text",
    "T 320,235 1.1719E+000" + blanks22 + " -8.602 °  | text",
    "T 258,255 3 | text",
    "T 320,255 1.4769E+000" + blanks22 + "-16.749 °  | text",
    "T 258,275 4 | text",
    "T 320,275 2.1720E+000" + blanks22 + "-35.450 °  | text",
    "M 650,198",
    "L 650,15 text/1/solid",  // gain axis
    "M 650,15",
    "L 644,21 text/1/solid",  //
    "M 650,15",
    "L 656,21 text/1/solid",  //
    "M 647,195",
    "L 1000,195 text/1/solid",  // G = 0
    "M 1000,195",
    "L 994,189 text/1/solid",  //
    "M 1000,195",
    "L 994,201 text/1/solid",  //
    "M 650,205",
    "L 650,310 text/1/solid",  // phase axis
    "M 650,205",
    "L 644,211 text/1/solid",  //
    "M 650,205",
    "L 656,211 text/1/solid",  //
    "M 647,260",
    "L 1000,260 text/1/solid",  // 0°
    "M 1000,260",
    "L 994,254 text/1/solid",  //
    "M 1000,260",
    "L 994,266 text/1/solid",  //
    "M 710,198",
    "L 710,20 gitter/1/dot",  // grid at the multiples of w1
    "M 710,212",
    "L 710,305 gitter/1/dot",  //
    "M 770,198",
    "L 770,20 gitter/1/dot",  //
    "M 770,212",
    "L 770,305 gitter/1/dot",  //
    "M 830,198",
    "L 830,20 gitter/1/dot",  //
    "M 830,212",
    "L 830,305 gitter/1/dot",  //
    "M 890,198",
    "L 890,20 gitter/1/dot",  //
    "M 890,212",
    "L 890,305 gitter/1/dot",  //
    "M 950,198",
    "L 950,20 gitter/1/dot",  //
    "M 950,212",
    "L 950,305 gitter/1/dot",  //
    "T 708,198 1 | text",
    "T 768,198 2 | text",
    "T 828,198 3 | text",
    "T 888,198 4 | text",
    "T 948,198 5 | text",
    "T 980,198 w/w1 | text",
    "M 647,215",
    "L 1000,215 gitter/1/dot",  // phase limits
    "M 647,305",
    "L 1000,305 gitter/1/dot",  //
    "T 610,207 +180° | text",
    "T 626,227 Ø | text",
    "T 625,255 0° | text",
    "T 610,300 -180° | text",
    "T 625,189 0 | text",
    "M 647,25",
    "L 1000,25 gitter/1/dot",  // level of Gmax
    "T 610,17 Gmax | text",
};

// The expected sweep curve, every point at its row on the scale (pinned down
// by the table of Frequenzskalen): a move, then 331 lines.
template <typename Zeile>
std::vector<std::string> sweep_erwartet(const Frequenzpunkte& werte, Zeile zeile) {
  std::vector<std::string> t{"M 650," + std::to_string(zeile(werte[0]))};
  for (int i = 0; i < anzahl_frequenzpunkte; ++i)
    t.push_back("L " + std::to_string(650 + i) + "," + std::to_string(zeile(werte[i])) +
                " fg/2/solid");
  return t;
}

class FrequenzgangTest : public ::testing::Test {
 protected:
  void zeichnen(std::uint8_t wahl) {
    uefkt_berechnen(z, wahl);
    // The redraw cycle leaves a clear brush, a solid pen and the text colour.
    wie_nach_eingabeansicht(leinwand, z);
    leinwand.Pen.Width = 3;
    leinwand.Pen.Color = z.farbe_ue;
    leinwand.Font = Schrift{};
    leinwand.Font.Color = z.farbe_text;
    frequenzgang_zeichnen(leinwand, z);
  }
  Schaltungszustand z = startzustand_mit_palette();
  LeinwandAufzeichnung leinwand;
};

TEST_F(FrequenzgangTest, StartwerteTabelleAchsenKurvenUndTitel) {
  zeichnen(3);
  const auto& b = leinwand.befehle;
  const std::size_t n = tabelle_und_achsen.size();
  ASSERT_EQ(b.size(), n + 332 + 1 + 332);
  EXPECT_EQ(beschreibungen(b, 0, n, z), tabelle_und_achsen);

  // Both curves point by point on their scales.
  auto yg = [this](long double g) { return verstaerkung_y(g, z.Gmax); };
  EXPECT_EQ(beschreibungen(b, n, n + 332, z), sweep_erwartet(z.G_f, yg));
  EXPECT_EQ(beschreibung(b[n + 332], z),
            "T 660,4 G = |U R3(jw) / UE(jw)|      mit    Gmax = 2.92062E+000 | text");
  EXPECT_EQ(beschreibungen(b, n + 333, b.size(), z), sweep_erwartet(z.Phi_f, phasen_y));

  for (const auto& befehl : b) {
    if (befehl.art != Befehlsart::TextOut) continue;
    EXPECT_EQ(befehl.font.Name, "Arial") << befehl.text;
    EXPECT_EQ(befehl.font.Pitch, Schriftabstand::fpFixed);
    EXPECT_EQ(befehl.font.Height, -13);
    EXPECT_EQ(befehl.font.Color, z.farbe_text);
  }
  EXPECT_EQ(leinwand.Pen, (Stift{z.farbe_text, 1, Stiftstil::psSolid}));
  EXPECT_EQ(leinwand.Font.Name, "Arial");
  EXPECT_EQ(leinwand.Font.Pitch, Schriftabstand::fpFixed);
  EXPECT_EQ(leinwand.Font.Height, -13);
}

// The rows of both curves for the start values at every 30th point, worked
// out apart from the program: the analysis's sweep (Gmax = 2.9206180) taken
// through 25 - (g - Gmax) / Gmax * 170 and 305 - (p + 180) / 360 * 90 in
// exact rational arithmetic and rounded; no quotient lies within 0.01 of a half.
TEST_F(FrequenzgangTest, KurvenpunkteDerStartwerte) {
  zeichnen(3);
  const auto& b = leinwand.befehle;
  const std::size_t gewinn = tabelle_und_achsen.size();
  const std::size_t phase = gewinn + 333;
  ASSERT_EQ(b.size(), phase + 332);
  const std::vector<std::string> punkte_gewinn = {"650,137", "680,136", "710,135", "740,132",
                                                  "770,127", "800,120", "830,109", "860,93",
                                                  "890,69",  "920,38",  "950,27",  "980,59"};
  const std::vector<std::string> punkte_phase = {"650,260", "680,260", "710,261", "740,261",
                                                 "770,262", "800,263", "830,264", "860,266",
                                                 "890,269", "920,274", "950,282", "980,289"};
  EXPECT_EQ(kurvenpunkte(b, gewinn, 331, 30), punkte_gewinn);
  EXPECT_EQ(kurvenpunkte(b, phase, 331, 30), punkte_phase);
}

TEST_F(FrequenzgangTest, AlleVerstaerkungenNullLiegenAufDerFrequenzachse) {
  // U R1 with R1 = 0 has a vanishing numerator: Gmax falls back to 1e-6.
  z.R1 = 0;
  zeichnen(1);
  const Zeichenbefehl* titel =
      leinwand.text_suchen("G = |U R1(jw) / UE(jw)|      mit    Gmax = 1.00000E-006");
  ASSERT_NE(titel, nullptr);
  const auto& b = leinwand.befehle;
  const std::size_t start = static_cast<std::size_t>(titel - b.data()) - 332;
  for (std::size_t i = start; i < start + 332; ++i) EXPECT_EQ(b[i].y1, 195) << i - start;
  EXPECT_EQ(b[start].x1, 650);
}

TEST(Frequenzskalen, GewinnUndPhaseHalbeZurGeraden) {
  struct Fall {
    long double wert;
    int y;
  };
  const Fall gewinne[] = {{2, 25}, {0, 195}, {1, 110}, {0.5L, 153}, {1.5L, 67}};
  for (const auto& f : gewinne)
    EXPECT_EQ(verstaerkung_y(f.wert, 2), f.y) << static_cast<double>(f.wert);
  const Fall phasen[] = {{0, 260},   {90, 237},   {-90, 283}, {2, 259},   {-2, 261},
                         {180, 215}, {-180, 305}, {200, 210}, {-200, 310}};
  for (const auto& f : phasen) EXPECT_EQ(phasen_y(f.wert), f.y) << static_cast<double>(f.wert);
}

}  // namespace

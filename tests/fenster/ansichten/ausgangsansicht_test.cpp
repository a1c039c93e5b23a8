/*
 * Pins down the output view by the list of drawing calls it leaves on a recording canvas. The
 * fixture brings state and canvas to where the input view leaves them, because ua_anz carries on
 * from there: first the box with the summary, then the time plot. The plot is compared with a
 * direct call of zeit_ue_ua_zeichnen, so its calls need no second list here. Further tests cover a
 * missing fundamental, a floating-point fault in the analysis and the texts of the formula rows.
 */
#include "fenster/ansichten/ausgangsansicht.h"

#include <gtest/gtest.h>

#include <functional>

#include "analyse/gleitkomma.h"
#include "fenster/ansichten/formelzeile.h"
#include "fenster/ansichten/zeitplot.h"
#include "plot_testhilfe.h"

using namespace plot_test;

namespace {

class AusgangsansichtTest : public ::testing::Test {
 protected:
  void SetUp() override { wie_nach_eingabeansicht(leinwand, z); }
  Schaltungszustand z = startzustand_mit_palette();
  LeinwandAufzeichnung leinwand;
};

TEST_F(AusgangsansichtTest, KastenMitStartwertenUndWahlUR3) {
  // Entry font differs from the view's, so the font setting shows.
  leinwand.Font = Schrift{};
  // Schrift{} has also replaced the font colour, and the expected texts need the palette's text
  // colour.
  leinwand.Font.Color = z.farbe_text;
  ua_anz(leinwand, z);
  // Worked from the amplitudes: UA eff = sqrt(40² + (83.075² + 59.076²) / 2) = 82.436, and k UA =
  // 59.076 / sqrt(83.075² + 59.076²) = 57.953 %, without the constant part. Row i stands at y =
  // 348 + 18·i.
  const std::vector<std::string> kasten = {
      "R 240,323,580,345 ua/2/solid klar",
      "R 240,323,290,442 ua/2/solid klar",
      "R 240,323,580,442 ua/2/solid klar",
      "R 240,323,580,467 ua/2/solid klar",
      "T 245,445  UA eff = 8.24360E+001 V | text",
      "T 440,445  k UA =  57.953 % | text",
      "T 245,326 w / w1    UA ( t ) = U R3( t ) = | text",
      "T 258,348 0 | text",
      "T 300,348 4.0000E+001 V + | text",
      "T 258,366 1 | text",
      "T 300,366 8.3075E+001 V · sin ( 1·w1·t +  86.244 ° ) | text",
      "T 550,366  +  | text",
      "T 258,384 2 | text",
      "T 300,384 0.0000E+000 V · sin ( 2·w1·t -   8.602 ° ) | text",
      "T 550,384  +  | text",
      "T 258,402 3 | text",
      "T 300,402 5.9076E+001 V · sin ( 3·w1·t + 126.381 ° ) | text",
      "T 550,402  +  | text",
      "T 258,420 4 | text",
      "T 300,420 0.0000E+000 V · sin ( 4·w1·t -  35.450 ° ) | text",
  };
  const auto& b = leinwand.befehle;
  // Strictly greater, since plot calls must follow the box; a shorter list ends the test before it
  // is indexed.
  ASSERT_GT(b.size(), kasten.size());
  EXPECT_EQ(beschreibungen(b, 0, kasten.size(), z), kasten);
  // The distortion factor is written after the pen went to the text colour,
  // which the time plot then takes for its vertical axis.
  EXPECT_EQ(b[5].pen.Color, z.farbe_text);
  EXPECT_EQ(beschreibung(b[kasten.size() + 1], z), "L 650,655 text/1/solid");
  // The descriptions give a text's colour but not its font, so name, pitch and height are checked
  // here.
  for (std::size_t i = 0; i < kasten.size(); ++i) {
    if (b[i].art != Befehlsart::TextOut) continue;
    EXPECT_EQ(b[i].font.Name, "Arial");
    EXPECT_EQ(b[i].font.Pitch, Schriftabstand::fpFixed);
    EXPECT_EQ(b[i].font.Height, -13);
    EXPECT_EQ(b[i].font.Color, z.farbe_text);
  }
  // The box is followed by the whole time plot with both curves.
  LeinwandAufzeichnung plot;
  wie_nach_eingabeansicht(plot, z);
  // The reference plot has to start with the pen colour that the box leaves behind, or its
  // vertical axis would differ.
  plot.Pen.Color = z.farbe_text;
  Schaltungszustand kopie = z;
  zeit_ue_ua_zeichnen(plot, kopie);
  EXPECT_EQ(beschreibungen(b, kasten.size(), b.size(), z),
            beschreibungen(plot.befehle, 0, plot.befehle.size(), z));
  EXPECT_NE(leinwand.text_suchen("Umax = 1.7940E+002 V ;"), nullptr);
  EXPECT_NE(leinwand.text_suchen("Umin = -9.9400E+001 V"), nullptr);
  EXPECT_EQ(leinwand.Pen, (Stift{z.farbe_ua, 3, Stiftstil::psSolid}));
  EXPECT_EQ(leinwand.Font.Name, "Arial");
  EXPECT_EQ(leinwand.Font.Height, -13);
}

TEST_F(AusgangsansichtTest, OhneGrundschwingungEntfaelltDerKlirrfaktor) {
  // A[3] is still 40, so harmonics remain; the missing fundamental alone makes the factor drop
  // out.
  z.A[1] = 0;
  ua_anz(leinwand, z);
  const Zeichenbefehl* k = leinwand.text_suchen(" k UA : ENTFÄLLT");
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->x1, 440);
  EXPECT_EQ(k->y1, 445);
  // The rest of the box and the plot are drawn as usual.
  EXPECT_NE(leinwand.text_suchen("0.0000E+000 V · sin ( 1·w1·t +  86.244 ° )"), nullptr);
  EXPECT_NE(leinwand.text_suchen("0 V"), nullptr);
  EXPECT_EQ(leinwand.Pen.Color, z.farbe_ua);
}

TEST_F(AusgangsansichtTest, GleitkommafehlerDerAnalyseBeendetVorDemErstenStrich) {
  // R1 = R3 = 0 makes the transfer function 0/0 at w = 0.
  const std::function<void(Leinwand&, Schaltungszustand&)> ansichten[] = {ua_anz, zeit_ue_zeichnen,
                                                                          zeit_ue_ua_zeichnen};
  // Each view gets its own state and canvas, so calls recorded for one cannot be counted against
  // the next.
  for (const auto& ansicht : ansichten) {
    Schaltungszustand fehlerhaft = startzustand_mit_palette();
    fehlerhaft.R1 = fehlerhaft.R3 = 0;
    LeinwandAufzeichnung l;
    wie_nach_eingabeansicht(l, fehlerhaft);
    try {
      ansicht(l, fehlerhaft);
      // Reached only if the view returns normally; the failure is noted and the loop goes on to
      // the next view.
      ADD_FAILURE() << "kein Gleitkommafehler";
    } catch (const Gleitkommafehler& f) {
      EXPECT_EQ(f.art(), Gleitkommaart::Ungueltig);
    }
    // An empty list shows that the analysis runs before the first drawing call, so a fault leaves
    // no half-drawn picture.
    EXPECT_TRUE(l.befehle.empty());
  }
}

TEST(Formelzeile, VorzeichenUndBetragDerPhase) {
  struct Fall {
    int i;
    long double amplitude, phase;
    const char* text;
  };
  // Row 0 is the constant term, whose sign stays with the amplitude. In the other rows the sign of
  // the phase is split off and its magnitude follows with three decimals. The sign is taken before
  // rounding: -0.0004 gives "-   0.000", while an exact 0 gets a plus.
  const Fall faelle[] = {
      {0, 40, 0, "4.0000E+001 V +"},
      {0, -12.5L, 99, "-1.2500E+001 V +"},  // row 0 ignores the phase
      {2, 12.5L, -45.5L, "1.2500E+001 V · sin ( 2·w1·t -  45.500 ° )"},
      {1, 1, 0, "1.0000E+000 V · sin ( 1·w1·t +   0.000 ° )"},
      {3, 1, 200, "1.0000E+000 V · sin ( 3·w1·t + 200.000 ° )"},  // not wrapped
      {4, 1, -0.0004L, "1.0000E+000 V · sin ( 4·w1·t -   0.000 ° )"},
  };
  for (const auto& f : faelle) EXPECT_EQ(formelzeile_text(f.i, f.amplitude, f.phase), f.text);
}

TEST(Formelzeile, FuenfZeilenMitPlusZwischenDenTermen) {
  const Schaltungszustand z = startzustand_mit_palette();
  LeinwandAufzeichnung l;
  l.Font.Color = z.farbe_text;
  // Different values in every row, so a mixed-up index shows. Row 0 carries its plus in its own
  // text, rows 1 to 3 get one at x = 550, and the last row has none.
  const std::array<long double, 5> a{1, 2, 3, 4, 5};
  const std::array<long double, 5> p{0, 10, -20, 30, -40};
  formelzeilen_zeichnen(l, 30, a, p);
  EXPECT_EQ(beschreibungen(l.befehle, 0, l.befehle.size(), z),
            (std::vector<std::string>{
                "T 258,30 0 | text",
                "T 300,30 1.0000E+000 V + | text",
                "T 258,48 1 | text",
                "T 300,48 2.0000E+000 V · sin ( 1·w1·t +  10.000 ° ) | text",
                "T 550,48  +  | text",
                "T 258,66 2 | text",
                "T 300,66 3.0000E+000 V · sin ( 2·w1·t -  20.000 ° ) | text",
                "T 550,66  +  | text",
                "T 258,84 3 | text",
                "T 300,84 4.0000E+000 V · sin ( 3·w1·t +  30.000 ° ) | text",
                "T 550,84  +  | text",
                "T 258,102 4 | text",
                "T 300,102 5.0000E+000 V · sin ( 4·w1·t -  40.000 ° ) | text",
            }));
}

}  // namespace

/*
 * Checks what ue_anz writes into the input controls and draws on the canvas, with Felderprotokoll
 * in place of the controls and a recording canvas in place of the screen. The fixture loads the
 * start values; a test changes a few of them in z, calls anzeigen() and then looks up field writes
 * in f and drawn texts by their position in l. Between two calls of anzeigen() the records are
 * emptied, but the canvas keeps its pen, brush and font, as it does from one redraw to the next.
 */
#include "fenster/ansichten/eingabeansicht.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "analyse/gleitkomma.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "testhilfe.h"

namespace {

constexpr Farbe inaktiv{212, 208, 200};

// A field's background: the inactive colour or a named colour.
std::string feldfarbe(Farbe f) {
  return f == inaktiv ? "inaktiv" : farbname(f);
}

// The names match the enumerators letter by letter, including the small u of Lu4eff, because the
// tests use them as keys. Without a default branch a compiler can warn about a new enumerator; the
// "?" covers values outside the list.
const char* labelname(Wertlabel l) {
  switch (l) {
    case Wertlabel::LU0eff:
      return "LU0eff";
    case Wertlabel::LU1eff:
      return "LU1eff";
    case Wertlabel::LU2eff:
      return "LU2eff";
    case Wertlabel::LU3eff:
      return "LU3eff";
    case Wertlabel::Lu4eff:
      return "Lu4eff";
  }
  return "?";
}

// Records every write in order and keeps the last text and colour of each control.
class Felderprotokoll : public Anzeigefelder {
 public:
  // No blank is added after "text": field texts bring their own leading blank, as in " 77.00000".
  // Label texts have none, so label_text puts one in.
  void feld_text(Feld feld, const std::string& text) override {
    const std::string name(feld_name(feld));
    schreibvorgaenge.push_back(name + " text" + text);
    texte[name] = text;
  }
  void feld_farbe(Feld feld, Farbe farbe) override {
    const std::string name(feld_name(feld));
    schreibvorgaenge.push_back(name + " " + feldfarbe(farbe));
    farben[name] = feldfarbe(farbe);
  }
  void label_text(Wertlabel label, const std::string& text) override {
    schreibvorgaenge.push_back(std::string(labelname(label)) + " " + text);
    texte[labelname(label)] = text;
  }
  Farbe inaktiv_farbe() const override { return inaktiv; }

  // The full order matters because a field may be written twice, as EP2 is with the start values;
  // the maps show only the final result. Looking up a control that was never written yields an
  // empty string, which fails the comparison.
  std::vector<std::string> schreibvorgaenge;
  std::map<std::string, std::string> texte;
  std::map<std::string, std::string> farben;
};

// Start values, dark palette, and the canvas as the redraw cycle hands it
// over: clear brush, solid pen in the text colour, the surface's first font.
class EingabeansichtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startwerte_setzen(z);
    palette_setzen(z, l);
    // Comes after palette_setzen, which sets the pen and font colours but leaves the brush alone.
    l.Brush = Pinsel{clBlack, Pinselstil::bsClear};
    l.Pen = Stift{clWhite, 1, Stiftstil::psSolid};
  }

  // Resets only the records. References and pointers into l.befehle from an earlier call are
  // invalid afterwards.
  void anzeigen() {
    l.befehle.clear();
    f = Felderprotokoll{};
    ue_anz(l, z, f);
  }

  // The texts of the input summary as "x y text": the sixteen texts that
  // follow the schematic's last name "U C".
  std::vector<std::string> uebersicht() const {
    std::vector<std::string> t;
    bool nach_schaltbild = false;
    for (const Zeichenbefehl& b : l.befehle) {
      if (b.art != Befehlsart::TextOut) continue;
      // Tested before the flag is set below, so "U C" itself is not collected. Sixteen is two
      // summary values, the heading, five rows of two texts and three plus signs; the limit keeps
      // out the time plot's texts.
      if (nach_schaltbild && t.size() < 16)
        t.push_back(std::to_string(b.x1) + " " + std::to_string(b.y1) + " " + b.text);
      if (b.text == "U C") nach_schaltbild = true;
    }
    return t;
  }

  // With several texts at one place the last one wins. The result refers into l.befehle and holds
  // until the next anzeigen(); a missing text throws, which fails the test instead of reading
  // through null.
  const Zeichenbefehl& uebersichtstext(int x, int y) const {
    const Zeichenbefehl* gefunden = nullptr;
    for (const Zeichenbefehl& b : l.befehle)
      if (b.art == Befehlsart::TextOut && b.x1 == x && b.y1 == y) gefunden = &b;
    if (gefunden == nullptr) throw std::runtime_error("no text at that place");
    return *gefunden;
  }
  // Formula text of row i, for example y = 84 for i = 3.
  std::string zeile(int i) const { return uebersichtstext(300, 30 + 18 * i).text; }

  Schaltungszustand z;
  LeinwandAufzeichnung l;
  Felderprotokoll f;
};

// The constant part is its own effective value, the others are divided by sqrt(2): 80 becomes
// 56.5685. A zero amplitude greys its phase field at once, and the phase pass that follows writes
// the colour again.
TEST_F(EingabeansichtTest, StartwerteSchreibenLabelsUndFelderInDieserFolge) {
  anzeigen();
  const std::vector<std::string> erwartet = {
      "LU0eff 4.00000E+001",
      "LU1eff 5.65685E+001",
      "LU2eff 0.00000",
      "LU3eff 2.82843E+001",
      "Lu4eff 0.00000",
      "EA0 text 4.00000E+001",
      "EA0 weiss",
      "EA1 text 8.00000E+001",
      "EA1 weiss",
      "EA2 text 0.00000",
      "EA2 inaktiv",
      "EP2 inaktiv",
      "EA3 text 4.00000E+001",
      "EA3 weiss",
      "EA4 text 0.00000",
      "EA4 inaktiv",
      "EP4 inaktiv",
      "EP1 text 9.00000E+001",
      "EP1 weiss",
      "EP2 text 0.00000",
      "EP2 inaktiv",
      "EP3 text 1.43130E+002",
      "EP3 weiss",
      "EP4 text 0.00000",
      "EP4 inaktiv",
      "E_f1 text 1.00000E+002",
      "E_w1 text 6.28319E+002",
      "E_r1 text 1.00000E+002",
      "E_r2 text 1.00000E+001",
      "E_r3 text 1.00000E+010",
      "E_l text 1.00000E-001",
      "E_c text 1.00000E-006",
  };
  EXPECT_EQ(f.schreibvorgaenge, erwartet);
}

// UE eff = sqrt(40² + (80² + 40²) / 2) = 74.8331; k UE = 40 / sqrt(80² + 40²) = 44.721 %, again
// without the constant part.
TEST_F(EingabeansichtTest, StartwerteZeichnenDieEingangsuebersicht) {
  anzeigen();
  const std::vector<std::string> erwartet = {
      "245 127  UE eff = 7.48331E+001 V",
      "440 127  k UE =  44.721 %",
      "245 8 w / w1    UE(t) = ",
      "258 30 0",
      "300 30 4.0000E+001 V +",
      "258 48 1",
      "300 48 8.0000E+001 V · sin ( 1·w1·t +  90.000 ° )",
      "550 48  + ",
      "258 66 2",
      "300 66 0.0000E+000 V · sin ( 2·w1·t +   0.000 ° )",
      "550 66  + ",
      "258 84 3",
      "300 84 4.0000E+001 V · sin ( 3·w1·t + 143.130 ° )",
      "550 84  + ",
      "258 102 4",
      "300 102 0.0000E+000 V · sin ( 4·w1·t +   0.000 ° )",
  };
  EXPECT_EQ(uebersicht(), erwartet);
}

TEST_F(EingabeansichtTest, RahmenUndZeichenzustand) {
  anzeigen();
  std::vector<std::vector<int>> rahmen;
  for (const Zeichenbefehl& b : l.befehle) {
    // Yellow is the input colour of the dark palette, which picks the summary's frames out of all
    // rectangles. They overlap from one corner, so a filling brush would let a later frame cover
    // an earlier one.
    if (b.art != Befehlsart::Rectangle || b.pen.Color != clYellow) continue;
    rahmen.push_back({b.x1, b.y1, b.x2, b.y2});
    EXPECT_EQ(b.pen.Width, 2);
    EXPECT_EQ(b.brush.Style, Pinselstil::bsClear);
  }
  const std::vector<std::vector<int>> erwartet = {
      {240, 5, 580, 27}, {240, 5, 290, 124}, {240, 5, 580, 124}, {240, 5, 580, 149}};
  EXPECT_EQ(rahmen, erwartet);

  // Every summary text is in white Arial 13 on a clear brush; the last one
  // shows the state that the time plot takes over.
  Schrift arial{"Arial", Schriftabstand::fpFixed, -13, clWhite};
  for (int i = 0; i <= 4; ++i) EXPECT_EQ(uebersichtstext(300, 30 + 18 * i).font, arial);
  // The plus sign after row 3. SetUp gave a black brush and a pen of width 1, so white and width 2
  // here come from the view.
  const Zeichenbefehl& letzter = uebersichtstext(550, 84);
  EXPECT_EQ(letzter.pen, (Stift{clWhite, 2, Stiftstil::psSolid}));
  EXPECT_EQ(letzter.brush, (Pinsel{clWhite, Pinselstil::bsClear}));
  EXPECT_EQ(letzter.font, arial);
}

// The first schematic is labelled in the surface's first font; the summary
// then sets Arial 13, which the next redraw's schematic uses.
TEST_F(EingabeansichtTest, ErstesSchaltbildInDerAnfangsschrift) {
  anzeigen();
  ASSERT_NE(l.text_suchen("U E"), nullptr);
  EXPECT_EQ(l.text_suchen("U E")->font.Name, "");
  EXPECT_EQ(l.text_suchen("U E")->font.Height, -11);
  // Works only because anzeigen() leaves the canvas font as the first pass set it.
  anzeigen();
  EXPECT_EQ(l.text_suchen("U E")->font.Name, "Arial");
  EXPECT_EQ(l.text_suchen("U E")->font.Height, -13);
}

// The phase outlives its amplitude: 77 still appears in field and formula, but the field is grey
// and in fixed notation, unlike the 9.00000E+001 of the start values.
TEST_F(EingabeansichtTest, OhneGrundschwingungEntfaelltDerKlirrfaktor) {
  z.A[1] = 0;
  z.Phi[1] = 77;
  anzeigen();
  EXPECT_EQ(uebersichtstext(440, 127).text, " k UE : ENTFÄLLT");
  EXPECT_EQ(f.farben["EA1"], "inaktiv");
  EXPECT_EQ(f.farben["EP1"], "inaktiv");
  EXPECT_EQ(f.texte["EP1"], " 77.00000");
  EXPECT_EQ(zeile(1), "0.0000E+000 V · sin ( 1·w1·t +  77.000 ° )");
}

// A phase field is white only if amplitude and phase are both non-zero, so here EA2 and EP2
// differ.
TEST_F(EingabeansichtTest, NullphaseEinerVorhandenenOberwelle) {
  z.A[2] = 5;
  z.Phi[2] = 0;
  anzeigen();
  EXPECT_EQ(f.texte["EP2"], " 0.00000");
  EXPECT_EQ(f.farben["EP2"], "inaktiv");
  EXPECT_EQ(f.farben["EA2"], "weiss");
  EXPECT_EQ(zeile(2), "5.0000E+000 V · sin ( 2·w1·t +   0.000 ° )");
}

// The field keeps the signed number, while the formula moves the sign in front of the magnitude.
TEST_F(EingabeansichtTest, NegativePhaseStehtAlsBetragHinterMinus) {
  z.Phi[3] = -30;
  anzeigen();
  EXPECT_EQ(f.texte["EP3"], " -3.00000E+001");
  EXPECT_EQ(f.farben["EP3"], "weiss");
  EXPECT_EQ(zeile(3), "4.0000E+001 V · sin ( 3·w1·t -  30.000 ° )");
}

TEST_F(EingabeansichtTest, AlleAmplitudenNull) {
  z.A = {0, 0, 0, 0, 0};
  anzeigen();
  for (const char* label : {"LU0eff", "LU1eff", "LU2eff", "LU3eff", "Lu4eff"})
    EXPECT_EQ(f.texte[label], "0.00000") << label;
  for (const char* feld : {"EA0", "EA1", "EP1", "EA2", "EP2", "EA3", "EP3", "EA4", "EP4"})
    EXPECT_EQ(f.farben[feld], "inaktiv") << feld;
  EXPECT_EQ(uebersichtstext(245, 127).text, " UE eff = 0.00000E+000 V");
  EXPECT_EQ(uebersichtstext(440, 127).text, " k UE : ENTFÄLLT");
}

// The squares of an effective value of about 7E-2501 vanish in extended
// precision, so the factor has no denominator although A[1] is not 0.
TEST_F(EingabeansichtTest, VerschwindendeQuadrateLassenDenKlirrfaktorEntfallen) {
  // Needs a long double with a wider exponent range than double; otherwise the literal becomes 0
  // and EA1 would turn grey.
  z.A = {0, 1e-2500L, 0, 0, 0};
  anzeigen();
  EXPECT_EQ(f.farben["EA1"], "weiss");
  EXPECT_EQ(uebersichtstext(440, 127).text, " k UE : ENTFÄLLT");
}

// 2·pi·50 = 314.159; a field fed from z.w1 would show 300.
TEST_F(EingabeansichtTest, KreisfrequenzfeldZeigtZweiPiMalF1) {
  z.f1 = 50;
  z.w1 = 300;  // not 2 pi f1
  anzeigen();
  EXPECT_EQ(f.texte["E_w1"], " 3.14159E+002");
  EXPECT_EQ(f.texte["E_f1"], " 5.00000E+001");
}

TEST_F(EingabeansichtTest, GleitkommafehlerDerAnalyseBeendetDieAnsicht) {
  z.R1 = 0;
  z.R3 = 0;
  l.befehle.clear();
  EXPECT_THROW(ue_anz(l, z, f), Gleitkommafehler);
  // Neither fields nor canvas may be touched before the analysis has succeeded, so the old display
  // stays whole after a fault.
  EXPECT_TRUE(f.schreibvorgaenge.empty());
  EXPECT_TRUE(l.befehle.empty());
}

}  // namespace

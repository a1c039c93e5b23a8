#include "fenster/raster/rasterleinwand.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <ostream>
#include <string>

void PrintTo(const Farbe& f, std::ostream* os) {
  *os << "(" << int(f.r) << ", " << int(f.g) << ", " << int(f.b) << ")";
}

namespace {

// A 40 x 30 canvas on a blue ground with a white pen, so that untouched
// pixels, pen pixels and brush pixels differ.
class RasterleinwandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    l.Refresh(clBlue);
    l.Pen.Color = clWhite;
    l.Pen.Width = 1;
    l.Brush.Style = Pinselstil::bsClear;
    l.Brush.Color = clRed;
    l.Font.Color = clYellow;
  }
  Farbe pixel(int x, int y) const { return l.puffer().farbe(x, y); }

  Rasterleinwand l{40, 30};
};

struct Probe {
  int x, y;
  Farbe farbe;
};

void proben_pruefen(const Rasterleinwand& l, std::initializer_list<Probe> proben) {
  for (const Probe& p : proben) {
    SCOPED_TRACE(testing::Message() << "(" << p.x << ", " << p.y << ")");
    EXPECT_EQ(l.puffer().farbe(p.x, p.y), p.farbe);
  }
}

TEST(Pixelpuffer, BytesLiegenAlsRotGruenBlau255ImSpeicher) {
  Rasterleinwand l(3, 2);
  l.Refresh(Farbe{10, 20, 30});
  l.Pen.Color = Farbe{200, 100, 50};
  l.Linie(1, 1, 2, 1);
  const std::uint8_t* b = l.puffer().bytes();
  const std::uint8_t erwartet[] = {10, 20, 30, 255, 10,  20,  30, 255, 10, 20, 30, 255,
                                   10, 20, 30, 255, 200, 100, 50, 255, 10, 20, 30, 255};
  ASSERT_EQ(l.puffer().byteanzahl(), sizeof erwartet);
  EXPECT_EQ(std::memcmp(b, erwartet, sizeof erwartet), 0);
}

TEST_F(RasterleinwandTest, DuenneLinieLaesstIhrEndpixelAus) {
  l.Linie(2, 5, 10, 5);     // horizontal
  l.Linie(20, 20, 20, 10);  // vertical, drawn upwards
  l.Linie(2, 8, 8, 14);     // diagonal
  proben_pruefen(l, {{2, 5, clWhite},
                     {9, 5, clWhite},
                     {10, 5, clBlue},
                     {2, 4, clBlue},
                     {2, 6, clBlue},
                     {20, 20, clWhite},
                     {20, 11, clWhite},
                     {20, 10, clBlue},
                     {7, 13, clWhite},
                     {8, 14, clBlue},
                     {7, 12, clBlue}});
}

TEST_F(RasterleinwandTest, LinieSetztDieAktuellePositionAufIhrEnde) {
  l.MoveTo(3, 3);
  l.LineTo(8, 3);
  l.LineTo(8, 9);  // continues from (8, 3), so that pixel is now drawn
  proben_pruefen(l, {{8, 3, clWhite}, {8, 8, clWhite}, {8, 9, clBlue}});
}

TEST_F(RasterleinwandTest, GepunkteteLinieHatLueckenUndIstEinPixelBreit) {
  l.Pen.Style = Stiftstil::psDot;
  l.Pen.Width = 3;
  l.Linie(0, 20, 20, 20);
  proben_pruefen(l, {{0, 20, clWhite},
                     {1, 20, clBlue},
                     {2, 20, clWhite},
                     {3, 20, clBlue},
                     {2, 19, clBlue},
                     {2, 21, clBlue}});
}

// A 3-pixel pen covers the rows above and below and reaches one pixel beyond
// both ends; a 5-pixel pen's tip is round, without its corner pixels.
TEST_F(RasterleinwandTest, BreiteLinieDecktNachbarzeilenMitRundenEnden) {
  l.Pen.Width = 3;
  l.Linie(5, 15, 30, 15);
  proben_pruefen(l, {{15, 14, clWhite},
                     {15, 15, clWhite},
                     {15, 16, clWhite},
                     {15, 18, clBlue},
                     {15, 12, clBlue},
                     {4, 15, clWhite},
                     {31, 15, clWhite},
                     {32, 15, clBlue}});
  l.Refresh(clBlue);
  l.Pen.Width = 5;
  l.Linie(10, 5, 20, 5);
  proben_pruefen(l, {{8, 5, clWhite},
                     {8, 4, clWhite},
                     {8, 3, clBlue},
                     {10, 3, clWhite},
                     {22, 5, clWhite},
                     {22, 7, clBlue},
                     {23, 5, clBlue}});
}

// Rectangle(5, 5, 15, 12) covers x 5..14 and y 5..11 for a 1-pixel pen. A
// 2-pixel pen is centred on the outline path from (5, 5) to (14, 11), one
// pixel outside it and one inside.
TEST_F(RasterleinwandTest, RechteckEndetBeiX2MinusEinsUndY2MinusEins) {
  l.Rectangle(5, 5, 15, 12);
  proben_pruefen(l, {{5, 5, clWhite},
                     {14, 8, clWhite},
                     {9, 11, clWhite},
                     {15, 8, clBlue},
                     {9, 12, clBlue},
                     {10, 8, clBlue}});
  l.Refresh(clBlue);
  l.Pen.Width = 2;
  l.Rectangle(5, 5, 15, 12);
  proben_pruefen(l, {{4, 4, clWhite},
                     {5, 5, clWhite},
                     {6, 6, clBlue},
                     {14, 8, clWhite},
                     {13, 8, clWhite},
                     {12, 8, clBlue},
                     {15, 8, clBlue},
                     {9, 11, clWhite},
                     {9, 12, clBlue},
                     {3, 8, clBlue}});
}

TEST_F(RasterleinwandTest, VollerPinselFuelltDasInnere) {
  l.Brush.Style = Pinselstil::bsSolid;
  for (int breite : {1, 2, 3}) {
    SCOPED_TRACE(breite);
    l.Refresh(clBlue);
    l.Pen.Width = breite;
    l.Rectangle(5, 5, 15, 12);
    proben_pruefen(l, {{10, 8, clRed}, {5, 8, clWhite}, {14, 8, clWhite}, {10, 11, clWhite}});
  }
  l.Refresh(clBlue);
  l.Pen.Width = 1;
  l.Ellipse(2, 2, 22, 22);
  proben_pruefen(l, {{12, 12, clRed}, {2, 2, clBlue}});
}

TEST_F(RasterleinwandTest, EllipseBleibtInIhrerBoxUndBeruehrtJedeSeite) {
  l.Ellipse(2, 2, 22, 22);  // x and y 2..21
  bool links = false, rechts = false, oben = false, unten = false;
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(pixel(1, i), clBlue);
    EXPECT_EQ(pixel(22, i), clBlue);
    EXPECT_EQ(pixel(i, 1), clBlue);
    EXPECT_EQ(pixel(i, 22), clBlue);
    links |= pixel(2, i) == clWhite;
    rechts |= pixel(21, i) == clWhite;
    oben |= pixel(i, 2) == clWhite;
    unten |= pixel(i, 21) == clWhite;
  }
  EXPECT_TRUE(links && rechts && oben && unten);
  EXPECT_EQ(pixel(12, 12), clBlue) << "a clear brush leaves the inside untouched";
}

// The schematic's junction dot, Ellipse(413, 508, 417, 512) with a 2-pixel
// pen: a ring five pixels across with a hole in the middle, as the toolkit
// drew it. Here shifted to (3, 3, 7, 7).
TEST_F(RasterleinwandTest, VerbindungspunktIstEinRingMitLoch) {
  l.Pen.Width = 2;
  l.Ellipse(3, 3, 7, 7);
  const char* const erwartet[] = {
      ".......",  // y 1
      "...###.",  // y 2
      "..#####",  // y 3
      "..##.##",  // y 4
      "..#####",  // y 5
      "...###.",  // y 6
      ".......",  // y 7
  };
  for (int y = 1; y <= 7; ++y)
    for (int x = 0; x < 7; ++x) {
      SCOPED_TRACE(testing::Message() << "(" << x << ", " << y << ")");
      EXPECT_EQ(pixel(x, y), erwartet[y - 1][x] == '#' ? clWhite : clBlue);
    }
}

// The source circle, Ellipse(260, 590, 291, 621) with a 2-pixel pen: the ring
// from radius 14 to just under 16 around (275, 605), where the outer edge of
// the flattened curve leaves out pixels whose centre lies within 16.
TEST(Rasterleinwand, QuellkreisHatDieRingpixelDesFensters) {
  Rasterleinwand l(40, 40);
  l.Refresh(clBlack);
  l.Pen.Color = clWhite;
  l.Pen.Width = 2;
  l.Brush.Style = Pinselstil::bsClear;
  l.Ellipse(2, 2, 33, 33);  // centre (17, 17), radius 15
  proben_pruefen(l, {{13, 1, clWhite},
                     {20, 1, clWhite},
                     {12, 1, clBlack},
                     {17, 0, clBlack},
                     {1, 17, clWhite},
                     {2, 17, clWhite},
                     {3, 17, clBlack},
                     {9, 3, clWhite},
                     {8, 3, clBlack},
                     {17, 17, clBlack}});
}

// Counts the pixels of each colour in the text cell at (2, 2).
struct Zellfarben {
  int grund = 0, schrift = 0, pinsel = 0, andere = 0;
};

Zellfarben zelle_zaehlen(const Rasterleinwand& l, int breite, int hoehe) {
  Zellfarben z;
  for (int y = 2; y < 2 + hoehe; ++y)
    for (int x = 2; x < 2 + breite; ++x) {
      const Farbe p = l.puffer().farbe(x, y);
      if (p == clBlue)
        ++z.grund;
      else if (p == clYellow)
        ++z.schrift;
      else if (p == clRed)
        ++z.pinsel;
      else
        ++z.andere;
    }
  return z;
}

TEST_F(RasterleinwandTest, TextOhnePinselLaesstDenGrundStehen) {
  l.arial13();
  l.TextOut(2, 2, "80");
  const Zellfarben z = zelle_zaehlen(l, 14, 15);
  EXPECT_GT(z.grund, 0);
  EXPECT_GT(z.schrift, 10);
  EXPECT_EQ(z.pinsel, 0);
  EXPECT_EQ(z.andere, 0);
}

// Two digits of 13 px are 14 pixels wide, the cell 12 + 3 rows high; in the
// 11 px start face 12 pixels wide and 10 + 2 rows high.
TEST_F(RasterleinwandTest, TextMitVollemPinselFuelltGenauSeineZellen) {
  l.Brush.Style = Pinselstil::bsSolid;
  l.TextOut(2, 2, "80");
  EXPECT_EQ(zelle_zaehlen(l, 12, 12).grund, 0);
  proben_pruefen(l, {{14, 8, clBlue}, {8, 14, clBlue}});
  l.Refresh(clBlue);
  l.arial13();
  l.TextOut(2, 2, "80");
  const Zellfarben z = zelle_zaehlen(l, 14, 15);
  EXPECT_EQ(z.grund, 0);
  EXPECT_GT(z.schrift, 10);
  EXPECT_GT(z.pinsel, 0);
  proben_pruefen(l, {{16, 8, clBlue}, {8, 17, clBlue}});
}

// The current position moves by the text width: a digit 7 px, a blank 4 px
// at 13 px; a soft hyphen inside a text takes no room and shows nothing.
TEST_F(RasterleinwandTest, TextRuecktDieAktuellePositionUmSeineBreiteVor) {
  struct Fall {
    const char* text;
    int ende;
  };
  for (const Fall& f : {Fall{"0 0", 20}, Fall{"0\u00AD0", 16}, Fall{"\u00D8", 12}}) {
    SCOPED_TRACE(f.text);
    l.Refresh(clBlue);
    l.arial13();
    l.TextOut(2, 2, f.text);
    l.LineTo(f.ende, 29);  // vertical, from (2 + width, 2)
    proben_pruefen(l, {{f.ende, 20, clWhite}, {f.ende - 1, 20, clBlue}, {f.ende + 1, 20, clBlue}});
  }
}

// Characters without a glyph of their own (beyond Latin-1, control
// characters, bytes that are no UTF-8) draw the font's empty box and advance
// by its width.
TEST_F(RasterleinwandTest, ZeichenOhneGlypheZeigenDasLeereKaestchen) {
  l.arial13();
  for (const std::string text : {"\u20AC", "\x01", "\xFF", "\xC3"}) {
    SCOPED_TRACE(testing::Message() << "Byte " << int(static_cast<unsigned char>(text[0])));
    l.Refresh(clBlue);
    l.TextOut(2, 2, text);
    l.LineTo(l.puffer().breite() - 1, 2);
    // The box: a 4 x 9 outline whose bottom sits on the baseline, 12 rows down.
    proben_pruefen(l, {{2, 6, clYellow},
                       {5, 6, clYellow},
                       {3, 6, clBlue},
                       {3, 13, clYellow},
                       {7, 2, clWhite},
                       {6, 2, clBlue}});
  }
}

// Coordinates from a runaway computation must neither hang nor crash; what
// lies inside the picture is still drawn.
TEST_F(RasterleinwandTest, RiesigeKoordinatenWerdenZugeschnitten) {
  l.Linie(-2000000000, 5, 2000000000, 5);
  l.Linie(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  l.Pen.Width = 3;
  l.Linie(20, -2000000000, 20, 2000000000);
  l.Pen.Width = 12;
  l.Linie(INT_MIN, 0, INT_MAX, 0);
  l.Rectangle(INT_MIN, 25, INT_MAX, 27);
  l.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  l.Pen.Width = INT_MAX;
  l.Rectangle(0, 0, 10, 10);
  l.TextOut(INT_MAX, INT_MAX, "0");
  l.Pen.Width = 1;
  l.Pen.Style = Stiftstil::psDot;
  l.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  l.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  proben_pruefen(l, {{0, 5, clWhite},
                     {39, 5, clWhite},
                     {10, 10, clWhite},
                     {20, 0, clWhite},
                     {20, 29, clWhite},
                     {35, 25, clWhite}});
}

TEST(Schriftwahl, NamenUndHoehenWaehlenDieVorhandenenGroessen) {
  struct Fall {
    const char* name;
    int hoehe;
    int pixel;
  };
  for (const Fall& f : {Fall{"", -11, 11}, Fall{"Arial", -13, 13}, Fall{"MS Sans Serif", -13, 13},
                        Fall{"Arial", -12, 11}, Fall{"Arial", -16, 13}, Fall{"Arial", -8, 11},
                        Fall{"Arial", 0, 11}, Fall{"MS Sans Serif", 16, 13},
                        Fall{"MS Sans Serif", 14, 11}, Fall{"Courier", INT_MIN, 13}}) {
    SCOPED_TRACE(testing::Message() << f.name << " " << f.hoehe);
    Schrift s;
    s.Name = f.name;
    s.Height = f.hoehe;
    Rasterleinwand l(60, 20);
    l.Refresh(clBlack);
    l.Font = s;
    l.Brush.Style = Pinselstil::bsSolid;
    l.TextOut(0, 0, "0");
    // The brush fills the cell: 7 x 15 at 13 px, 6 x 12 at 11 px.
    const int breite = f.pixel == 13 ? 7 : 6, hoehe = f.pixel == 13 ? 15 : 12;
    EXPECT_EQ(l.puffer().farbe(breite - 1, hoehe - 1), l.Brush.Color);
    EXPECT_EQ(l.puffer().farbe(breite, 0), clBlack);
    EXPECT_EQ(l.puffer().farbe(0, hoehe), clBlack);
  }
}

}  // namespace

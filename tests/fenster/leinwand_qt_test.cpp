/*
 * Draws on a LeinwandQt and reads single pixels back from its image to pin down which ones a call
 * may touch. The fixture gives ground, pen, brush and font different colours, so a pixel's colour
 * tells which of them painted it. Lines leave out their end point, and boxes end one pixel before
 * x2 and y2. Further tests cover text cells, the current position shared by lines and texts, huge
 * coordinates, font selection and the device pixel ratio. The Qt application has to exist before
 * fonts are used, so the setup calls anwendung() first.
 */
#include "fenster/leinwand_qt.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <climits>

namespace {

// Qt allows one application object per process, so it is created on the first call and shared.
// QGuiApplication keeps references to argc and argv, which therefore have to be static as well.
QGuiApplication& anwendung() {
  static int argc = 1;
  static char name[] = "leinwand_qt_test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

// qRgb sets the alpha to 255, so a comparison with pixel() also requires the pixel to be opaque.
QRgb rgb(Farbe f) {
  return qRgb(f.r, f.g, f.b);
}

// A 40 x 30 canvas on a blue ground with a white pen, so that untouched
// pixels, pen pixels and brush pixels differ.
class LeinwandQtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    anwendung();
    l.Refresh(clBlue);
    l.Pen.Color = clWhite;
    l.Pen.Width = 1;
    l.Brush.Style = Pinselstil::bsClear;
    l.Brush.Color = clRed;
    l.Font.Color = clYellow;
  }
  QRgb pixel(int x, int y) const { return l.bild().pixel(x, y); }

  LeinwandQt l{40, 30};
};

// The pixel left out is the end point as passed, not the larger coordinate: the upward line covers
// y 20 down to 11 and misses 10. The diagonal covers (2, 8) to (7, 13), and (7, 12) shows that it
// does not thicken at its steps.
TEST_F(LeinwandQtTest, DuenneLinieLaesstIhrEndpixelAus) {
  l.Linie(2, 5, 10, 5);     // horizontal
  l.Linie(20, 20, 20, 10);  // vertical, drawn upwards
  l.Linie(2, 8, 8, 14);     // diagonal
  EXPECT_EQ(pixel(2, 5), rgb(clWhite));
  EXPECT_EQ(pixel(9, 5), rgb(clWhite));
  EXPECT_EQ(pixel(10, 5), rgb(clBlue));
  EXPECT_EQ(pixel(2, 4), rgb(clBlue));
  EXPECT_EQ(pixel(2, 6), rgb(clBlue));
  EXPECT_EQ(pixel(20, 20), rgb(clWhite));
  EXPECT_EQ(pixel(20, 11), rgb(clWhite));
  EXPECT_EQ(pixel(20, 10), rgb(clBlue));
  EXPECT_EQ(pixel(7, 13), rgb(clWhite));
  EXPECT_EQ(pixel(8, 14), rgb(clBlue));
  EXPECT_EQ(pixel(7, 12), rgb(clBlue));
}

TEST_F(LeinwandQtTest, LinieSetztDieAktuellePositionAufIhrEnde) {
  l.MoveTo(3, 3);
  l.LineTo(8, 3);
  l.LineTo(8, 9);  // continues from (8, 3), so that pixel is now drawn
  EXPECT_EQ(pixel(8, 3), rgb(clWhite));
  EXPECT_EQ(pixel(8, 8), rgb(clWhite));
  EXPECT_EQ(pixel(8, 9), rgb(clBlue));
}

TEST_F(LeinwandQtTest, GepunkteteLinieHatLueckenUndIstEinPixelBreit) {
  l.Pen.Style = Stiftstil::psDot;
  // With a dotted pen the width of 3 has no effect: rows 19 and 21 stay blue. Along the row,
  // pixels alternate from x 0 on, one drawn and one left as ground.
  l.Pen.Width = 3;
  l.Linie(0, 20, 20, 20);
  EXPECT_EQ(pixel(0, 20), rgb(clWhite));
  EXPECT_EQ(pixel(1, 20), rgb(clBlue));
  EXPECT_EQ(pixel(2, 20), rgb(clWhite));
  EXPECT_EQ(pixel(3, 20), rgb(clBlue));
  EXPECT_EQ(pixel(2, 19), rgb(clBlue));
  EXPECT_EQ(pixel(2, 21), rgb(clBlue));
}

TEST_F(LeinwandQtTest, BreiteLinieDecktNachbarzeilen) {
  l.Pen.Width = 3;
  // Width 3 is centred on the given row, so it covers y 14 to 16. The probes at 12 and 18 leave
  // one row of tolerance on either side.
  l.Linie(5, 15, 30, 15);
  EXPECT_EQ(pixel(15, 14), rgb(clWhite));
  EXPECT_EQ(pixel(15, 15), rgb(clWhite));
  EXPECT_EQ(pixel(15, 16), rgb(clWhite));
  EXPECT_EQ(pixel(15, 18), rgb(clBlue));
  EXPECT_EQ(pixel(15, 12), rgb(clBlue));
}

// Rectangle(5, 5, 15, 12) covers x 5..14 and y 5..11, for both pen widths.
TEST_F(LeinwandQtTest, RechteckEndetBeiX2MinusEinsUndY2MinusEins) {
  for (int breite : {1, 2}) {
    SCOPED_TRACE(breite);
    l.Refresh(clBlue);
    l.Pen.Width = breite;
    l.Rectangle(5, 5, 15, 12);
    EXPECT_EQ(pixel(5, 5), rgb(clWhite));
    EXPECT_EQ(pixel(14, 8), rgb(clWhite));
    EXPECT_EQ(pixel(9, 11), rgb(clWhite));
    // The loop probes x 16 and y 13, so it makes no statement about column 15 and row 12 at width
    // 2. The exact edge is checked after the loop, for width 1.
    EXPECT_EQ(pixel(16, 8), rgb(clBlue));
    EXPECT_EQ(pixel(9, 13), rgb(clBlue));
    EXPECT_EQ(pixel(10, 8), rgb(clBlue)) << "a clear brush leaves the inside untouched";
  }
  l.Refresh(clBlue);
  l.Pen.Width = 1;
  l.Rectangle(5, 5, 15, 12);
  EXPECT_EQ(pixel(15, 8), rgb(clBlue));
  EXPECT_EQ(pixel(9, 12), rgb(clBlue));
}

TEST_F(LeinwandQtTest, VollerPinselFuelltDasInnere) {
  l.Brush.Style = Pinselstil::bsSolid;
  for (int breite : {1, 2}) {
    SCOPED_TRACE(breite);
    // Clears the rectangle of the previous width, whose pixels would otherwise satisfy the checks.
    l.Refresh(clBlue);
    l.Pen.Width = breite;
    l.Rectangle(5, 5, 15, 12);
    EXPECT_EQ(pixel(10, 8), rgb(clRed));
    EXPECT_EQ(pixel(5, 8), rgb(clWhite));
    EXPECT_EQ(pixel(14, 8), rgb(clWhite));
    // Row 11 is the last one of the box and must show the pen: the filling may not cover the
    // outline.
    EXPECT_EQ(pixel(10, 11), rgb(clWhite));
  }
  l.Refresh(clBlue);
  l.Pen.Width = 1;
  l.Ellipse(2, 2, 22, 22);
  EXPECT_EQ(pixel(12, 12), rgb(clRed));
  EXPECT_EQ(pixel(2, 2), rgb(clBlue)) << "the corners of the box stay outside the ellipse";
}

TEST_F(LeinwandQtTest, EllipseBleibtInIhrerBox) {
  l.Ellipse(2, 2, 22, 22);  // x and y 2..21
  bool links = false, rechts = false, oben = false, unten = false;
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(pixel(1, i), rgb(clBlue));
    EXPECT_EQ(pixel(22, i), rgb(clBlue));
    EXPECT_EQ(pixel(i, 1), rgb(clBlue));
    EXPECT_EQ(pixel(i, 22), rgb(clBlue));
    links |= pixel(2, i) == rgb(clWhite);
    rechts |= pixel(21, i) == rgb(clWhite);
    oben |= pixel(i, 2) == rgb(clWhite);
    unten |= pixel(i, 21) == rgb(clWhite);
  }
  EXPECT_TRUE(links && rechts && oben && unten);
  EXPECT_EQ(pixel(12, 12), rgb(clBlue)) << "a clear brush leaves the inside untouched";
}

// Counts the pixels of each colour in the text cell at (2, 2).
struct Zellfarben {
  // andere collects blended colours, which antialiased glyph edges would produce.
  int grund = 0, schrift = 0, pinsel = 0, andere = 0;
};

// For 14 by 15 the cell covers x 2 to 15 and y 2 to 16. The four counts add up to its area, so a
// count of zero rules that colour out for the whole cell.
Zellfarben zelle_zaehlen(const QImage& bild, int breite, int hoehe) {
  Zellfarben z;
  for (int y = 2; y < 2 + hoehe; ++y)
    for (int x = 2; x < 2 + breite; ++x) {
      const QRgb p = bild.pixel(x, y);
      if (p == rgb(clBlue))
        ++z.grund;
      else if (p == rgb(clYellow))
        ++z.schrift;
      else if (p == rgb(clRed))
        ++z.pinsel;
      else
        ++z.andere;
    }
  return z;
}

TEST_F(LeinwandQtTest, TextOhnePinselLaesstDenGrundStehen) {
  l.arial13();
  l.TextOut(2, 2, "80");
  const Zellfarben z = zelle_zaehlen(l.bild(), 14, 15);
  EXPECT_GT(z.grund, 0);
  EXPECT_GT(z.schrift, 10);
  EXPECT_EQ(z.pinsel, 0);
  EXPECT_EQ(z.andere, 0) << "texts are drawn without antialiasing";
}

TEST_F(LeinwandQtTest, TextMitVollemPinselFuelltSeineZellen) {
  l.arial13();
  l.Brush.Style = Pinselstil::bsSolid;
  l.TextOut(2, 2, "80");
  const Zellfarben z = zelle_zaehlen(l.bild(), 14, 15);
  // No ground pixel may remain, so the brush has to fill the full cell height of 15 rows,
  // including the space above and below the digits.
  EXPECT_EQ(z.grund, 0);
  EXPECT_GT(z.schrift, 10);
  EXPECT_GT(z.pinsel, 0);
  EXPECT_EQ(pixel(16, 8), rgb(clBlue)) << "two digits are 14 pixels wide";
}

// The current position moves by the text width: a digit 7 px, a blank 4 px.
TEST_F(LeinwandQtTest, TextRuecktDieAktuellePositionUmSeineBreiteVor) {
  l.arial13();
  // The advance is 7 + 4 + 7 = 18, so the position moves from x 2 to x 20 and keeps y 2. LineTo
  // makes it visible.
  l.TextOut(2, 2, "0 0");
  l.LineTo(20, 29);  // vertical, from (2 + 18, 2)
  EXPECT_EQ(pixel(20, 20), rgb(clWhite));
  EXPECT_EQ(pixel(19, 20), rgb(clBlue));
  EXPECT_EQ(pixel(21, 20), rgb(clBlue));
}

// Coordinates from a runaway computation must neither hang nor crash; what
// lies inside the image is still drawn.
TEST_F(LeinwandQtTest, RiesigeKoordinatenWerdenZugeschnitten) {
  // The length, 4000000000, does not fit into a 32-bit int, so the line cannot be clipped with
  // plain int differences.
  l.Linie(-2000000000, 5, 2000000000, 5);
  l.Linie(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  l.Pen.Width = 3;
  l.Linie(20, -2000000000, 20, 2000000000);
  l.Rectangle(INT_MIN, 25, INT_MAX, 27);
  // For the ellipse and the text at INT_MAX it is enough that the calls return; no pixel below is
  // assigned to them.
  l.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  l.TextOut(INT_MAX, INT_MAX, "0");
  EXPECT_EQ(pixel(0, 5), rgb(clWhite));
  EXPECT_EQ(pixel(39, 5), rgb(clWhite));
  EXPECT_EQ(pixel(10, 10), rgb(clWhite));
  EXPECT_EQ(pixel(20, 0), rgb(clWhite));
  EXPECT_EQ(pixel(20, 29), rgb(clWhite));
  // The rectangle's upper edge at y 25 crosses the image although both of its sides lie far
  // outside.
  EXPECT_EQ(pixel(35, 25), rgb(clWhite));
}

TEST_F(LeinwandQtTest, SchriftnamenUndHoehen) {
  Schrift arial;
  arial.Name = "Arial";
  arial.Pitch = Schriftabstand::fpFixed;
  // A negative height asks for the character height without the cell's extra space, so -13 becomes
  // a pixel size of 13. A positive height, as used below, means the whole cell.
  arial.Height = -13;
  // QFontInfo reports the face Qt really uses, not the one requested, so this test needs
  // Liberation Sans to be available to Qt.
  const QFont f = LeinwandQt::qt_schrift(arial);
  EXPECT_EQ(QFontInfo(f).family(), QStringLiteral("Liberation Sans"))
      << "a fixed-pitch request must not pick a monospace face";
  EXPECT_EQ(f.pixelSize(), 13);
  QFontMetrics m(f);
  EXPECT_EQ(m.horizontalAdvance(QStringLiteral("0123456789")), 70);
  EXPECT_EQ(m.horizontalAdvance(QStringLiteral(" ")), 4);

  Schrift dialog = arial;
  dialog.Name = "MS Sans Serif";
  dialog.Height = 16;  // a cell height
  const QFont g = LeinwandQt::qt_schrift(dialog);
  EXPECT_EQ(QFontInfo(g).family(), QStringLiteral("Liberation Sans"));
  QFontMetrics n(g);
  EXPECT_LE(n.ascent() + n.descent(), 16);
  // Ascent and descent together must fit into the 16 pixels; the lower bound of 14 rejects a font
  // chosen much too small.
  EXPECT_GE(n.ascent() + n.descent(), 14);

  EXPECT_EQ(LeinwandQt::qt_schrift(Schrift{}).pixelSize(), 11);
}

TEST(LeinwandQtPixelverhaeltnis, ZeichnetInVollerGeraeteaufloesung) {
  anwendung();
  // At ratio 2.0 one logical pixel is a block of 2 by 2 image pixels. The line from x 2 to 6
  // covers logical 2 to 5, hence image columns 4 to 11, and logical row 3 becomes image rows 6 and
  // 7.
  LeinwandQt l(20, 10, 2.0);
  ASSERT_EQ(l.bild().width(), 40);
  ASSERT_EQ(l.bild().height(), 20);
  l.Refresh(clBlack);
  l.Pen.Color = clWhite;
  l.Linie(2, 3, 6, 3);
  for (int x = 4; x < 12; ++x) {
    EXPECT_EQ(l.bild().pixel(x, 6), rgb(clWhite));
    EXPECT_EQ(l.bild().pixel(x, 7), rgb(clWhite));
  }
  EXPECT_EQ(l.bild().pixel(12, 6), rgb(clBlack));
  EXPECT_EQ(l.bild().pixel(6, 5), rgb(clBlack));
  EXPECT_EQ(l.bild().pixel(6, 8), rgb(clBlack));

  // Going back to 1.0 must rescale the existing picture instead of clearing it: the white block at
  // image pixel (6, 6) ends up at (3, 3).
  l.pixelverhaeltnis_setzen(1.0);
  ASSERT_EQ(l.bild().width(), 20);
  EXPECT_EQ(l.bild().pixel(3, 3), rgb(clWhite)) << "the picture survives the change";
}

}  // namespace

// The canvas drawn at other scales than the form's: every primitive at the
// device's resolution, with the widths, meeting edges, dot rhythm and glyph
// sizes the scale asks for, and the number texts of a whole picture still
// legible below a scale of 1.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "bildfolge.h"
#include "fenster/raster/glyphen.h"
#include "fenster/raster/rasterleinwand.h"
#include "fenster/raster/schrift.h"

namespace {

constexpr double skalen[] = {0.8, 1.0, 1.25, 1.5, 2.0, 3.0};

long long rund(double x) {
  return std::llround(x);
}

// The device edge of form coordinate x: floor(x * s + 1/2).
int kante(double s, int x) {
  return static_cast<int>(std::floor(x * s + 0.5));
}

// A canvas of 80 x 60 form pixels on a blue ground with a white pen and a
// clear red brush, so that ground, pen and brush pixels differ.
struct Bild {
  explicit Bild(double s) : l(80, 60, s) {
    l.Refresh(clBlue);
    l.Pen.Color = clWhite;
    l.Brush.Style = Pinselstil::bsClear;
    l.Brush.Color = clRed;
    l.Font.Color = clYellow;
  }
  bool gesetzt(int x, int y, Farbe f = clWhite) const { return l.puffer().farbe(x, y) == f; }
  // The pixels of colour f in device column x, rows von..bis - 1.
  int in_spalte(int x, int von, int bis, Farbe f = clWhite) const {
    int n = 0;
    for (int y = von; y < bis; ++y) n += gesetzt(x, y, f);
    return n;
  }
  int in_zeile(int y, int von, int bis, Farbe f = clWhite) const {
    int n = 0;
    for (int x = von; x < bis; ++x) n += gesetzt(x, y, f);
    return n;
  }
  Rasterleinwand l;
};

TEST(SkalierteLeinwand, PufferHatDieGeraetegroesse) {
  for (double s : skalen) {
    SCOPED_TRACE(s);
    const Rasterleinwand l(1024, 740, s);
    EXPECT_EQ(l.breite(), rund(1024 * s));
    EXPECT_EQ(l.hoehe(), rund(740 * s));
  }
}

// A 1-pixel pen is max(1, round(s)) device pixels wide in every column of a
// horizontal line and every row of a vertical one, and covers exactly the
// device pixels of the form pixels from its start to before its end.
TEST(SkalierteLeinwand, DuenneLinieIstUeberallGleichBreitUndEndetAnDerKante) {
  for (double s : skalen) {
    SCOPED_TRACE(s);
    Bild b(s);
    const int dicke = std::max(1, static_cast<int>(rund(s)));
    b.l.Linie(5, 10, 45, 10);
    b.l.Linie(60, 5, 60, 50);
    for (int x = kante(s, 5); x < kante(s, 45); ++x) {
      ASSERT_EQ(b.in_spalte(x, 0, kante(s, 30)), dicke) << "column " << x;
      EXPECT_TRUE(b.gesetzt(x, kante(s, 10)));
    }
    EXPECT_EQ(b.in_spalte(kante(s, 5) - 1, 0, kante(s, 30)), 0);
    EXPECT_EQ(b.in_spalte(kante(s, 45), 0, kante(s, 30)), 0);
    for (int y = kante(s, 5); y < kante(s, 50); ++y)
      ASSERT_EQ(b.in_zeile(y, kante(s, 50), b.l.breite()), dicke) << "row " << y;
    EXPECT_EQ(b.in_zeile(kante(s, 50), kante(s, 50), b.l.breite()), 0);
  }
}

// A 45-degree line: in every device column the same run of pixels, each run
// starting one row below the one before (no column drawn twice, none left
// out); a polyline continues without a gap where its segments meet.
TEST(SkalierteLeinwand, SchraegeLinieHatKeineDoppeltenSpalten) {
  for (double s : skalen) {
    SCOPED_TRACE(s);
    Bild b(s);
    const int dicke = std::max(1, static_cast<int>(rund(s)));
    b.l.MoveTo(5, 5);
    b.l.LineTo(25, 25);
    b.l.LineTo(45, 5);
    int vorige_oberste = -1;
    for (int x = kante(s, 5); x < kante(s, 45); ++x) {
      ASSERT_EQ(b.in_spalte(x, 0, b.l.hoehe()), dicke) << "column " << x;
      int oberste = 0;
      while (!b.gesetzt(x, oberste)) ++oberste;
      EXPECT_TRUE(b.gesetzt(x, oberste + dicke - 1)) << "one run in column " << x;
      if (vorige_oberste >= 0) {
        EXPECT_LE(std::abs(oberste - vorige_oberste), 1) << "column " << x;
      }
      vorige_oberste = oberste;
    }
  }
}

// Pens of 2 to 4 form pixels are round(w * s) device pixels wide along the
// whole line, and the line's ends keep their place: centred where the form's
// tip is centred.
TEST(SkalierteLeinwand, BreiterStiftHatDieSkalierteBreite) {
  for (double s : skalen)
    for (int w : {2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << s << ", width " << w);
      Bild b(s);
      b.l.Pen.Width = w;
      b.l.Linie(10, 20, 50, 20);
      const int dicke = static_cast<int>(rund(w * s));
      for (int x = kante(s, 12); x < kante(s, 48); ++x)
        ASSERT_EQ(b.in_spalte(x, 0, b.l.hoehe()), dicke) << "column " << x;
      const double mitte = (20 + (w % 2 == 1 ? 0.5 : 0.0)) * s;
      int oben = 0;
      while (!b.gesetzt(kante(s, 30), oben)) ++oben;
      EXPECT_NEAR(oben + dicke / 2.0, mitte, 1.0);
    }
}

// Rectangles that meet on the form meet on the device: the first one's last
// column is the column before the second one's first, with its pen, outlines
// as wide as the scaled pen on every side and the brush inside.
TEST(SkalierteLeinwand, RechteckeStossenAnEinanderOhneLueckeUndUeberlappung) {
  for (double s : skalen) {
    SCOPED_TRACE(s);
    Bild b(s);
    const int dicke = std::max(1, static_cast<int>(rund(s)));
    b.l.Brush.Style = Pinselstil::bsSolid;
    b.l.Rectangle(10, 10, 30, 40);
    b.l.Pen.Color = clYellow;
    b.l.Rectangle(30, 10, 50, 40);
    const int mitte_y = kante(s, 25);
    EXPECT_TRUE(b.gesetzt(kante(s, 30) - 1, mitte_y, clWhite));
    EXPECT_TRUE(b.gesetzt(kante(s, 30), mitte_y, clYellow));
    EXPECT_EQ(b.in_zeile(mitte_y, kante(s, 10), kante(s, 30), clWhite), 2 * dicke);
    EXPECT_EQ(b.in_zeile(mitte_y, kante(s, 30), kante(s, 50), clYellow), 2 * dicke);
    EXPECT_EQ(b.in_zeile(mitte_y, kante(s, 10), kante(s, 50), clBlue), 0);
    EXPECT_EQ(b.in_spalte(kante(s, 20), kante(s, 10), kante(s, 40), clWhite), 2 * dicke);
    EXPECT_EQ(b.in_spalte(kante(s, 20), kante(s, 10) - 2, kante(s, 40) + 2, clBlue), 4);
    EXPECT_TRUE(b.gesetzt(kante(s, 20), mitte_y, clRed));
  }
}

// A wide pen outlines a rectangle where a line of that pen along the same
// form coordinate lies, with the scaled width: the line drawn over the left
// edge covers it exactly.
TEST(SkalierteLeinwand, BreiterRechteckrandLiegtWieDieLinieDesStifts) {
  for (double s : skalen)
    for (int w : {2, 3, 4}) {
      SCOPED_TRACE(testing::Message() << s << ", width " << w);
      Bild b(s);
      b.l.Pen.Width = w;
      b.l.Rectangle(10, 10, 50, 40);
      b.l.Pen.Color = clYellow;
      b.l.Linie(10, 20, 10, 30);
      const int y = kante(s, 25), mitte_x = kante(s, 30);
      EXPECT_EQ(b.in_zeile(y, 0, mitte_x, clWhite), 0);
      EXPECT_EQ(b.in_zeile(y, 0, mitte_x, clYellow), rund(w * s));
      EXPECT_EQ(b.in_zeile(y, mitte_x, b.l.breite(), clWhite), rund(w * s));
    }
}

// A dotted line keeps one dot per two form pixels (above a scale of 1), each
// as long as the pen is wide; below 1 every second device pixel. The gaps
// stay untouched.
TEST(SkalierteLeinwand, PunktierteLinieBehaeltIhrenRhythmus) {
  for (double s : skalen) {
    SCOPED_TRACE(s);
    Bild b(s);
    b.l.Pen.Style = Stiftstil::psDot;
    b.l.Linie(0, 20, 60, 20);
    const int y = kante(s, 20);
    const int dicke = std::max(1, static_cast<int>(rund(s)));
    const double abstand = std::max(2.0, 2 * s);
    std::vector<int> anfaenge;
    for (int x = 0; x < kante(s, 60); ++x) {
      if (b.gesetzt(x, y) && !b.gesetzt(x - 1, y)) anfaenge.push_back(x);
      EXPECT_EQ(b.in_spalte(x, 0, b.l.hoehe()), b.gesetzt(x, y) ? dicke : 0) << "column " << x;
    }
    ASSERT_GE(anfaenge.size(), 10u);
    for (std::size_t k = 0; k < anfaenge.size(); ++k) {
      EXPECT_EQ(anfaenge[k], rund(static_cast<double>(k) * abstand)) << "dot " << k;
      EXPECT_EQ(b.in_zeile(y, anfaenge[k], anfaenge[k] + dicke), dicke) << "dot " << k;
    }
  }
}

// An ellipse stays inside the device pixels of its box and touches all four
// sides; a 1-pixel pen is as wide as the scaled pen across its left end.
TEST(SkalierteLeinwand, EllipseFuelltIhreGeraeteboxMitSkaliertemRand) {
  for (double s : skalen) {
    SCOPED_TRACE(s);
    Bild b(s);
    b.l.Brush.Style = Pinselstil::bsSolid;
    b.l.Ellipse(10, 10, 50, 40);
    const int x1 = kante(s, 10), x2 = kante(s, 50), y1 = kante(s, 10), y2 = kante(s, 40);
    EXPECT_EQ(b.in_spalte(x1 - 1, 0, b.l.hoehe()) + b.in_spalte(x2, 0, b.l.hoehe()) +
                  b.in_zeile(y1 - 1, 0, b.l.breite()) + b.in_zeile(y2, 0, b.l.breite()),
              0);
    EXPECT_GT(b.in_spalte(x1, y1, y2), 0);
    EXPECT_GT(b.in_spalte(x2 - 1, y1, y2), 0);
    EXPECT_GT(b.in_zeile(y1, x1, x2), 0);
    EXPECT_GT(b.in_zeile(y2 - 1, x1, x2), 0);
    EXPECT_EQ(b.in_zeile((y1 + y2) / 2, x1, (x1 + x2) / 2), std::max(1, static_cast<int>(rund(s))));
    EXPECT_TRUE(b.gesetzt((x1 + x2) / 2, (y1 + y2) / 2, clRed));
  }
}

// The ink rows of a text.
int tintenhoehe(const Bild& b) {
  int oben = -1, unten = -1;
  for (int y = 0; y < b.l.hoehe(); ++y)
    if (b.in_zeile(y, 0, b.l.breite(), clYellow) > 0) {
      if (oben < 0) oben = y;
      unten = y;
    }
  return oben < 0 ? 0 : unten - oben + 1;
}

// Texts take the glyphs rendered at round(11 s) and round(13 s) pixels: a
// digit is about 0.69 of that size high (the font's figure height), and a solid brush fills the
// scaled glyphs' cell.
TEST(SkalierteLeinwand, TextHatGlyphenDerSkaliertenGroesse) {
  for (double s : skalen)
    for (int form : {11, 13}) {
      SCOPED_TRACE(testing::Message() << s << ", " << form << " px");
      Bild b(s);
      b.l.Font.Height = -form;
      b.l.TextOut(5, 5, "80");
      const long long pixel = rund(form * s);
      EXPECT_EQ(schriftbild_fuer(b.l.Font, s).pixelgroesse, pixel);
      EXPECT_NEAR(tintenhoehe(b), 0.69 * static_cast<double>(pixel), 1.0);
      b.l.Refresh(clBlue);
      b.l.Brush.Style = Pinselstil::bsSolid;
      b.l.TextOut(5, 5, "80");
      const Schriftbild& f = schriftbild_fuer(b.l.Font);
      const int zellende = kante(s, 5 + f.oberlaenge + f.unterlaenge);
      EXPECT_EQ(b.in_spalte(kante(s, 5), kante(s, 5), zellende, clBlue), 0);
      EXPECT_EQ(b.in_spalte(kante(s, 5), 0, kante(s, 5), clRed), 0);
    }
}

// Coordinates from a runaway computation neither hang nor overflow at any
// scale, and keep their direction: what lies inside the picture is drawn
// where the exact line runs.
TEST(SkalierteLeinwand, RiesigeKoordinatenWerdenZugeschnitten) {
  for (double s : skalen) {
    SCOPED_TRACE(s);
    Bild b(s);
    b.l.Linie(-2000000000, 5, 2000000000, 5);
    b.l.Linie(-2000000000, -2000000000 + 30, 2000000000, 2000000000 + 30);  // y = x + 30
    b.l.Pen.Width = 3;
    b.l.Linie(70, INT_MIN, 70, INT_MAX);
    b.l.Pen.Width = 1;
    b.l.Rectangle(INT_MIN, 50, INT_MAX, 52);
    b.l.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
    b.l.TextOut(INT_MAX, INT_MAX, "0");
    EXPECT_TRUE(b.gesetzt(0, kante(s, 5)));
    EXPECT_TRUE(b.gesetzt(b.l.breite() - 1, kante(s, 5)));
    EXPECT_EQ(b.in_zeile(kante(s, 40), kante(s, 10) - 2, kante(s, 10) + 3),
              std::max(1, static_cast<int>(rund(s))));
    EXPECT_TRUE(b.gesetzt(kante(s, 70), 0));
    EXPECT_TRUE(b.gesetzt(kante(s, 70), b.l.hoehe() - 1));
    EXPECT_TRUE(b.gesetzt(kante(s, 40), kante(s, 50)));
  }
}

// ---------------------------------------------------------------------------
// Reading the texts back

// How well glyph g drawn with its pen position at (stift, grundlinie) fits the
// picture: nothing when some of its ink is not there in colour f, else its
// ink less the pixels of colour f that are not its ink, in its box and its
// advance over the cell's height.
std::optional<int> passung(const Rasterleinwand& l, const Schriftbild& schrift, const Glyphe& g,
                           int stift, int grundlinie, Farbe f) {
  const int bytes = (g.breite + 7) / 8;
  auto tinte = [&](int gx, int gy) {
    return gx >= 0 && gx < g.breite && gy >= 0 && gy < g.hoehe &&
           (schrift.bits[g.anfang + gy * bytes + gx / 8] & (0x80 >> (gx % 8))) != 0;
  };
  int wert = 0;
  for (int y = grundlinie - schrift.oberlaenge; y < grundlinie + schrift.unterlaenge; ++y)
    for (int x = stift + std::min(0, static_cast<int>(g.links));
         x < stift + std::max(g.links + g.breite, static_cast<int>(g.vorschub)); ++x) {
      const bool ist_tinte = tinte(x - stift - g.links, y - grundlinie + g.oben);
      const bool da = l.puffer().farbe(x, y) == f;
      if (ist_tinte && !da) return std::nullopt;
      wert += ist_tinte ? 1 : da ? -1 : 0;
    }
  return wert;
}

// Reads `anzahl` characters of a text the form lays out in `form` at (x, y)
// from the picture drawn at the scale s in `geraet`: at each pen position the
// character (printable ASCII or Latin-1) whose glyph fits best, then on by
// that character's advance on the form.
std::u32string lesen(const Rasterleinwand& l, double s, const Schriftbild& form,
                     const Schriftbild& geraet, int x, int y, std::size_t anzahl, Farbe f) {
  std::u32string text;
  int form_stift = x;
  const int grundlinie = kante(s, y + form.oberlaenge);
  for (std::size_t i = 0; i < anzahl; ++i) {
    char32_t bestes = U'?';
    std::optional<int> beste;
    for (char32_t z = 0x20; z <= 0xFF; ++z) {
      if (glyphenindex(z) == 0 || z == 0xA0 || z == 0xAD) continue;
      const std::optional<int> p =
          passung(l, geraet, geraet.glyphen[glyphenindex(z)], kante(s, form_stift), grundlinie, f);
      if (p && (!beste || *p > *beste)) {
        bestes = z;
        beste = p;
      }
    }
    text += bestes;
    form_stift += form.glyphen[glyphenindex(bestes)].vorschub;
  }
  return text;
}

// Latin-1 code points as UTF-8, for the messages.
std::string als_text(const std::u32string& zeichen) {
  std::string text;
  for (char32_t z : zeichen) {
    if (z < 0x80) {
      text += static_cast<char>(z);
    } else {
      text += static_cast<char>(0xC0 | (z >> 6));
      text += static_cast<char>(0x80 | (z & 0x3F));
    }
  }
  return text;
}

bool ist_zahltext(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// At a scale of 0.8 the texts use the glyphs of 9 and 10 pixels; every text
// of the whole start picture that holds a number reads back from the picture
// as it was written, glyph by glyph at the device positions of the form's
// layout: no row of a glyph lost, no glyph cut by its neighbours.
TEST(SkalierteLeinwand, ZahltexteSindBeiAchtZehntelnLesbar) {
  constexpr double s = 0.8;
  const std::vector<Zeichenbefehl> befehle = volles_startbild();
  Rasterleinwand l(1024, 740, s);
  wiedergeben(befehle, l);
  int gelesen = 0;
  for (const Zeichenbefehl& b : befehle) {
    if (b.art != Befehlsart::TextOut || !ist_zahltext(b.text)) continue;
    const Schriftbild& schrift = schriftbild_fuer(b.font, s);
    EXPECT_LT(schrift.pixelgroesse, schriftbild_fuer(b.font).pixelgroesse);
    const std::u32string zeichen = utf8_zeichen(b.text);
    const std::u32string gelesen_text =
        lesen(l, s, schriftbild_fuer(b.font), schrift, b.x1, b.y1, zeichen.size(), b.font.Color);
    EXPECT_TRUE(gelesen_text == zeichen)
        << b.text << " at " << b.x1 << ", " << b.y1 << " read as " << als_text(gelesen_text);
    ++gelesen;
  }
  EXPECT_GE(gelesen, 40);
}

}  // namespace

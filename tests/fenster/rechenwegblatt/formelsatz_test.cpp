// The formula layout: fraction parts over and under their bar and within its
// span, indices lower and smaller, exponents higher, the root's overline over
// its content, parentheses and bars that grow with a fraction, hats, and the
// line breaking of a formula wider than its room.

#include "fenster/rechenwegblatt/formelsatz.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/raster/rasterleinwand.h"
#include "fenster/raster/schrift.h"
#include "fenster/rechenweg/zahlformat.h"

namespace {

// Formulas are set by formel_setzen and drawn by formelsatz_zeichnen onto one of two canvases. The
// recording keeps the calls as a list, from which most tests look up a text by its string, work
// out its rows with tinte and gather the lines with strecken. The raster canvas yields real
// pixels, which the fraction test needs to find the bar. Both drawing helpers start at column X0
// on the baseline GRUND, while the line-breaking and running-text tests use an origin of their
// own. Rows count downwards throughout, so "higher" means a smaller y.
constexpr int X0 = 20, GRUND = 60;

LeinwandAufzeichnung aufgezeichnet(const Formel& f) {
  LeinwandAufzeichnung l;
  formelsatz_zeichnen(l, formel_setzen(f), X0, GRUND, clBlack);
  return l;
}

// A text call's ink rows and columns from the glyphs of its face.
struct Tinte {
  // The limits start inside out so that the first min or max replaces them; a text without ink
  // keeps them that way.
  int links = INT_MAX, rechts = INT_MIN, oben = INT_MAX, unten = INT_MIN, grundlinie = 0;
};
Tinte tinte(const Zeichenbefehl& b) {
  const Schriftbild& s = schriftbild_fuer(b.font);
  Tinte t;
  // A text call is placed by the top of its line, so the face's ascent leads down to the baseline.
  t.grundlinie = b.y1 + s.oberlaenge;
  t.links = b.x1;
  // The columns come from the start of the text and its width, not from ink, so rechts is one past
  // the last column, whereas unten below is the last inked row itself.
  t.rechts = b.x1 + static_cast<int>(textbreite(s, utf8_zeichen(b.text)));
  for (char32_t z : utf8_zeichen(b.text)) {
    const Glyphe& g = s.glyphen[glyphenindex(z)];
    // A glyph of no height has no ink; counted, it would put a lowest row above its own top row.
    if (g.hoehe == 0) continue;
    t.oben = std::min(t.oben, t.grundlinie - g.oben);
    // With the baseline at 60, a glyph with oben 9 and hoehe 9 covers rows 51 to 59, so a letter
    // standing on the baseline ends one row above it.
    t.unten = std::max(t.unten, t.grundlinie - g.oben + g.hoehe - 1);
  }
  return t;
}

// A missing text is recorded as a failure but does not stop the test: the caller gets an empty
// command and its further checks run on a valid reference.
const Zeichenbefehl& text(const LeinwandAufzeichnung& l, const std::string& t) {
  const Zeichenbefehl* b = l.text_suchen(t);
  EXPECT_NE(b, nullptr) << t;
  static const Zeichenbefehl leer;
  return b != nullptr ? *b : leer;
}

// The lines drawn, each from its MoveTo to its LineTo.
struct Strecke {
  int x1, y1, x2, y2;
};
std::vector<Strecke> strecken(const LeinwandAufzeichnung& l) {
  std::vector<Strecke> s;
  // Writing the bound as i + 1 keeps an empty recording from wrapping below zero. Only a LineTo
  // directly after its MoveTo counts, so a MoveTo followed by two LineTo calls yields just the
  // first stretch.
  for (std::size_t i = 0; i + 1 < l.befehle.size(); ++i)
    if (l.befehle[i].art == Befehlsart::MoveTo && l.befehle[i + 1].art == Befehlsart::LineTo)
      s.push_back({l.befehle[i].x1, l.befehle[i].y1, l.befehle[i + 1].x1, l.befehle[i + 1].y1});
  return s;
}

// The ink of a picture drawn by the rasteriser: every black pixel.
struct Pixel {
  int x, y;
};
// Only pixels of exactly clBlack count as ink. The height of 160 must match the row counter in the
// fraction test, which is indexed by y.
std::vector<Pixel> pixel_von(const Formel& f) {
  Rasterleinwand r(400, 160);
  formelsatz_zeichnen(r, formel_setzen(f), X0, GRUND, clBlack);
  std::vector<Pixel> p;
  for (int y = 0; y < r.hoehe(); ++y)
    for (int x = 0; x < r.breite(); ++x)
      if (r.puffer().farbe(x, y) == clBlack) p.push_back({x, y});
  return p;
}

TEST(Formelsatz, BruchteileUeberUndUnterDemStrichInnerhalbSeinerSpanne) {
  const Formel summe = folge({bezeichner("R", "3"), op("+"), bezeichner("Z", "2")});
  const struct {
    const char* name;
    Formel bruch;
  } faelle[] = {
      {"einfach", bruch(bezeichner("a"), bezeichner("b"))},
      {"breiter Zähler",
       bruch(folge({bezeichner("R", "3"), op("·"), bezeichner("Z", "2")}), bezeichner("Z"))},
      {"breiter Nenner", bruch(ganze_zahl(1), summe)},
      {"Zahl mit Zehnerpotenz", bruch(ganze_zahl(1), folge({zahl_de(1e-6L, Zahlformat::e6)}))},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const std::vector<Pixel> p = pixel_von(f.bruch);
    ASSERT_FALSE(p.empty());
    // The bar: the row with the most ink.
    std::vector<int> je_zeile(160, 0);
    for (const Pixel& q : p) ++je_zeile[q.y];
    // The iterator's distance from the start is the row number itself; among rows with equally
    // much ink the topmost wins.
    const int strich =
        static_cast<int>(std::max_element(je_zeile.begin(), je_zeile.end()) - je_zeile.begin());
    int links = INT_MAX, rechts = INT_MIN;
    for (const Pixel& q : p)
      if (q.y == strich) links = std::min(links, q.x), rechts = std::max(rechts, q.x);
    // A row without gaps has as many pixels as its span: ink from column 20 to 29 spans 10 columns
    // and needs 10 pixels.
    EXPECT_EQ(rechts - links + 1, je_zeile[strich]) << "ein durchgehender Strich";
    int darueber = 0, darunter = 0;
    for (const Pixel& q : p) {
      if (q.y == strich) continue;
      EXPECT_GE(q.x, links);
      EXPECT_LE(q.x, rechts);
      // The rows directly above and below the bar must stay blank, or a numerator or denominator
      // would run into it.
      EXPECT_NE(std::abs(q.y - strich), 1) << "eine leere Zeile am Strich";
      (q.y < strich ? darueber : darunter)++;
    }
    EXPECT_GT(darueber, 0);
    EXPECT_GT(darunter, 0);
    // The bar lies on the axis: about the middle of a minus sign's height above the baseline.
    EXPECT_GT(strich, GRUND - 8);
    // With GRUND at 60 the two limits leave rows 53 to 58 for the bar.
    EXPECT_LT(strich, GRUND - 1);
  }
}

TEST(Formelsatz, IndizesTieferHochzahlenHoeherBeideKleiner) {
  const struct {
    const char* name;
    Formel f;
    const char* basis;
    const char* index;
    bool unten;
  } faelle[] = {
      {"Index", bezeichner("X", "L"), "X", "L", true},
      {"Hut mit Index", zeiger("U", "E,1"), "Û", "E,1", true},
      {"Hochzahl am Bezeichner", bezeichner("U", {}, "2"), "U", "2", false},
      {"Zehnerpotenz", zahl_de(1.0e10L, Zahlformat::e6), "1,00000·10", "10", false},
      {"Potenz", hoch(klammer(bezeichner("a")), ganze_zahl(2)), ")", "2", false},
  };
  // In the power of ten the mantissa and the ten form one text, "1,00000·10", and the exponent is
  // a second one, so the base and the raised part can be looked up separately.
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    const LeinwandAufzeichnung l = aufgezeichnet(f.f);
    const Zeichenbefehl& b = text(l, f.basis);
    const Zeichenbefehl& i = text(l, f.index);
    EXPECT_EQ(b.font.Height, -13);
    EXPECT_EQ(i.font.Height, -11);
    const Tinte tb = tinte(b), ti = tinte(i);
    // Since rechts is already one past the base, an index starting exactly there touches it
    // without overlapping.
    EXPECT_GE(ti.links, tb.rechts) << "rechts neben der Basis";
    if (f.unten) {
      EXPECT_GT(ti.grundlinie, tb.grundlinie);
      EXPECT_GT(ti.unten, tb.unten);
    } else {
      // A base on row 60 needs its exponent's baseline on row 55 or higher; the ink must rise
      // above the base as well.
      EXPECT_LE(ti.grundlinie, tb.grundlinie - 5);
      EXPECT_LT(ti.oben, tb.oben);
    }
  }
}

TEST(Formelsatz, InnererBruchKleinAeussererInTextgroesse) {
  const LeinwandAufzeichnung l =
      aufgezeichnet(bruch(ganze_zahl(1), bruch(bezeichner("a"), bezeichner("b"))));
  EXPECT_EQ(text(l, "1").font.Height, -13);
  EXPECT_EQ(text(l, "a").font.Height, -11);
  EXPECT_EQ(text(l, "b").font.Height, -11);
  // The lowest ink of each part lies above the highest ink of the next, which proves the order 1,
  // a, b from top to bottom.
  EXPECT_LT(tinte(text(l, "1")).unten, tinte(text(l, "a")).oben);
  EXPECT_LT(tinte(text(l, "a")).unten, tinte(text(l, "b")).oben);
}

// Whether a line runs horizontally above `oben` over the columns links..rechts.
bool ueberstrich(const std::vector<Strecke>& s, int links, int rechts, int oben) {
  // One single line has to cover the whole span; min and max make the direction in which it was
  // drawn irrelevant.
  return std::any_of(s.begin(), s.end(), [&](const Strecke& q) {
    return q.y1 == q.y2 && q.y1 < oben && std::min(q.x1, q.x2) <= links &&
           std::max(q.x1, q.x2) >= rechts;
  });
}
// Whether the lines left of (or right of) the column x together span the rows oben..unten.
bool seitlich(const std::vector<Strecke>& s, int x, bool links, int oben, int unten) {
  int von = INT_MAX, bis = INT_MIN;
  for (const Strecke& q : s) {
    // A line that reaches the column is left out. This drops the fraction's own bar, which runs
    // across a and b and would otherwise be taken for part of a parenthesis.
    if (links ? std::max(q.x1, q.x2) >= x : std::min(q.x1, q.x2) <= x) continue;
    von = std::min({von, q.y1, q.y2});
    bis = std::max({bis, q.y1, q.y2});
  }
  // Without a line on that side the limits are still inside out and the answer is false.
  return von <= oben && bis >= unten;
}

TEST(Formelsatz, WurzelStrichUeberDemInhalt) {
  for (const Formel& inhalt : {bezeichner("x"), bruch(bezeichner("a"), bezeichner("b")),
                               folge({hoch(bezeichner("a"), ganze_zahl(2)), op("+"),
                                      hoch(bezeichner("b"), ganze_zahl(2))})}) {
    SCOPED_TRACE(klartext(inhalt));
    const LeinwandAufzeichnung l = aufgezeichnet(wurzel_aus(inhalt));
    Tinte ganz;
    for (const Zeichenbefehl& b : l.befehle) {
      if (b.art != Befehlsart::TextOut) continue;
      const Tinte t = tinte(b);
      ganz.links = std::min(ganz.links, t.links), ganz.rechts = std::max(ganz.rechts, t.rechts);
      ganz.oben = std::min(ganz.oben, t.oben), ganz.unten = std::max(ganz.unten, t.unten);
    }
    const std::vector<Strecke> s = strecken(l);
    // ganz.rechts is one past the content, so its last column is one less: a text over columns 20
    // to 29 has rechts 30.
    EXPECT_TRUE(ueberstrich(s, ganz.links, ganz.rechts - 1, ganz.oben));
    // The hook's long stroke reaches the bottom of the content, left of it.
    EXPECT_TRUE(std::any_of(s.begin(), s.end(), [&](const Strecke& q) {
      return std::max(q.x1, q.x2) < ganz.links && std::max(q.y1, q.y2) >= ganz.unten;
    }));
  }
}

TEST(Formelsatz, KlammernUndBetragWachsenMitEinemBruch) {
  const Formel b = bruch(bezeichner("a"), bezeichner("b"));
  for (const Formel& f : {klammer(b), betrag_von(b), funktion("arg", b)}) {
    SCOPED_TRACE(klartext(f));
    const LeinwandAufzeichnung l = aufgezeichnet(f);
    EXPECT_EQ(l.text_suchen("("), nullptr) << "gezeichnet statt als Zeichen";
    // In a fraction the content reaches from the top ink of a to the bottom ink of b, and the
    // delimiters on both sides must span all of it.
    const Tinte a = tinte(text(l, "a")), u = tinte(text(l, "b"));
    const std::vector<Strecke> s = strecken(l);
    EXPECT_TRUE(seitlich(s, std::min(a.links, u.links), true, a.oben, u.unten));
    EXPECT_TRUE(seitlich(s, std::max(a.rechts, u.rechts), false, a.oben, u.unten));
  }
  // Around a line of text the parentheses are the face's own.
  const LeinwandAufzeichnung l = aufgezeichnet(klammer(bezeichner("a")));
  EXPECT_NE(l.text_suchen("("), nullptr);
  EXPECT_NE(l.text_suchen(")"), nullptr);
}

TEST(Formelsatz, HutUeberDemBezeichner) {
  // Û and Î are the face's letters; any other symbol gets a drawn caret.
  EXPECT_NE(aufgezeichnet(zeiger("I", "1")).text_suchen("Î"), nullptr);
  const LeinwandAufzeichnung l = aufgezeichnet(zeiger("Z", "p"));
  const Tinte z = tinte(text(l, "Z"));
  const std::vector<Strecke> s = strecken(l);
  // Without this the loop would pass for a hat that was never drawn.
  ASSERT_FALSE(s.empty());
  for (const Strecke& q : s) {
    EXPECT_LT(std::max(q.y1, q.y2), z.oben);
    // The caret may begin one column left of the letter but not end beyond its right edge.
    EXPECT_GE(std::min(q.x1, q.x2), z.links - 1);
    EXPECT_LE(std::max(q.x1, q.x2), z.rechts);
  }
}

TEST(Formelsatz, UmbruchVorGleichheitszeichenUndOperatoren) {
  std::vector<Formel> teile = {bezeichner("Z")};
  for (int n = 0; n < 3; ++n) {
    teile.push_back(op("="));
    for (int i = 0; i < 4; ++i) {
      if (i > 0) teile.push_back(op("+"));
      // The twelve values all differ, from 1234.5 to 1257.5, so that a swapped pair would show
      // when the texts are compared.
      teile.push_back(zahl_de(1234.5L + n * 10 + i, Zahlformat::e6));
      teile.push_back(einheit("Ω"));
    }
  }
  const Formel f = folge(teile);
  const int ganz = formel_setzen(f).breite;
  // The first two widths are the edge case: at ganz the formula just fits on one line, one pixel
  // less forces a break.
  for (const int breite : {ganz, ganz - 1, ganz / 2, ganz / 3, 200}) {
    SCOPED_TRACE(breite);
    const std::vector<Formelsatz> zeilen = formel_umbrechen(f, breite, 24);
    std::vector<std::string> texte;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      EXPECT_LE(zeilen[i].breite, breite);
      LeinwandAufzeichnung l;
      formelsatz_zeichnen(l, zeilen[i], 0, 20, clBlack);
      const std::vector<std::string> t = l.texte();
      ASSERT_FALSE(t.empty());
      if (i > 0) {
        // The line is drawn from column 0, so the indent of 24 passed to formel_umbrechen is part
        // of the set line itself.
        EXPECT_EQ(l.befehle[0].x1, 24) << "eingerückt";
      }
      // Breaking at a "=" is preferred: wherever a piece between two fits, a
      // line begins with one.
      if (i > 0 && breite >= ganz / 2) {
        // The three pieces beginning with "=" take about a third of the width each and so fit into
        // half of it. At the smaller widths a break at "+" is accepted too.
        EXPECT_EQ(t.front(), "=");
      }
      texte.insert(texte.end(), t.begin(), t.end());
    }
    EXPECT_EQ(zeilen.size() == 1, breite >= ganz);
    LeinwandAufzeichnung eine;
    formelsatz_zeichnen(eine, formel_setzen(f), 0, 20, clBlack);
    // The texts of all lines strung together must equal those of the unbroken formula, operators
    // included.
    EXPECT_EQ(texte, eine.texte()) << "nichts verloren, nichts vertauscht";
  }
}

TEST(Formelsatz, IndizesImFliesstext) {
  LeinwandAufzeichnung l;
  formelsatz_zeichnen(l, text_mit_indizes("Bei k = 1 überwiegt R_1 gegenüber X_L; U_A,1 und a_b"),
                      0, 20, clBlack);
  // Only an underscore starts an index, so the 1 in "k = 1" stays in the running text. A space or
  // the semicolon ends the index, while the comma in "A,1" belongs to it.
  EXPECT_EQ(l.texte(), (std::vector<std::string>{"Bei k = 1 überwiegt R", "1", " gegenüber X", "L",
                                                 "; U", "A,1", " und a", "b"}));
  EXPECT_EQ(text(l, "A,1").font.Height, -11);
}

}  // namespace

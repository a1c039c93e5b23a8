// The drawn Bode diagram, recorded: the curves' rows against the computed
// values, grid, harmonics, cursor and readout, gaps, asymptotes and colours.

#include "fenster/bode/bodediagramm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "analyse/erw_roh.h"
#include "analyse/uefkt.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/bode/zehnerlog.h"

namespace {

// Each test builds a circuit state with zustand, draws it with bode_zeichnen onto a canvas that
// records its commands, and then searches that record. The returned Bodebild carries the layout
// and axes of the same drawing, from which expected columns and rows are worked out. Curves, grid
// lines and asymptotes are told apart by pen width, colour and style alone, so a changed pen
// breaks the search even when the geometry is right. The box is shared, so every layout here
// refers to the same area.
const Bodebox box{10, 20, 900, 560};

// The colour flag is set before palette_setzen receives the state, and the analysis for output
// wahl, 1 to 5, runs last. The canvas is a throwaway: whatever palette_setzen does to it stays out
// of the recordings the tests examine.
Schaltungszustand zustand(int wahl, bool hell = false) {
  Schaltungszustand z;
  startwerte_setzen(z);
  z.invertiert = hell;
  LeinwandAufzeichnung l;
  palette_setzen(z, l);
  uefkt_berechnen(z, static_cast<std::uint8_t>(wahl));
  return z;
}

// A move counts as a point because a curve begins with one and begins again with one after a gap;
// lines alone would miss those columns.
bool ist_linie(const Zeichenbefehl& b) {
  return b.art == Befehlsart::MoveTo || b.art == Befehlsart::LineTo;
}

// The points of the curves drawn with pen width 2 in this colour inside a panel.
std::vector<const Zeichenbefehl*> kurvenpunkte(const LeinwandAufzeichnung& l, Farbe farbe,
                                               const Bodefeld& f) {
  std::vector<const Zeichenbefehl*> p;
  for (const Zeichenbefehl& b : l.befehle) {
    // Both panels use the same pen, so the row range decides which panel a point belongs to.
    if (ist_linie(b) && b.pen.Width == 2 && b.pen.Color == farbe && b.y1 >= f.oben &&
        b.y1 <= f.unten) {
      // The pointers refer into l.befehle and hold only while that recording lives and does not
      // grow.
      p.push_back(&b);
    }
  }
  return p;
}

// Gives the first point recorded in column x; an empty result means the curve has no point there,
// which is how a gap is recognised.
std::optional<int> zeile_bei(const std::vector<const Zeichenbefehl*>& p, int x) {
  for (const Zeichenbefehl* b : p)
    if (b->x1 == x) return b->y1;
  return std::nullopt;
}

// The row of a value, from the panel and axis by the straight-line rule.
double erwartete_zeile(const Bodefeld& f, const Achsenbereich& a, long double wert) {
  // Rows grow downwards, so a share of 0 lands on f.unten and 1 on f.oben. With rows 100 to 300
  // and an axis from -40 to 0, the value -10 has the share 0.75 and the row 150. The result keeps
  // its fraction, and callers allow for rounding.
  const double anteil = static_cast<double>((wert - a.unten) / (a.oben - a.unten));
  return f.unten - anteil * (f.unten - f.oben);
}

// Only the column where the line ends, its colour and its style are compared, not its rows.
bool senkrechte_bei(const LeinwandAufzeichnung& l, int x, Farbe farbe, Stiftstil stil) {
  return std::any_of(l.befehle.begin(), l.befehle.end(), [&](const Zeichenbefehl& b) {
    return b.art == Befehlsart::LineTo && b.x1 == x && b.pen.Color == farbe && b.pen.Style == stil;
  });
}

TEST(Bodediagramm, KurvenTreffenDieWerteAnDenDekaden) {
  for (int wahl = 1; wahl <= 5; ++wahl) {
    const Schaltungszustand z = zustand(wahl);
    const Bodebereich b = bodebereich_start(z);
    LeinwandAufzeichnung l;
    const Bodebild bild = bode_zeichnen(l, z, b, cursor_start(z, b), box);
    const auto betrag = kurvenpunkte(l, z.farbe_fg, bild.lage.betrag);
    const auto phase = kurvenpunkte(l, z.farbe_fg, bild.lage.phase);
    // One point per column in each panel.
    EXPECT_EQ(betrag.size(),
              static_cast<std::size_t>(bild.lage.betrag.rechts - bild.lage.betrag.links + 1));
    for (int k = 1; k <= 4; ++k) {
      const long double w = zehn_hoch(k);
      const int x = bode_x(bild.lage.betrag, b, w);
      ASSERT_TRUE(senkrechte_bei(l, x, z.farbe_gitter, Stiftstil::psDot)) << k;
      ASSERT_NE(l.text_suchen("10^" + std::to_string(k)), nullptr);
      // The expected value comes straight from the transfer function, independent of the drawing.
      const Bodewert v = bodewert(uebertragung_aus(z), w);
      ASSERT_TRUE(v.gueltig);
      const auto yb = zeile_bei(betrag, x), yp = zeile_bei(phase, x);
      ASSERT_TRUE(yb && yp) << wahl << " " << k;
      // One row of tolerance covers rounding to whole rows.
      EXPECT_LE(std::abs(*yb - erwartete_zeile(bild.lage.betrag, bild.db, v.db)), 1.0)
          << z.ua_name << " bei 10^" << k;
      EXPECT_LE(std::abs(*yp - erwartete_zeile(bild.lage.phase, bild.phase, v.phase)), 1.0)
          << z.ua_name << " bei 10^" << k;
    }
  }
}

TEST(Bodediagramm, HarmonischeImBereichMitNummern) {
  const Schaltungszustand z = zustand(3);
  struct Fall {
    long double unten;  // in w1
    std::vector<int> sichtbar;
  } const faelle[] = {{0.01L, {1, 2, 3, 4}}, {2.5L, {3, 4}}, {5, {}}};
  for (const Fall& f : faelle) {
    Bodebereich b = bodebereich_start(z);
    // The upper end stays at 100 w1 while the lower one moves: from 2.5 w1 on, harmonics 1 and 2
    // fall out and 3 and 4 remain; from 5 w1 on, none is left.
    ASSERT_TRUE(bereich_setzen(b, produkt_roh(z.w1, f.unten), produkt_roh(z.w1, 100.0L)));
    LeinwandAufzeichnung l;
    // The cursor stands at 50 w1, inside all three ranges and away from the four harmonics.
    const Bodebild bild = bode_zeichnen(l, z, b, {produkt_roh(z.w1, 50.0L), true}, box);
    for (int k = 1; k <= 4; ++k) {
      const bool soll = std::find(f.sichtbar.begin(), f.sichtbar.end(), k) != f.sichtbar.end();
      const int x = bode_x(bild.lage.betrag, b, produkt_roh(static_cast<long double>(k), z.w1));
      EXPECT_EQ(senkrechte_bei(l, x, z.farbe_ue, Stiftstil::psDot), soll) << k;
      EXPECT_EQ(l.text_suchen(std::to_string(k)) != nullptr, soll) << k;
    }
  }
}

TEST(Bodediagramm, CursorUndAblesung) {
  for (const bool hell : {false, true}) {
    const Schaltungszustand z = zustand(5, hell);
    const Bodebereich b = bodebereich_start(z);
    LeinwandAufzeichnung l;
    const Bodekurve referenz{"Bezug", clRed, {1, 0, 0, 1, 0, 0}};  // |H| = 1 at every frequency
    const Bodebild bild = bode_zeichnen(l, z, b, cursor_start(z, b), box, {referenz});
    EXPECT_TRUE(
        senkrechte_bei(l, bode_x(bild.lage.betrag, b, z.w1), z.farbe_ua, Stiftstil::psSolid));
    // The ground in the scheme's window colour, the curve in its colour.
    ASSERT_FALSE(l.befehle.empty());
    // The ground has to be the first command, since a filled rectangle drawn later would cover the
    // diagram.
    EXPECT_EQ(l.befehle.front().art, Befehlsart::Rectangle);
    EXPECT_EQ(l.befehle.front().brush.Color, fensterfarbe(z));
    EXPECT_FALSE(kurvenpunkte(l, z.farbe_fg, bild.lage.betrag).empty());
    EXPECT_FALSE(kurvenpunkte(l, clRed, bild.lage.betrag).empty());
    // w1 = 628.3185307 1/s, f1 = 100 Hz; the reference reads 0 dB and 0°.
    EXPECT_NE(l.text_suchen("Cursor:  ω = 6,2832E+002 1/s,  f = 1,0000E+002 Hz"), nullptr);
    const Zeichenbefehl* name = l.text_suchen("Bezug:");
    ASSERT_NE(name, nullptr);
    // The name is written in the curve's colour, which ties the readout to its curve.
    EXPECT_EQ(name->font.Color, clRed);
    EXPECT_NE(l.text_suchen("Betrag 0,000 dB,  Phase 0,000°"), nullptr);
    // U C at w1 is the start values' G[1] = |H(j w1)|, its phase dPhi[1].
    const long double db = 20.0L * zehnerlog(z.G[1]);
    std::string soll = "Betrag ";
    soll.append(bode_zahl_f3(db))
        .append(" dB,  Phase ")
        .append(bode_zahl_f3(z.dPhi[1]))
        .append("°");
    EXPECT_NE(l.text_suchen(soll), nullptr) << soll;
  }
  // Out of the range or hidden: no cursor line and no readout.
  const Schaltungszustand z = zustand(5);
  const Bodebereich b = bodebereich_start(z);
  // The first cursor is visible but far above the range, the second lies at w1 but is switched
  // off, so each condition is tested by itself.
  for (const Bodecursor c : {Bodecursor{1e9L, true}, Bodecursor{z.w1, false}}) {
    LeinwandAufzeichnung l;
    bode_zeichnen(l, z, b, c, box);
    EXPECT_EQ(l.text_suchen("U C:"), nullptr);
  }
}

TEST(Bodediagramm, BetragNullLaesstEineLueckeOhneFehler) {
  const Schaltungszustand z = zustand(3);
  const Bodebereich b = bodebereich_start(z);
  // The layout is needed before drawing, to learn which frequency column 200 stands for; it must
  // agree with the one bode_zeichnen uses.
  const Bodefeld f = bodelage(box, 2).betrag;
  // A notch whose zero falls exactly on column 200: num0 = w^2 at that column.
  const int spalte = f.links + 200;
  const long double w = bode_omega(f, b, spalte);
  // The numerator is num0 - w^2, and only an exact zero leaves no value. A square rounded
  // differently would leave a tiny remainder and so a very low but finite gain.
  const Bodekurve kerbe{"Kerbe", clRed, {produkt_roh(w, w), 0, 1, 1, 1, 0}};
  LeinwandAufzeichnung l;
  Bodebild bild;
  // The cursor sits on the notch as well, so the readout meets the missing value too.
  ASSERT_NO_THROW(bild = bode_zeichnen(l, z, b, {w, true}, box, {kerbe}));
  const auto punkte = kurvenpunkte(l, clRed, bild.lage.betrag);
  EXPECT_FALSE(zeile_bei(punkte, spalte));
  // Both neighbours must have points, so the gap is exactly one column wide; this also guarantees
  // that the search below finds its point.
  ASSERT_TRUE(zeile_bei(punkte, spalte - 1) && zeile_bei(punkte, spalte + 1));
  // The curve goes on after the gap with a move, not a line across it.
  const auto nach = std::find_if(punkte.begin(), punkte.end(),
                                 [&](const Zeichenbefehl* p) { return p->x1 == spalte + 1; });
  EXPECT_EQ((*nach)->art, Befehlsart::MoveTo);
  EXPECT_NE(l.text_suchen("Betrag 0, kein Wert in dB"), nullptr);

  // U L without L: no value anywhere; the axes fall back, nothing faults.
  Schaltungszustand ohne = zustand(4);
  ohne.L = 0;
  // Changing L leaves the earlier analysis in the state, so it has to run again before drawing.
  uefkt_berechnen(ohne, 4);
  LeinwandAufzeichnung leer;
  ASSERT_NO_THROW(bild = bode_zeichnen(leer, ohne, b, cursor_start(ohne, b), box));
  EXPECT_TRUE(kurvenpunkte(leer, ohne.farbe_fg, bild.lage.betrag).empty());
  EXPECT_EQ(bild.db.unten, -20);
  EXPECT_NE(leer.text_suchen("Betrag 0, kein Wert in dB"), nullptr);
}

TEST(Bodediagramm, AsymptotenMitIhrerSteigung) {
  const Schaltungszustand z = zustand(5);  // U C: 0 and -40 dB per decade
  Bodebereich b = bodebereich_start(z);
  // This recording without asymptotes is the control: it shows that the thin lines counted below
  // come from the switch alone.
  LeinwandAufzeichnung ohne;
  bode_zeichnen(ohne, z, b, cursor_start(z, b), box);
  b.asymptoten = true;
  LeinwandAufzeichnung l;
  const Bodebild bild = bode_zeichnen(l, z, b, cursor_start(z, b), box);
  std::vector<std::pair<const Zeichenbefehl*, const Zeichenbefehl*>> linien;
  // A line command holds only its end, so the start is taken from the command before it; hence the
  // loop begins at 1.
  for (std::size_t i = 1; i < l.befehle.size(); ++i) {
    const Zeichenbefehl& b2 = l.befehle[i];
    if (b2.art == Befehlsart::LineTo && b2.pen.Width == 1 && b2.pen.Color == z.farbe_fg)
      linien.emplace_back(&l.befehle[i - 1], &b2);
  }
  ASSERT_EQ(linien.size(), 2U);
  EXPECT_TRUE(std::none_of(ohne.befehle.begin(), ohne.befehle.end(), [&](const Zeichenbefehl& c) {
    return c.art == Befehlsart::LineTo && c.pen.Width == 1 && c.pen.Color == z.farbe_fg;
  }));
  const Bodefeld& f = bild.lage.betrag;
  const double zeilen_pro_db =
      (f.unten - f.oben) / static_cast<double>(bild.db.oben - bild.db.unten);
  // The start range is taken as four decades wide.
  const double spalten_pro_dekade = (f.rechts - f.links) / 4.0;
  for (const auto& [von, bis] : linien) {
    // The minus sign turns downward rows into falling gain. At 5 rows per dB and 200 columns per
    // decade, a line dropping 100 rows over 100 columns gives -1 / 5 * 200 = -40.
    const double steigung = -(bis->y1 - von->y1) / static_cast<double>(bis->x1 - von->x1) /
                            zeilen_pro_db * spalten_pro_dekade;  // dB per decade
    // The limit of 20 lies halfway between the two expected slopes. The sloping line gets the
    // wider tolerance because its ends are rounded to whole pixels.
    const bool flach = std::abs(steigung) < 20;
    EXPECT_NEAR(steigung, flach ? 0.0 : -40.0, flach ? 0.01 : 1.0);
    for (const Zeichenbefehl* p : {von, bis}) {
      // The falling line has to be cut at the panel's edge, or it would run on into the area
      // below.
      EXPECT_GE(p->y1, f.oben);
      EXPECT_LE(p->y1, f.unten);
    }
  }
}

}  // namespace

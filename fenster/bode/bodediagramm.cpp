/*
 * Draws the Bode diagram in one pass over a canvas and formats the numbers it shows. bode_zeichnen
 * first lays out the box and samples every curve once per column, because the value axes follow
 * from the common span of all samples and everything drawn later needs those axes. Painting then
 * goes from back to front: ground, titles, grids, harmonics, frames, asymptotes, curves, and last
 * the cursor with its readout. The helpers share the canvas, whose pen, font and brush keep their
 * state from one call to the next, so the order of the calls matters.
 */
#include "fenster/bode/bodediagramm.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "analyse/erw_roh.h"
#include "analyse/gleitkomma.h"
#include "analyse/zahltext.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/bode/zehnerlog.h"

namespace {

constexpr int ZEICHENBREITE = 7;  // about one digit of the 13-pixel font, for centring
constexpr int ZEILENHOEHE = 17;

// The number patterns of analyse/zahltext.h in German: comma, U+2212, no padding.
std::string deutsch(const std::string& text) {
  std::string t;
  for (char c : text) {
    if (c == '.') {
      t.push_back(',');
    } else if (c == '-') {
      t.append("\u2212");
    } else if (c != ' ') {
      t.push_back(c);
    }
  }
  return t;
}

int textbreite(const std::string& t) {
  // Characters, not bytes: the continuation bytes of UTF-8 do not count.
  int n = 0;
  // A minus sign U+2212 has three bytes but counts once: "−20" is 3 characters, 21 pixels.
  for (unsigned char c : t) n += (c & 0xC0) != 0x80 ? 1 : 0;
  return n * ZEICHENBREITE;
}

struct Verlauf {
  std::vector<Bodewert> werte;  // one per column
};

// Smallest and largest gain and phase seen so far; the bounds mean nothing until gueltig is set.
struct Spannen {
  bool gueltig = false;
  long double db_min = 0, db_max = 0, ph_min = 0, ph_max = 0;
};

void erfassen(Spannen& s, const Bodewert& w) {
  if (!w.gueltig) return;
  // The first valid value sets all four bounds. Starting from the zeros instead would pull 0 into
  // a span such as -40 to -20 dB.
  if (!s.gueltig) {
    s = {true, w.db, w.db, w.phase, w.phase};
    return;
  }
  s.db_min = std::min(s.db_min, w.db);
  s.db_max = std::max(s.db_max, w.db);
  s.ph_min = std::min(s.ph_min, w.phase);
  s.ph_max = std::max(s.ph_max, w.phase);
}

void rahmen(Leinwand& l, const Bodefeld& f) {
  // Bodefeld counts its last column and row as inside, hence the + 1 on the far corner.
  l.Rectangle(f.links, f.oben, f.rechts + 1, f.unten + 1);
}

// Horizontal grid on every step of the axis, labelled on the left.
void wertraster(Leinwand& l, const Schaltungszustand& z, const Bodefeld& f,
                const Achsenbereich& a) {
  // Rounding keeps the top line when the quotient comes out slightly below a whole number. An axis
  // from -60 to 20 in steps of 20 gives n = 4, so five lines.
  const long double n = std::round(quotient_roh(differenz_roh(a.oben, a.unten), a.schritt));
  for (long double i = 0; i <= n; i = summe_roh(i, 1.0L)) {
    // Formed anew from i, so that rounding errors do not add up from line to line.
    const long double wert = summe_roh(a.unten, produkt_roh(i, a.schritt));
    const int y = bode_y(f, a, wert);
    l.Pen.Color = z.farbe_gitter;
    l.Pen.Style = Stiftstil::psDot;
    l.Linie(f.links, y, f.rechts + 1, y);
    // The cast drops a fraction, so the labels rely on whole-number axis bounds and steps.
    const std::string text = deutsch(ganzzahl(static_cast<int>(wert)));
    l.TextOut(f.links - 6 - textbreite(text), y - 8, text);
  }
}

std::string dekadentext(int k) {
  std::string t = "10^";
  return t.append(deutsch(ganzzahl(k)));
}

// Both panels have the same columns, so one x serves both; two separate strokes leave the gap
// between them free for the phase title.
void senkrecht(Leinwand& l, const Bodelage& lage, int x) {
  l.Linie(x, lage.betrag.oben, x, lage.betrag.unten + 1);
  l.Linie(x, lage.phase.oben, x, lage.phase.unten + 1);
}

void dekadenraster(Leinwand& l, const Schaltungszustand& z, const Bodelage& lage,
                   const Bodebereich& b) {
  const Dekaden d = dekaden(b);
  l.Pen.Color = z.farbe_gitter;
  l.Pen.Style = Stiftstil::psDot;
  for (int k = d.erste; k <= d.letzte; ++k) {
    const int x = bode_x(lage.betrag, b, zehn_hoch(k));
    senkrecht(l, lage, x);
    const std::string text = dekadentext(k);
    // Centred on its line: "10^3" is 28 pixels wide and starts 14 to the left.
    l.TextOut(x - textbreite(text) / 2, lage.dekadentext_y, text);
  }
  const std::string achse = "ω in 1/s";
  l.TextOut(lage.phase.rechts - textbreite(achse), lage.dekadentext_y, achse);
}

void harmonische(Leinwand& l, const Schaltungszustand& z, const Bodelage& lage,
                 const Bodebereich& b) {
  l.Pen.Color = z.farbe_ue;
  l.Pen.Style = Stiftstil::psDot;
  for (int k = 1; k <= 4; ++k) {
    const long double w = produkt_roh(static_cast<long double>(k), z.w1);
    // bode_x does not clamp, so a harmonic outside the range would land beside the panels.
    if (w < b.omega_unten || w > b.omega_oben) continue;
    const int x = bode_x(lage.betrag, b, w);
    senkrecht(l, lage, x);
    l.TextOut(x - 3, lage.betrag.oben - 17, ganzzahl(k));
  }
}

// One asymptote as a straight line across the gain panel, cut to its rows:
// dB is linear in the column, so the line is found from its two ends.
void asymptote(Leinwand& l, const Bodefeld& f, const Bodebereich& b, const Achsenbereich& a,
               const Asymptote& as) {
  if (!as.vorhanden || !std::isfinite(as.db_bei_eins)) return;
  const auto db_bei = [&](long double omega) {
    return summe_roh(as.db_bei_eins, produkt_roh(20.0L * as.steigung, zehnerlog(omega)));
  };
  // The line is d0 + t dd for t from 0 (left edge) to 1 (right edge), and each axis bound narrows
  // t0..t1. With d0 = 10, d1 = -90 and an axis from -60 to 20, the lower bound gives t = 0.7 and
  // becomes t1, the upper gives -0.1 and leaves t0 at 0: the left 70 % is drawn.
  long double t0 = 0, t1 = 1;  // shares of the panel's width
  const long double d0 = db_bei(b.omega_unten), d1 = db_bei(b.omega_oben);
  const long double dd = differenz_roh(d1, d0);
  // Cut to a.unten <= dB <= a.oben.
  for (const long double grenze : {a.unten, a.oben}) {
    const bool oben = grenze == a.oben;
    // A level line never crosses a bound, and dividing by dd would fail: it is either dropped
    // whole or left uncut.
    if (dd == 0) {
      if (oben ? d0 > grenze : d0 < grenze) return;
      continue;
    }
    const long double t = quotient_roh(differenz_roh(grenze, d0), dd);
    const bool steigt = dd > 0;
    // A rising line leaves the axis at the top and a falling one at the bottom, which limits t1;
    // the other bound is where it enters, which limits t0.
    if (steigt == oben) {
      t1 = std::min(t1, t);
    } else {
      t0 = std::max(t0, t);
    }
  }
  // Nothing is left when the line runs wholly above or below the axis within the panel.
  if (!(t0 < t1)) return;
  const long double breite = f.rechts - f.links;
  const auto punkt_x = [&](long double t) {
    return f.links + pixel_runden(produkt_roh(t, breite));
  };
  const auto punkt_y = [&](long double t) {
    return bode_y(f, a, summe_roh(d0, produkt_roh(t, dd)));
  };
  l.Linie(punkt_x(t0), punkt_y(t0), punkt_x(t1), punkt_y(t1));
}

// A curve through one point per column; a column without a value breaks it.
template <typename Wert>
void kurve(Leinwand& l, const Bodefeld& f, const Achsenbereich& a, const Verlauf& v, Wert wert) {
  // True while the canvas position is the previous column's point. After a gap the next valid
  // column only moves there, so a single valid column between two gaps leaves no stroke.
  bool im_zug = false;
  for (std::size_t i = 0; i < v.werte.size(); ++i) {
    const Bodewert& w = v.werte[i];
    if (!w.gueltig) {
      im_zug = false;
      continue;
    }
    // Sample i belongs to column links + i, the same mapping bode_zeichnen uses to fill omega.
    const int x = f.links + static_cast<int>(i);
    const int y = bode_y(f, a, wert(w));
    if (im_zug) {
      l.LineTo(x, y);
    } else {
      l.MoveTo(x, y);
      im_zug = true;
    }
  }
}

void ablesen(Leinwand& l, const Schaltungszustand& z, const Bodelage& lage, const Bodecursor& c,
             const std::vector<Bodekurve>& kurven) {
  const int x = lage.betrag.links;
  int y = lage.ablese_y;
  l.Font.Color = z.farbe_text;
  std::string kopf = "Cursor:  ω = ";
  kopf.append(bode_zahl_e(c.omega)).append(" 1/s,  f = ");
  kopf.append(bode_zahl_e(quotient_roh(c.omega, ZWEI_PI))).append(" Hz");
  l.TextOut(x, y, kopf);
  for (const Bodekurve& k : kurven) {
    y += ZEILENHOEHE;
    // Computed at the cursor's own omega, not taken from the column samples, so a key step smaller
    // than one column still changes the numbers.
    const Bodewert w = bodewert(k.h, c.omega);
    l.Font.Color = k.farbe;
    std::string name = k.name;
    l.TextOut(x, y, name.append(":"));
    l.Font.Color = z.farbe_text;
    std::string text;
    if (w.gueltig) {
      text = "Betrag ";
      text.append(bode_zahl_f3(w.db))
          .append(" dB,  Phase ")
          .append(bode_zahl_f3(w.phase))
          .append("°");
    } else {
      text = "Betrag 0, kein Wert in dB";
    }
    l.TextOut(x + 60, y, text);
  }
}

}  // namespace

std::string bode_zahl_e(long double v) {
  return deutsch(zahl_e5(v));
}

std::string bode_zahl_f3(long double v) {
  return deutsch(zahl_f7_3(v));
}

Bodebild bode_zeichnen(Leinwand& l, const Schaltungszustand& z, const Bodebereich& b,
                       const Bodecursor& cursor, const Bodebox& box,
                       const std::vector<Bodekurve>& weitere) {
  // z's own output is always curve 0: it heads the readout, and further curves are painted over
  // it.
  std::vector<Bodekurve> kurven{{z.ua_name, z.farbe_fg, uebertragung_aus(z)}};
  kurven.insert(kurven.end(), weitere.begin(), weitere.end());
  Bodebild bild;
  // The number of curves sets the height of the readout and so what remains for the panels.
  bild.lage = bodelage(box, kurven.size());
  const Bodelage& lage = bild.lage;

  // The angular frequency of every column, then every curve's values there.
  const int spalten = std::max(0, lage.betrag.rechts - lage.betrag.links + 1);
  std::vector<long double> omega(static_cast<std::size_t>(spalten));
  for (int i = 0; i < spalten; ++i)
    omega[static_cast<std::size_t>(i)] = bode_omega(lage.betrag, b, lage.betrag.links + i);
  std::vector<Verlauf> verlaeufe(kurven.size());
  // One span for all curves, so that they share the axes; with no valid sample gueltig stays false
  // and the axis functions are told so.
  Spannen s;
  for (std::size_t k = 0; k < kurven.size(); ++k) {
    verlaeufe[k].werte.reserve(omega.size());
    for (const long double w : omega) {
      verlaeufe[k].werte.push_back(bodewert(kurven[k].h, w));
      erfassen(s, verlaeufe[k].werte.back());
    }
  }
  bild.db = db_achse(s.gueltig, s.db_min, s.db_max);
  bild.phase = phasen_achse(s.gueltig, s.ph_min, s.ph_max);

  // Ground, titles and frames.
  const Farbe grund = fensterfarbe(z);
  l.arial13();
  l.Font.Color = z.farbe_text;
  l.Brush = {grund, Pinselstil::bsSolid};
  l.Pen = {grund, 1, Stiftstil::psSolid};
  l.Rectangle(box.links, box.oben, box.links + box.breite, box.oben + box.hoehe);
  // The frames are rectangles drawn after the grids; a solid brush would paint over the grids.
  l.Brush.Style = Pinselstil::bsClear;
  std::string titel = "Betrag |";
  titel.append(z.ua_name).append("(jω) / UE(jω)| in dB");
  l.TextOut(lage.betrag.links, box.oben + 3, titel);
  l.TextOut(lage.phase.links, lage.betrag.unten + 6, "Phase in °");

  wertraster(l, z, lage.betrag, bild.db);
  wertraster(l, z, lage.phase, bild.phase);
  dekadenraster(l, z, lage, b);
  harmonische(l, z, lage, b);
  l.Pen = {z.farbe_text, 1, Stiftstil::psSolid};
  rahmen(l, lage.betrag);
  rahmen(l, lage.phase);

  for (std::size_t k = 0; k < kurven.size(); ++k) {
    // Asymptotes come before their own curve, so the 2-pixel curve stays visible where they
    // coincide.
    if (b.asymptoten) {
      l.Pen = {kurven[k].farbe, 1, Stiftstil::psSolid};
      const Asymptoten as = asymptoten(kurven[k].h);
      asymptote(l, lage.betrag, b, bild.db, as.tief);
      asymptote(l, lage.betrag, b, bild.db, as.hoch);
    }
    l.Pen = {kurven[k].farbe, 2, Stiftstil::psSolid};
    kurve(l, lage.betrag, bild.db, verlaeufe[k], [](const Bodewert& w) { return w.db; });
    kurve(l, lage.phase, bild.phase, verlaeufe[k], [](const Bodewert& w) { return w.phase; });
  }

  // A cursor outside the range loses its readout as well as its line.
  if (cursor.sichtbar && cursor.omega >= b.omega_unten && cursor.omega <= b.omega_oben) {
    l.Pen = {z.farbe_ua, 1, Stiftstil::psSolid};
    senkrecht(l, lage, bode_x(lage.betrag, b, cursor.omega));
    ablesen(l, z, lage, cursor, kurven);
  }
  l.Pen = {z.farbe_text, 1, Stiftstil::psSolid};
  l.Font.Color = z.farbe_text;
  return bild;
}

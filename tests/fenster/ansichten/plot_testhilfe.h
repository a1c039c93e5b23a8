#pragma once

// Shared set-up of the plot tests: a circuit state with the start values and a
// palette of five distinct colours, a recording canvas in the state that the
// redraw cycle and the input view hand on, and a text form of recorded calls
// so that whole sequences compare as readable lists.

#include <string>
#include <vector>

#include "analyse/zustand.h"
#include "fenster/ansichten/anzeigefelder.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "testhilfe.h"

namespace plot_test {

// Field texts and colours for views that are drawn only for their picture.
class OhneFelder : public Anzeigefelder {
 public:
  void feld_text(Feld, const std::string&) override {}
  void feld_farbe(Feld, Farbe) override {}
  void label_text(Wertlabel, const std::string&) override {}
  Farbe inaktiv_farbe() const override { return clBtnFace; }
};

// The start values with the palette of five distinct colours.
inline Schaltungszustand startzustand_mit_palette() {
  Schaltungszustand z = ::startzustand();
  z.farbe_ue = clYellow;
  z.farbe_ua = clLime;
  z.farbe_fg = clAqua;
  z.farbe_text = clWhite;
  z.farbe_gitter = clGray;
  return z;
}

// The canvas as the input view leaves it: clear brush, pen width 2 solid in
// the text colour, Arial 13 px fixed pitch in the text colour.
inline void wie_nach_eingabeansicht(LeinwandAufzeichnung& l, const Schaltungszustand& z) {
  l.Brush.Style = Pinselstil::bsClear;
  l.Brush.Color = z.farbe_text;
  l.Pen = Stift{z.farbe_text, 2, Stiftstil::psSolid};
  l.arial13();
  l.Font.Color = z.farbe_text;
}

// Colours by their role in the palette of z, so that a recorded sequence reads
// the same in both schemes.
inline std::string farbname(Farbe f, const Schaltungszustand& z) {
  if (f == z.farbe_ue) return "ue";
  if (f == z.farbe_ua) return "ua";
  if (f == z.farbe_fg) return "fg";
  if (f == z.farbe_text) return "text";
  if (f == z.farbe_gitter) return "gitter";
  return std::to_string(f.r) + "," + std::to_string(f.g) + "," + std::to_string(f.b);
}

// One recorded call as a line of text, its colours named by `name`:
//   "M x,y"                         a move (the pen plays no part)
//   "L x,y colour/width/style"      a line from the current position
//   "R x1,y1,x2,y2 pen brush"       a rectangle; brush "klar" or "voll colour"
//   "E x1,y1,x2,y2 pen brush"       an ellipse
//   "T x,y text | font colour"      a text
//   "F colour"                      the refresh in the window colour
template <typename Namen>
std::string beschreibung(const Zeichenbefehl& b, Namen name) {
  const std::string stift = name(b.pen.Color) + "/" + std::to_string(b.pen.Width) + "/" +
                            (b.pen.Style == Stiftstil::psDot ? "dot" : "solid");
  const std::string pinsel =
      b.brush.Style == Pinselstil::bsClear ? "klar" : "voll " + name(b.brush.Color);
  const std::string punkt = std::to_string(b.x1) + "," + std::to_string(b.y1);
  const std::string kasten = punkt + "," + std::to_string(b.x2) + "," + std::to_string(b.y2);
  switch (b.art) {
    case Befehlsart::MoveTo:
      return "M " + punkt;
    case Befehlsart::LineTo:
      return "L " + punkt + " " + stift;
    case Befehlsart::Rectangle:
      return "R " + kasten + " " + stift + " " + pinsel;
    case Befehlsart::Ellipse:
      return "E " + kasten + " " + stift + " " + pinsel;
    case Befehlsart::TextOut:
      return "T " + punkt + " " + b.text + " | " + name(b.font.Color);
    case Befehlsart::Refresh:
      return "F " + name(b.farbe);
  }
  return "?";
}

inline std::string beschreibung(const Zeichenbefehl& b, const Schaltungszustand& z) {
  return beschreibung(b, [&z](Farbe f) { return farbname(f, z); });
}

inline std::vector<std::string> beschreibungen(const std::vector<Zeichenbefehl>& befehle,
                                               std::size_t von, std::size_t bis,
                                               const Schaltungszustand& z) {
  std::vector<std::string> t;
  for (std::size_t i = von; i < bis && i < befehle.size(); ++i)
    t.push_back(beschreibung(befehle[i], z));
  return t;
}

// The end points "x,y" of the lines to samples 0, n, 2n, ... of a curve
// drawn as a move at befehle[bewegung] and then one line per sample.
inline std::vector<std::string> kurvenpunkte(const std::vector<Zeichenbefehl>& befehle,
                                             std::size_t bewegung, std::size_t anzahl,
                                             std::size_t n) {
  std::vector<std::string> t;
  for (std::size_t i = 0; i < anzahl && bewegung + 1 + i < befehle.size(); i += n) {
    const Zeichenbefehl& b = befehle[bewegung + 1 + i];
    t.push_back(std::to_string(b.x1) + "," + std::to_string(b.y1));
  }
  return t;
}

}  // namespace plot_test

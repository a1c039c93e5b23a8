#pragma once

// Shared set-up of the plot tests: a circuit state with the start values and a
// palette of five distinct colours, a recording canvas in the state that the
// redraw cycle and the input view hand on, and a text form of recorded calls
// so that whole sequences compare as readable lists.

#include <cmath>
#include <string>
#include <vector>

#include "analyse/erw_roh.h"
#include "analyse/zustand.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"

namespace plot_test {

inline Schaltungszustand startzustand() {
  Schaltungszustand z;
  startwerte_setzen(z);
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

inline std::string farbname(Farbe f, const Schaltungszustand& z) {
  if (f == z.farbe_ue) return "ue";
  if (f == z.farbe_ua) return "ua";
  if (f == z.farbe_fg) return "fg";
  if (f == z.farbe_text) return "text";
  if (f == z.farbe_gitter) return "gitter";
  return std::to_string(f.r) + "," + std::to_string(f.g) + "," + std::to_string(f.b);
}

// "M x,y" for a move (the pen plays no part), "L x,y colour/width/style" for a
// line, "R x1,y1,x2,y2 colour/width" for a frame, "T x,y text" for a text.
inline std::string beschreibung(const Zeichenbefehl& b, const Schaltungszustand& z) {
  const std::string stift = farbname(b.pen.Color, z) + "/" + std::to_string(b.pen.Width) + "/" +
                            (b.pen.Style == Stiftstil::psDot ? "dot" : "solid");
  const std::string punkt = std::to_string(b.x1) + "," + std::to_string(b.y1);
  switch (b.art) {
    case Befehlsart::MoveTo:
      return "M " + punkt;
    case Befehlsart::LineTo:
      return "L " + punkt + " " + stift;
    case Befehlsart::Rectangle:
      return "R " + punkt + "," + std::to_string(b.x2) + "," + std::to_string(b.y2) + " " + stift;
    case Befehlsart::Ellipse:
      return "E " + punkt + "," + std::to_string(b.x2) + "," + std::to_string(b.y2) + " " + stift;
    case Befehlsart::TextOut:
      return "T " + punkt + " " + b.text;
    case Befehlsart::Refresh:
      return "F " + farbname(b.farbe, z);
  }
  return "?";
}

inline std::vector<std::string> beschreibungen(const std::vector<Zeichenbefehl>& befehle,
                                               std::size_t von, std::size_t bis,
                                               const Schaltungszustand& z) {
  std::vector<std::string> t;
  for (std::size_t i = von; i < bis && i < befehle.size(); ++i)
    t.push_back(beschreibung(befehle[i], z));
  return t;
}

// Rounding to the nearest integer with halves to even, through the C
// library's default rounding mode rather than the program's pixel_runden.
inline long long runden_gerade(long double v) {
  return static_cast<long long>(std::nearbyint(v));
}

}  // namespace plot_test

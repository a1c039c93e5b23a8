#include "fenster/ansichten/schaltbild.h"

namespace {

// One step of the drawing: a primitive with its coordinates, or a change of
// the drawing state. For `hervorhebung`, a is the element number of the arrow
// that follows (1 = R1, 2 = R2, 3 = R3, 4 = L, 5 = C); for `stiftbreite`, a is
// the width.
enum class Schrittart {
  stift_text,     // pen colour farbe_text, pen width 2 (font colour untouched)
  eingangsfarbe,  // pen width 1; pen and font colour farbe_ue
  normalfarbe,    // pen and font colour farbe_text, pen width 2
  hervorhebung,   // pen width 1; pen and font colour farbe_ua if element a is chosen
  pinsel_voll,    // brush colour farbe_text, brush style solid
  pinsel_klar,    // brush style clear
  stiftbreite,    // pen width a
  linie,          // (a, b) to (c, d)
  rechteck,       // (a, b, c, d)
  ellipse,        // (a, b, c, d)
  text,           // text at (a, b)
};

struct Zeichenschritt {
  Schrittart art;
  int a = 0, b = 0, c = 0, d = 0;
  const char* text = "";
};

using S = Schrittart;

// The network from the source on the left to R3 on the right: R1 and L in
// series on the top line, R3 and the branch of R2 and C from the node to the
// return line. Each voltage arrow is a shaft of 30 and two head strokes of
// 6 back and 6 aside; the arrow of the chosen output takes farbe_ua.
constexpr Zeichenschritt schritte[] = {
    {S::stift_text},
    {S::linie, 275, 510, 275, 700},    // source wire
    {S::ellipse, 260, 590, 291, 621},  // source circle, the wire shows through
    {S::eingangsfarbe},
    {S::linie, 297, 590, 297, 620},
    {S::linie, 297, 620, 291, 614},
    {S::linie, 297, 620, 303, 614},
    {S::text, 305, 600, 0, 0, "U E"},
    {S::normalfarbe},
    {S::linie, 274, 510, 295, 510},
    {S::rechteck, 295, 502, 326, 519},  // R1
    {S::text, 303, 485, 0, 0, "R1"},
    {S::hervorhebung, 1},
    {S::linie, 295, 530, 325, 530},
    {S::linie, 325, 530, 319, 524},
    {S::linie, 325, 530, 319, 536},
    {S::text, 295, 540, 0, 0, "U R1"},
    {S::normalfarbe},
    {S::linie, 324, 510, 345, 510},
    {S::pinsel_voll},
    {S::rechteck, 345, 502, 376, 519},  // L, the only filled body
    {S::pinsel_klar},
    {S::text, 357, 485, 0, 0, "L"},
    {S::hervorhebung, 4},
    {S::linie, 345, 530, 375, 530},
    {S::linie, 375, 530, 369, 524},
    {S::linie, 375, 530, 369, 536},
    {S::text, 353, 540, 0, 0, "U L"},
    {S::normalfarbe},
    {S::linie, 374, 510, 475, 510},
    {S::rechteck, 467, 590, 484, 621},  // R3
    {S::linie, 475, 510, 475, 590},
    {S::linie, 475, 700, 475, 620},
    {S::text, 445, 600, 0, 0, "R3"},
    {S::hervorhebung, 3},
    {S::linie, 495, 590, 495, 620},
    {S::linie, 495, 620, 489, 614},
    {S::linie, 495, 620, 501, 614},
    {S::text, 505, 600, 0, 0, "U R3"},
    {S::normalfarbe},
    {S::linie, 415, 510, 415, 555},
    {S::rechteck, 407, 555, 424, 586},  // R2
    {S::linie, 415, 585, 415, 660},
    {S::text, 428, 565, 0, 0, "R2"},
    {S::hervorhebung, 2},
    {S::linie, 391, 555, 391, 585},
    {S::linie, 391, 585, 385, 579},
    {S::linie, 391, 585, 397, 579},
    {S::text, 357, 564, 0, 0, "U R2"},
    {S::normalfarbe},
    {S::stiftbreite, 4},
    {S::linie, 399, 660, 431, 660},  // capacitor plates
    {S::linie, 399, 666, 431, 666},
    {S::stiftbreite, 2},
    {S::linie, 415, 666, 415, 700},
    {S::text, 423, 673, 0, 0, "C"},
    {S::hervorhebung, 5},
    {S::linie, 391, 650, 391, 680},
    {S::linie, 391, 680, 385, 674},
    {S::linie, 391, 680, 397, 674},
    {S::text, 362, 660, 0, 0, "U C"},
    {S::normalfarbe},
    {S::ellipse, 413, 508, 417, 512},  // junction dots
    {S::ellipse, 413, 698, 417, 702},
    {S::linie, 274, 700, 475, 700},  // return line
    {S::stiftbreite, 1},
};

void schritt_ausfuehren(Leinwand& l, const Schaltungszustand& z, const Zeichenschritt& s) {
  switch (s.art) {
    case S::stift_text:
      l.Pen.Color = z.farbe_text;
      l.Pen.Width = 2;
      break;
    case S::eingangsfarbe:
      l.Pen.Width = 1;
      l.Pen.Color = z.farbe_ue;
      l.Font.Color = z.farbe_ue;
      break;
    case S::normalfarbe:
      l.Pen.Color = z.farbe_text;
      l.Font.Color = z.farbe_text;
      l.Pen.Width = 2;
      break;
    case S::hervorhebung:
      l.Pen.Width = 1;
      if (z.ua_wahl == s.a) {
        l.Pen.Color = z.farbe_ua;
        l.Font.Color = z.farbe_ua;
      }
      break;
    case S::pinsel_voll:
      l.Brush.Color = z.farbe_text;
      l.Brush.Style = Pinselstil::bsSolid;
      break;
    case S::pinsel_klar:
      l.Brush.Style = Pinselstil::bsClear;
      break;
    case S::stiftbreite:
      l.Pen.Width = s.a;
      break;
    case S::linie:
      l.Linie(s.a, s.b, s.c, s.d);
      break;
    case S::rechteck:
      l.Rectangle(s.a, s.b, s.c, s.d);
      break;
    case S::ellipse:
      l.Ellipse(s.a, s.b, s.c, s.d);
      break;
    case S::text:
      l.TextOut(s.a, s.b, s.text);
      break;
  }
}

}  // namespace

void schaltbild_zeichnen(Leinwand& leinwand, const Schaltungszustand& z) {
  for (const Zeichenschritt& s : schritte) schritt_ausfuehren(leinwand, z, s);
}

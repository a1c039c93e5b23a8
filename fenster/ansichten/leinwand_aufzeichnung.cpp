/*
 * Every drawing call is appended to befehle as one record, with its arguments and a copy of the
 * pen, brush and font at that moment. Setting changes therefore need no records of their own, and
 * one that no call follows leaves no trace. The replay walks such a list in order and repeats the
 * calls on another canvas.
 */
#include "fenster/ansichten/leinwand_aufzeichnung.h"

Zeichenbefehl LeinwandAufzeichnung::befehl(Befehlsart art, int x1, int y1, int x2, int y2) const {
  Zeichenbefehl b;
  b.art = art;
  b.x1 = x1;
  b.y1 = y1;
  b.x2 = x2;
  b.y2 = y2;
  b.pen = Pen;
  b.brush = Brush;
  b.font = Font;
  return b;
}

void LeinwandAufzeichnung::MoveTo(int x, int y) {
  befehle.push_back(befehl(Befehlsart::MoveTo, x, y));
}
void LeinwandAufzeichnung::LineTo(int x, int y) {
  befehle.push_back(befehl(Befehlsart::LineTo, x, y));
}
void LeinwandAufzeichnung::Rectangle(int x1, int y1, int x2, int y2) {
  befehle.push_back(befehl(Befehlsart::Rectangle, x1, y1, x2, y2));
}
void LeinwandAufzeichnung::Ellipse(int x1, int y1, int x2, int y2) {
  befehle.push_back(befehl(Befehlsart::Ellipse, x1, y1, x2, y2));
}
void LeinwandAufzeichnung::TextOut(int x, int y, const std::string& text) {
  Zeichenbefehl b = befehl(Befehlsart::TextOut, x, y);
  b.text = text;
  befehle.push_back(b);
}

void LeinwandAufzeichnung::Refresh(Farbe fensterfarbe) {
  Zeichenbefehl b = befehl(Befehlsart::Refresh, 0, 0);
  b.farbe = fensterfarbe;
  befehle.push_back(b);
}

std::vector<std::string> LeinwandAufzeichnung::texte() const {
  std::vector<std::string> t;
  for (const auto& b : befehle)
    if (b.art == Befehlsart::TextOut) t.push_back(b.text);
  return t;
}

// The pointer refers into befehle, so the next recorded call may invalidate it.
const Zeichenbefehl* LeinwandAufzeichnung::text_suchen(const std::string& text) const {
  for (const auto& b : befehle)
    if (b.art == Befehlsart::TextOut && b.text == text) return &b;
  return nullptr;
}

void wiedergeben(const std::vector<Zeichenbefehl>& befehle, Leinwand& l) {
  for (const Zeichenbefehl& b : befehle) {
    // Settings go in before the call because the canvas reads them while drawing; afterwards l
    // keeps those of the last record. l must not be the recorder that owns befehle, since its
    // push_back would break this loop.
    l.Pen = b.pen;
    l.Brush = b.brush;
    l.Font = b.font;
    switch (b.art) {
      case Befehlsart::MoveTo:
        l.MoveTo(b.x1, b.y1);
        break;
      case Befehlsart::LineTo:
        l.LineTo(b.x1, b.y1);
        break;
      case Befehlsart::Rectangle:
        l.Rectangle(b.x1, b.y1, b.x2, b.y2);
        break;
      case Befehlsart::Ellipse:
        l.Ellipse(b.x1, b.y1, b.x2, b.y2);
        break;
      case Befehlsart::TextOut:
        l.TextOut(b.x1, b.y1, b.text);
        break;
      case Befehlsart::Refresh:
        l.Refresh(b.farbe);
        break;
    }
  }
}

/*
 * Records each drawing call through the base class, then hands the current settings and the same
 * call to the target canvas. Refresh empties the record and restarts the section marks;
 * abschnitt_beenden moves those marks on after a handler's drawing, and bildtext reads the
 * recorded texts back.
 */
#include "fenster/ansichten/bildmitschrift.h"

#include <algorithm>
#include <cstdlib>

// Callers change pen, brush and font by plain assignment, which forwards nothing, so they are
// copied before every forwarded call.
void Bildmitschrift::einstellungen_uebertragen() {
  ziel_->Pen = Pen;
  ziel_->Brush = Brush;
  ziel_->Font = Font;
}

void Bildmitschrift::lage_merken(int x, int y) {
  lage_bekannt_ = true;
  lage_x_ = x;
  lage_y_ = y;
  einstellungen_uebertragen();
}

void Bildmitschrift::MoveTo(int x, int y) {
  LeinwandAufzeichnung::MoveTo(x, y);
  lage_merken(x, y);
  ziel_->MoveTo(x, y);
}

void Bildmitschrift::LineTo(int x, int y) {
  LeinwandAufzeichnung::LineTo(x, y);
  lage_merken(x, y);
  ziel_->LineTo(x, y);
}

void Bildmitschrift::Rectangle(int x1, int y1, int x2, int y2) {
  LeinwandAufzeichnung::Rectangle(x1, y1, x2, y2);
  einstellungen_uebertragen();
  ziel_->Rectangle(x1, y1, x2, y2);
}

void Bildmitschrift::Ellipse(int x1, int y1, int x2, int y2) {
  LeinwandAufzeichnung::Ellipse(x1, y1, x2, y2);
  einstellungen_uebertragen();
  ziel_->Ellipse(x1, y1, x2, y2);
}

void Bildmitschrift::TextOut(int x, int y, const std::string& text) {
  LeinwandAufzeichnung::TextOut(x, y, text);
  lage_bekannt_ = false;
  einstellungen_uebertragen();
  ziel_->TextOut(x, y, text);
}

void Bildmitschrift::Refresh(Farbe fensterfarbe) {
  befehle.clear();
  abschnitt_anfang_ = voriger_abschnitt_ = 0;
  // Goes into the record only, since the target already stands at this position.
  if (lage_bekannt_) LeinwandAufzeichnung::MoveTo(lage_x_, lage_y_);
  LeinwandAufzeichnung::Refresh(fensterfarbe);
  einstellungen_uebertragen();
  ziel_->Refresh(fensterfarbe);
}

void Bildmitschrift::abschnitt_beenden() {
  const std::size_t ende = befehle.size();
  const std::size_t laenge = ende - abschnitt_anfang_;
  // Equal length comes first, as it keeps the comparison inside the previous section: with marks
  // 10 and 15 and end 20, calls 15 to 19 are compared with 10 to 14.
  const bool wiederholt =
      laenge > 0 && abschnitt_anfang_ - voriger_abschnitt_ == laenge &&
      std::equal(befehle.begin() + static_cast<std::ptrdiff_t>(abschnitt_anfang_), befehle.end(),
                 befehle.begin() + static_cast<std::ptrdiff_t>(voriger_abschnitt_));
  if (wiederholt) {
    // The marks stay put, so a third equal drawing is dropped too.
    befehle.resize(abschnitt_anfang_);
    return;
  }
  if (laenge > 0) {
    voriger_abschnitt_ = abschnitt_anfang_;
    abschnitt_anfang_ = ende;
  }
}

std::string Bildmitschrift::bildtext() const {
  std::string text;
  const Zeichenbefehl* vorher = nullptr;
  for (const Zeichenbefehl& b : befehle) {
    if (b.art != Befehlsart::TextOut) continue;
    // Texts at (258, 30) and (300, 30) share a line; the next row at y 48 starts a new one.
    const bool gleiche_zeile =
        vorher != nullptr && std::abs(b.y1 - vorher->y1) <= 4 && b.x1 > vorher->x1;
    if (vorher != nullptr) text += gleiche_zeile ? " " : "\n";
    text += b.text;
    vorher = &b;
  }
  return text;
}

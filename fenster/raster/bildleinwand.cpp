/*
 * Sends each drawing call through zeichnen() to the recorder, which draws on the raster and keeps
 * the calls, so that skala_setzen can replay them on a fresh raster. Both paths raise stand_.
 */
#include "fenster/raster/bildleinwand.h"

#include "fenster/raster/massstab.h"

Bildleinwand::Bildleinwand(int breite, int hoehe, double skala)
    : form_breite_(breite),
      form_hoehe_(hoehe),
      raster_(std::make_unique<Rasterleinwand>(breite, hoehe, skala)),
      mitschrift_(*raster_) {}

bool Bildleinwand::skala_setzen(double skala) {
  // Limited before the comparison, so a request beyond the range does nothing once the limit is
  // reached.
  skala = Massstab(skala).skala();
  if (skala == this->skala()) return false;
  auto neu = std::make_unique<Rasterleinwand>(form_breite_, form_hoehe_, skala);
  wiedergeben(mitschrift_.befehle, *neu);
  // The recorder must leave the old raster before the next line frees it.
  mitschrift_.ziel_setzen(*neu);
  raster_ = std::move(neu);
  ++stand_;
  return true;
}

Bildmitschrift& Bildleinwand::zeichnen() {
  mitschrift_.Pen = Pen;
  mitschrift_.Brush = Brush;
  mitschrift_.Font = Font;
  ++stand_;
  return mitschrift_;
}

void Bildleinwand::MoveTo(int x, int y) {
  zeichnen().MoveTo(x, y);
}

void Bildleinwand::LineTo(int x, int y) {
  zeichnen().LineTo(x, y);
}

void Bildleinwand::Rectangle(int x1, int y1, int x2, int y2) {
  zeichnen().Rectangle(x1, y1, x2, y2);
}

void Bildleinwand::Ellipse(int x1, int y1, int x2, int y2) {
  zeichnen().Ellipse(x1, y1, x2, y2);
}

void Bildleinwand::TextOut(int x, int y, const std::string& text) {
  zeichnen().TextOut(x, y, text);
}

void Bildleinwand::Refresh(Farbe fensterfarbe) {
  zeichnen().Refresh(fensterfarbe);
}

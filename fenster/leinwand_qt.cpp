/*
 * Draws into a raster canvas in logical pixels and shows its buffer to Qt as a QImage. Drawing
 * goes through zeichnen(), which hands over the current pen, brush and font and marks the enlarged
 * copy as stale. bild() renews that copy only when it is asked for.
 */
#include "fenster/leinwand_qt.h"

#include <algorithm>

#include "fenster/raster/skalierung.h"

namespace {

// The buffer as an image without a copy: its bytes are red, green, blue, 255.
QImage einwickeln(const Pixelpuffer& puffer) {
  // The image does not own the bytes, so the buffer must outlive it.
  return QImage(puffer.bytes(), puffer.breite(), puffer.hoehe(), puffer.breite() * 4,
                QImage::Format_RGBX8888);
}

}  // namespace

LeinwandQt::LeinwandQt(int breite, int hoehe, qreal pixelverhaeltnis) : raster_(breite, hoehe) {
  pixelverhaeltnis_setzen(pixelverhaeltnis);
}

const QImage& LeinwandQt::bild() const {
  if (pixelverhaeltnis_ == 1.0) {
    // One wrapper is enough at ratio 1: it shares the raster's bytes, so later drawing shows in
    // it.
    if (bild_.isNull()) bild_ = einwickeln(raster_.puffer());
    return bild_;
  }
  if (veraltet_ || !vergroessert_) {
    vergroessert_ = vergroessern(raster_.puffer(), pixelverhaeltnis_);
    bild_ = einwickeln(*vergroessert_);
    bild_.setDevicePixelRatio(pixelverhaeltnis_);
    veraltet_ = false;
  }
  return bild_;
}

void LeinwandQt::pixelverhaeltnis_setzen(qreal pixelverhaeltnis) {
  pixelverhaeltnis = std::max<qreal>(1.0, pixelverhaeltnis);
  if (pixelverhaeltnis == pixelverhaeltnis_) return;
  pixelverhaeltnis_ = pixelverhaeltnis;
  // The image goes first, since it may point into the enlarged buffer released next.
  bild_ = QImage();
  vergroessert_.reset();
  veraltet_ = true;
}

Rasterleinwand& LeinwandQt::zeichnen() {
  raster_.Pen = Pen;
  raster_.Brush = Brush;
  raster_.Font = Font;
  veraltet_ = true;
  return raster_;
}

void LeinwandQt::MoveTo(int x, int y) {
  raster_.MoveTo(x, y);
}

void LeinwandQt::LineTo(int x, int y) {
  zeichnen().LineTo(x, y);
}

void LeinwandQt::Rectangle(int x1, int y1, int x2, int y2) {
  zeichnen().Rectangle(x1, y1, x2, y2);
}

void LeinwandQt::Ellipse(int x1, int y1, int x2, int y2) {
  zeichnen().Ellipse(x1, y1, x2, y2);
}

void LeinwandQt::TextOut(int x, int y, const std::string& text) {
  zeichnen().TextOut(x, y, text);
}

void LeinwandQt::Refresh(Farbe fensterfarbe) {
  zeichnen().Refresh(fensterfarbe);
}

#include "fenster/qt/leinwand_qt.h"

#include <algorithm>

#include "fenster/raster/skalierung.h"

LeinwandQt::LeinwandQt(int breite, int hoehe, qreal pixelverhaeltnis) : raster_(breite, hoehe) {
  pixelverhaeltnis_setzen(pixelverhaeltnis);
}

const QImage& LeinwandQt::bild() const {
  if (pixelverhaeltnis_ != 1.0) return fensterbild();
  if (puffer_bild_.isNull()) {
    const Pixelpuffer& p = raster_.puffer();
    // The buffer's bytes are red, green, blue, 255: RGBX8888 as it is.
    puffer_bild_ =
        QImage(p.bytes(), p.breite(), p.hoehe(), p.breite() * 4, QImage::Format_RGBX8888);
  }
  return puffer_bild_;
}

const QImage& LeinwandQt::fensterbild() const {
  if (!veraltet_) return fenster_bild_;
  const Bildgroesse groesse = vergroesserte_groesse(raster_.puffer(), pixelverhaeltnis_);
  if (fenster_bild_.width() != groesse.breite || fenster_bild_.height() != groesse.hoehe) {
    // The image wraps memory of the canvas's own, taken in huge pages where
    // the system has them (see grosse_seiten.h). RGB32 rows are padded to
    // whole words only, which 32-bit pixels already are.
    fenster_bild_ = QImage();
    fenster_speicher_.assign(
        static_cast<std::size_t>(groesse.breite) * static_cast<std::size_t>(groesse.hoehe), 0);
    fenster_bild_ = QImage(reinterpret_cast<uchar*>(fenster_speicher_.data()), groesse.breite,
                           groesse.hoehe, groesse.breite * 4, QImage::Format_RGB32);
    fenster_bild_.setDevicePixelRatio(pixelverhaeltnis_);
  }
  fuer_fenster_umsetzen(raster_.puffer(), pixelverhaeltnis_, fenster_speicher_.data());
  veraltet_ = false;
  return fenster_bild_;
}

void LeinwandQt::pixelverhaeltnis_setzen(qreal pixelverhaeltnis) {
  pixelverhaeltnis = std::max<qreal>(1.0, pixelverhaeltnis);
  if (pixelverhaeltnis == pixelverhaeltnis_) return;
  pixelverhaeltnis_ = pixelverhaeltnis;
  fenster_bild_ = QImage();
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

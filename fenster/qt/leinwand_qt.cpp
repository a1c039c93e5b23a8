#include "fenster/qt/leinwand_qt.h"

#include "fenster/raster/fensterformat.h"

LeinwandQt::LeinwandQt(int breite, int hoehe, double formskala, qreal pixelverhaeltnis)
    : form_breite_(breite),
      form_hoehe_(hoehe),
      formskala_(formskala),
      pixelverhaeltnis_(pixelverhaeltnis),
      raster_(std::make_unique<Rasterleinwand>(breite, hoehe, formskala * pixelverhaeltnis)),
      mitschrift_(*raster_) {}

const QImage& LeinwandQt::bild() const {
  if (puffer_bild_.isNull()) {
    const Pixelpuffer& p = raster_->puffer();
    // The buffer's bytes are red, green, blue, 255: RGBX8888 as it is.
    puffer_bild_ =
        QImage(p.bytes(), p.breite(), p.hoehe(), p.breite() * 4, QImage::Format_RGBX8888);
  }
  return puffer_bild_;
}

const QImage& LeinwandQt::fensterbild() const {
  if (!veraltet_) return fenster_bild_;
  const Pixelpuffer& p = raster_->puffer();
  if (fenster_bild_.width() != p.breite() || fenster_bild_.height() != p.hoehe()) {
    // The image wraps memory of the canvas's own, taken in huge pages where
    // the system has them (see grosse_seiten.h). RGB32 rows are padded to
    // whole words only, which 32-bit pixels already are.
    fenster_bild_ = QImage();
    fenster_speicher_.assign(
        static_cast<std::size_t>(p.breite()) * static_cast<std::size_t>(p.hoehe()), 0);
    fenster_bild_ = QImage(reinterpret_cast<uchar*>(fenster_speicher_.data()), p.breite(),
                           p.hoehe(), p.breite() * 4, QImage::Format_RGB32);
  }
  fenster_bild_.setDevicePixelRatio(pixelverhaeltnis_);
  fuer_fenster_umsetzen(p, fenster_speicher_.data());
  veraltet_ = false;
  return fenster_bild_;
}

void LeinwandQt::aufloesung_setzen(double formskala, qreal pixelverhaeltnis) {
  if (formskala == formskala_ && pixelverhaeltnis == pixelverhaeltnis_) return;
  formskala_ = formskala;
  pixelverhaeltnis_ = pixelverhaeltnis;
  raster_ = neu_zeichnen(mitschrift_, form_breite_, form_hoehe_, formskala * pixelverhaeltnis);
  puffer_bild_ = QImage();
  veraltet_ = true;
}

Bildmitschrift& LeinwandQt::zeichnen() {
  mitschrift_.Pen = Pen;
  mitschrift_.Brush = Brush;
  mitschrift_.Font = Font;
  veraltet_ = true;
  return mitschrift_;
}

void LeinwandQt::MoveTo(int x, int y) {
  zeichnen().MoveTo(x, y);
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

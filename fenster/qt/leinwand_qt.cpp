#include "fenster/qt/leinwand_qt.h"

#include "fenster/raster/fensterformat.h"

LeinwandQt::LeinwandQt(int breite, int hoehe, double formskala, qreal pixelverhaeltnis)
    : Bildleinwand(breite, hoehe, formskala * pixelverhaeltnis),
      pixelverhaeltnis_(pixelverhaeltnis) {}

const QImage& LeinwandQt::bild() const {
  const Pixelpuffer& p = puffer();
  // A new scale gives a new buffer; one at the same place and of the same
  // size is wrapped alike.
  if (puffer_bild_.constBits() != p.bytes() || puffer_bild_.width() != p.breite() ||
      puffer_bild_.height() != p.hoehe()) {
    // The buffer's bytes are red, green, blue, 255: RGBX8888 as it is.
    puffer_bild_ =
        QImage(p.bytes(), p.breite(), p.hoehe(), p.breite() * 4, QImage::Format_RGBX8888);
  }
  return puffer_bild_;
}

const QImage& LeinwandQt::fensterbild() const {
  if (fenster_stand_ == stand()) return fenster_bild_;
  const Pixelpuffer& p = puffer();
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
  fenster_stand_ = stand();
  return fenster_bild_;
}

void LeinwandQt::aufloesung_setzen(double formskala, qreal pixelverhaeltnis) {
  if (pixelverhaeltnis != pixelverhaeltnis_) {
    pixelverhaeltnis_ = pixelverhaeltnis;
    fenster_stand_ = UINT64_MAX;
  }
  skala_setzen(formskala * pixelverhaeltnis);
}

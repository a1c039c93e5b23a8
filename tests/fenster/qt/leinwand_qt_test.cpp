#include "fenster/qt/leinwand_qt.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include "bild_testhilfe.h"

namespace {

QGuiApplication& anwendung() {
  static int argc = 1;
  static char name[] = "leinwand_qt_test";
  static char* argv[] = {name, nullptr};
  static QGuiApplication app(argc, argv);
  return app;
}

// At a ratio of 1 the window's image is the rasteriser's buffer itself, and
// what is drawn afterwards shows in it without a new image.
TEST(LeinwandQt, BildUmhuelltDenPufferOhneKopie) {
  anwendung();
  LeinwandQt l(20, 10);
  const QImage& bild = l.bild();
  EXPECT_EQ(bild.format(), QImage::Format_RGBX8888);
  EXPECT_EQ(bild.size(), QSize(20, 10));
  EXPECT_EQ(bild.constBits(), l.raster().puffer().bytes());
  l.Refresh(clBlack);
  l.Pen.Color = clYellow;
  l.Linie(2, 3, 6, 3);
  EXPECT_EQ(l.bild().pixel(5, 3), rgb(clYellow));
  EXPECT_EQ(l.bild().pixel(6, 3), rgb(clBlack));
}

// The window paints the same picture in its own format, made anew after a
// change.
TEST(LeinwandQt, FensterbildFolgtDerLeinwand) {
  anwendung();
  LeinwandQt l(20, 10);
  l.Refresh(clBlue);
  EXPECT_EQ(l.fensterbild().format(), QImage::Format_RGB32);
  EXPECT_EQ(l.fensterbild().pixel(5, 3), rgb(clBlue));
  l.Pen.Color = clYellow;
  l.Linie(2, 3, 6, 3);
  EXPECT_EQ(l.fensterbild().pixel(5, 3), rgb(clYellow));
  EXPECT_EQ(l.fensterbild().pixel(6, 3), rgb(clBlue));
}

// Above a ratio of 1 the window shows the 1x picture enlarged without
// smoothing: each logical pixel a block of device pixels.
TEST(LeinwandQt, HoheAufloesungZeigtDasBildVergroessert) {
  anwendung();
  LeinwandQt l(20, 10, 2.0);
  ASSERT_EQ(l.bild().width(), 40);
  ASSERT_EQ(l.bild().height(), 20);
  EXPECT_EQ(l.bild().devicePixelRatio(), 2.0);
  l.Refresh(clBlack);
  l.Pen.Color = clWhite;
  l.Linie(2, 3, 6, 3);  // logical pixels 2..5 of row 3
  for (int x = 4; x < 12; ++x) {
    EXPECT_EQ(l.bild().pixel(x, 6), rgb(clWhite));
    EXPECT_EQ(l.bild().pixel(x, 7), rgb(clWhite));
  }
  EXPECT_EQ(l.bild().pixel(12, 6), rgb(clBlack));
  EXPECT_EQ(l.bild().pixel(3, 6), rgb(clBlack));
  EXPECT_EQ(l.bild().pixel(6, 5), rgb(clBlack));
  EXPECT_EQ(l.bild().pixel(6, 8), rgb(clBlack));

  l.pixelverhaeltnis_setzen(1.5);
  ASSERT_EQ(l.bild().width(), 30);
  EXPECT_EQ(l.bild().devicePixelRatio(), 1.5);
  EXPECT_EQ(l.bild().pixel(8, 5), rgb(clWhite)) << "the picture survives the change";

  l.pixelverhaeltnis_setzen(1.0);
  ASSERT_EQ(l.bild().width(), 20);
  EXPECT_EQ(l.bild().pixel(3, 3), rgb(clWhite));
}

}  // namespace

#include "fenster/qt/leinwand_qt.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <string>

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

// A little of every primitive, in form pixels.
void zeichnung(Leinwand& l) {
  l.Refresh(clBlack);
  l.Pen.Color = clYellow;
  l.Pen.Width = 2;
  l.Linie(2, 3, 60, 41);
  l.Pen.Width = 1;
  l.Brush.Color = clRed;
  l.Rectangle(10, 10, 30, 25);
  l.Ellipse(40, 5, 70, 30);
  l.Font.Color = clWhite;
  l.TextOut(5, 40, "U R1 = 12,5 V");
}

// The window's picture is drawn by the rasteriser at form scale x device
// pixel ratio, natively and not enlarged from 1x, and a change of either draws
// the same picture anew at the new resolution.
TEST(LeinwandQt, ZeichnetInDerAufloesungDesFensters) {
  anwendung();
  struct Fall {
    double formskala;
    qreal verhaeltnis;
  };
  for (const Fall& f : {Fall{1, 1.25}, Fall{1, 1.5}, Fall{1, 2}, Fall{1.5, 1}, Fall{0.75, 2}}) {
    SCOPED_TRACE(std::to_string(f.formskala) + " x " + std::to_string(f.verhaeltnis));
    Rasterleinwand vorbild(80, 50, f.formskala * f.verhaeltnis);
    zeichnung(vorbild);
    const QImage erwartet(vorbild.puffer().bytes(), vorbild.breite(), vorbild.hoehe(),
                          vorbild.breite() * 4, QImage::Format_RGBX8888);

    LeinwandQt direkt(80, 50, f.formskala, f.verhaeltnis);
    zeichnung(direkt);
    EXPECT_EQ(direkt.bild(), erwartet);
    EXPECT_EQ(direkt.fensterbild().devicePixelRatio(), f.verhaeltnis);
    EXPECT_EQ(direkt.fensterbild().convertToFormat(QImage::Format_RGBX8888), erwartet);

    LeinwandQt umgestellt(80, 50);
    zeichnung(umgestellt);
    umgestellt.aufloesung_setzen(f.formskala, f.verhaeltnis);
    EXPECT_EQ(umgestellt.bild(), erwartet);
    EXPECT_EQ(umgestellt.fensterbild().convertToFormat(QImage::Format_RGBX8888), erwartet);
  }
}

}  // namespace

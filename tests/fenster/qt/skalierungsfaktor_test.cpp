// The window on a screen with 1.5 device pixels per logical pixel (the usual
// laptop setting): the picture is drawn at that resolution, not enlarged.

#include <QtGlobal>

#include "form_testhilfe.h"

namespace {

// Set before the first test creates the application.
const bool faktor_gesetzt = qputenv("QT_SCALE_FACTOR", "1.5");

using Skalierungsfaktortest = Formtest;

TEST_F(Skalierungsfaktortest, BildInDerAufloesungDesBildschirms) {
  ASSERT_TRUE(faktor_gesetzt);
  ASSERT_EQ(form->devicePixelRatioF(), 1.5);
  EXPECT_EQ(form->skala(), 1.5);
  form->formular().alles_zeichnen();
  const QImage nativ = form->bild();
  EXPECT_EQ(nativ.size(), QSize(1536, 1110));

  // The window shows these device pixels one to one.
  const QImage schirm = formschirm();
  ASSERT_EQ(schirm.devicePixelRatio(), 1.5);
  for (const QPoint p : {QPoint(360, 90), QPoint(900, 240), QPoint(540, 759), QPoint(1500, 1000)})
    EXPECT_EQ(schirm.pixel(p), nativ.pixel(p)) << p.x() << ", " << p.y();

  // Resized and back: drawn anew from the record at each scale, the same bytes.
  const QSize start = form->size();
  form->resize(start * 2);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == start * 2; }));
  EXPECT_GT(form->skala(), 2.9);
  form->resize(start);
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == start; }));
  EXPECT_EQ(form->skala(), 1.5);
  EXPECT_EQ(form->bild(), nativ);
}

}  // namespace

// The window resized or maximised by the user: the form follows its size,
// and the picture is drawn anew at the new resolution from what it shows.

#include "form_testhilfe.h"

namespace {

class Fensterskalatest : public Formtest {
 protected:
  // Gives the window this outer size, frame included, and waits until Qt
  // has handed the size on.
  void aussen(QSize s) {
    const QSize innen = s - (form->frameGeometry().size() - form->size());
    form->resize(innen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == innen; }));
  }
};

// The picture after a resize is the one the views draw natively at the new
// scale; the old picture is neither enlarged nor lost, and the way back gives
// the 1x picture byte for byte.
TEST_F(Fensterskalatest, GroesseresFensterZeichnetDasBildNativNeu) {
  form->formular().alles_zeichnen();
  const QImage einfach = form->bild();
  const QSize start = form->frameGeometry().size();
  ASSERT_EQ(form->skala(), 1.0);
  ASSERT_EQ(einfach.size(), QSize(1024, 740));

  aussen(QSize(2048, 1480));
  EXPECT_EQ(form->skala(), 2.0);
  const QImage wiedergegeben = form->bild();
  EXPECT_EQ(wiedergegeben.size(), QSize(2048, 1480));
  form->formular().alles_zeichnen();
  EXPECT_EQ(form->bild(), wiedergegeben) << "the recorded picture equals the views' own at s = 2";

  // Wider than the form at this height: the form is centred.
  aussen(QSize(1800, 740));
  EXPECT_EQ(form->skala(), 1.0);
  const int versatz = (form->width() - 1024) / 2;
  ASSERT_GT(versatz, 300);
  const QImage schirm = form->grab().toImage();
  EXPECT_EQ(schirm.pixel(versatz + 240, 60), rgb(clYellow)) << "left edge of the summary's frame";
  EXPECT_EQ(schirm.pixel(versatz + 600, 160), rgb(clBlack));

  aussen(start);
  EXPECT_EQ(form->skala(), 1.0);
  EXPECT_EQ(form->bild(), einfach);
}

}  // namespace

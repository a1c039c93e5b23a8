// The window resized or maximised by the user: the form follows its size,
// and the picture is drawn anew at the new resolution from what it shows.

#include "fenster/qt/beschriftung.h"
#include "form_testhilfe.h"

namespace {

class Fensterskalatest : public Formtest {
 protected:
  // Gives the window this outer size, frame included, and the menu bar on
  // top of it, and waits until Qt has handed the size on.
  void aussen(QSize s) {
    const QSize innen =
        s + QSize(0, form->leistenhoehe()) - (form->frameGeometry().size() - form->size());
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
  const QSize start = form->frameGeometry().size() - QSize(0, form->leistenhoehe());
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
  const QImage schirm = formschirm();
  EXPECT_EQ(schirm.pixel(versatz + 240, 60), rgb(clYellow)) << "left edge of the summary's frame";
  EXPECT_EQ(schirm.pixel(versatz + 600, 160), rgb(clBlack));

  aussen(start);
  EXPECT_EQ(form->skala(), 1.0);
  EXPECT_EQ(form->bild(), einfach);
}

// The controls follow the form's scale in place, size and font, centred with
// the picture, and are back where they were made at scale 1.
TEST_F(Fensterskalatest, SteuerelementeWachsenMitDerForm) {
  const QSize start = form->frameGeometry().size() - QSize(0, form->leistenhoehe());
  aussen(QSize(2048 + 200, 1480));
  ASSERT_EQ(form->skala(), 2.0);
  const int versatz = (form->width() - 2048) / 2;
  EXPECT_EQ(element("Bende")->geometry(),
            QRect(im_fenster({versatz + 1820, 1354}), QSize(180, 44)));
  EXPECT_EQ(element("Bende")->font().pixelSize(), 22);
  EXPECT_EQ(element("EA0")->font().pixelSize(), 26);
  EXPECT_EQ(element("RG_Ua_Wahl")->geometry(), QRect(16, 46, 420, 120)) << "inside its panel";
  EXPECT_EQ(element("E_w1")->mapTo(form.get(), QPoint(0, 0)), im_fenster({versatz + 116, 912}));
  // A caption's words keep their places relative to its font.
  auto* r1 = static_cast<Beschriftung*>(element("Label8"));
  EXPECT_LE(r1->x() + r1->textbreite(r1->text().trimmed()), r1->parentWidget()->width());

  aussen(start);
  EXPECT_EQ(element("Bende")->geometry(), QRect(im_fenster({910, 677}), QSize(90, 22)));
  EXPECT_EQ(element("Bende")->font().pixelSize(), 11);
  EXPECT_EQ(element("E_w1")->mapTo(form.get(), QPoint(0, 0)), im_fenster({58, 456}));
}

}  // namespace

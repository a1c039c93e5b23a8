// The window at other scales: run once per QT_SCALE_FACTOR (CTest sets it,
// 1 when unset), at the size it opens at, maximised, shrunk by 200 pixels and
// at the logical size of two common screens at that factor. At each size
// every word of every caption stands whole beside the entry fields and
// inside its panel, every button's caption fits the button, and the items of
// the output choice keep their circles apart and their captions in their
// column.

#include <QFontMetrics>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <sstream>

#include "fenster/qt/beschriftung.h"
#include "form_testhilfe.h"

namespace {

std::string kasten_text(const QRect& r) {
  std::ostringstream text;
  text << "(" << r.left() << ", " << r.top() << ") bis (" << r.right() << ", " << r.bottom() << ")";
  return text.str();
}

class Beschriftungsskalatest : public Formtest {
 protected:
  // Gives the window this outer size, frame included, and waits until Qt
  // has handed the size on.
  void aussen(QSize s) {
    const QSize innen = s - (form->frameGeometry().size() - form->size());
    form->resize(innen);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->size() == innen; }));
  }

  QRect im_fenster(const QWidget* w, QRect r) const {
    return QRect(w->mapTo(form.get(), r.topLeft()), r.size());
  }

  // Every word of every caption: clear of every field, and inside the panel
  // that holds the caption (a panel cuts off what reaches beyond it).
  void beschriftungen_pruefen() {
    std::vector<QRect> felder;
    for (const Eingabefeld* f : form->findChildren<Eingabefeld*>())
      felder.push_back(im_fenster(f, f->rect()));
    for (const Beschriftung* b : form->findChildren<Beschriftung*>()) {
      const QFontMetrics metrik = b->fontMetrics();
      const QRect panel = im_fenster(b->parentWidget(), b->parentWidget()->rect());
      for (const Beschriftung::Wort& wort : b->woerter()) {
        // The ink of the word, from its first to its last drawn pixel.
        const QRect tinte = metrik.boundingRect(wort.text);
        const QRect kasten = im_fenster(b, QRect(wort.links + tinte.left(), 0, tinte.width(),
                                                 std::min(b->height(), metrik.height())));
        const std::string was = b->objectName().toStdString() + " \"" + wort.text.toStdString() +
                                "\" " + kasten_text(kasten);
        EXPECT_TRUE(panel.contains(kasten))
            << was << " reicht aus dem Panel " << kasten_text(panel);
        EXPECT_LE(wort.links + tinte.right(), b->width()) << was;
        for (const QRect& feld : felder)
          EXPECT_FALSE(kasten.intersects(feld))
              << was << " liegt unter dem Feld " << kasten_text(feld);
      }
    }
  }

  void knoepfe_pruefen() {
    for (const QPushButton* k : form->findChildren<QPushButton*>()) {
      QStyleOptionButton option;
      option.initFrom(k);
      const QRect inhalt = k->style()->subElementRect(QStyle::SE_PushButtonContents, &option, k);
      EXPECT_LE(k->fontMetrics().horizontalAdvance(k->text()), inhalt.width())
          << k->objectName().toStdString();
    }
  }

  // The circles of the items lie apart (the rows of 13 pixels at scale 1
  // let circles of 14 share their edge row, which is all they may share),
  // and each caption stays left of the next column and inside the group.
  void ausgangswahl_pruefen() {
    const auto& items = form->steuerelemente().ua_items;
    std::vector<QRect> kreise, texte;
    for (const QRadioButton* item : items) {
      QStyleOptionButton option;
      option.initFrom(item);
      const QRect kreis =
          item->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, item);
      const QRect inhalt =
          item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
      kreise.push_back(im_fenster(item, kreis.adjusted(0, 0, 0, -1)));
      texte.push_back(im_fenster(
          item, QRect(inhalt.left(), kreis.top(),
                      item->fontMetrics().horizontalAdvance(item->text().trimmed()), 1)));
    }
    const QRect gruppe =
        im_fenster(form->steuerelemente().RG_Ua_Wahl, form->steuerelemente().RG_Ua_Wahl->rect());
    for (std::size_t i = 0; i < items.size(); ++i) {
      EXPECT_TRUE(gruppe.contains(kreise[i])) << "Kreis " << i;
      EXPECT_LE(texte[i].right(), gruppe.right()) << "Text " << i;
      for (std::size_t j = 0; j < items.size(); ++j) {
        if (i == j) continue;
        EXPECT_FALSE(kreise[i].intersects(kreise[j]))
            << "Kreise " << kasten_text(kreise[i]) << " und " << kasten_text(kreise[j]);
        EXPECT_FALSE(texte[i].intersects(kreise[j]))
            << "Text " << kasten_text(texte[i]) << ", Kreis " << kasten_text(kreise[j]);
      }
    }
  }

  void alles_pruefen(const char* groesse) {
    SCOPED_TRACE(::testing::Message()
                 << groesse << ", Fenster " << form->width() << " x " << form->height()
                 << ", Formskala " << form->skala() / form->devicePixelRatioF());
    beschriftungen_pruefen();
    knoepfe_pruefen();
    ausgangswahl_pruefen();
  }
};

TEST_F(Beschriftungsskalatest, BeschriftungenStehenGanzNebenDenFeldern) {
  const QSize start = form->frameGeometry().size();
  alles_pruefen("wie geoeffnet");

  form->showMaximized();
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->frameGeometry().size() != start; }));
  alles_pruefen("maximiert");
  form->showNormal();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !form->isMaximized(); }));

  aussen(start - QSize(200, 200));
  alles_pruefen("200 Pixel kleiner");

  // The logical size of 1280 x 1024 and of 1920 x 1080 at the scale factor.
  const qreal faktor = form->devicePixelRatioF();
  for (const QSize schirm : {QSize(1280, 1024), QSize(1920, 1080)}) {
    aussen((QSizeF(schirm) / faktor).toSize());
    alles_pruefen("Bildschirmgroesse");
  }
  aussen(start);
}

}  // namespace

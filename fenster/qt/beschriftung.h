#pragma once

#include <QFont>
#include <QLabel>
#include <QList>

// A label without background of its own that draws its caption top-left.
// The captions of the window place their words by runs of blanks, so where
// a word stands decides whether it shows beside an entry field. The label
// works the places out once in form pixels, with the font the caption has at
// form scale 1 and a blank as wide as the face the window asks for
// ("MS Sans Serif" has a narrower blank than Liberation Sans, which stands in
// for it), and at any other scale puts each word at its place times the
// scale: a unit then keeps its distance to the field, which is scaled the
// same way, however the scaled font's glyphs round. It keeps QLabel's text
// and adds nothing else.
class Beschriftung : public QLabel {
  Q_OBJECT
 public:
  explicit Beschriftung(QWidget* eltern);

  // The font the caption has at form scale 1, and the width of one blank in
  // that font's pixels (0 keeps the face's own blank).
  void grundlage_setzen(const QFont& schrift, int blankbreite);
  // The form scale the caption is shown at.
  void skala_setzen(double formskala);

  // One word of the caption and its left edge in the label's pixels.
  struct Wort {
    QString text;
    int links = 0;
  };
  QList<Wort> woerter() const;
  // How far the caption reaches to the right when drawn: the last word's
  // end in the label's current font.
  int textbreite(const QString& text) const;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  QList<Wort> woerter(const QString& text) const;
  QFont grundschrift_;
  int blankbreite_ = 0;
  double skala_ = 1.0;
};

#pragma once

#include <QLabel>

// A label without background of its own that draws its caption top-left,
// with a blank as wide as its face has it. The captions of the window place
// their words by runs of blanks, so the run's width decides whether a word
// shows beside an entry field; Liberation Sans, which stands in for the
// faces the window asks for, has a wider blank than "MS Sans Serif", and
// this label draws that face's narrower blank. It keeps QLabel's text and
// adds nothing else.
class Beschriftung : public QLabel {
  Q_OBJECT
 public:
  explicit Beschriftung(QWidget* eltern);

  // Width of one blank in pixels at form scale 1; 0 keeps the face's own blank.
  void blankbreite_setzen(int pixel);
  // The form scale the caption is shown at: the blank grows with the font.
  void skala_setzen(double formskala);
  // Width of a text drawn by this label.
  int textbreite(const QString& text) const;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  int blankbreite() const;
  int blankbreite_ = 0;
  double skala_ = 1.0;
};

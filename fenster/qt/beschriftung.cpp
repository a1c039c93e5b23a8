#include "fenster/qt/beschriftung.h"

#include <QFontMetrics>
#include <QPainter>

Beschriftung::Beschriftung(QWidget* eltern) : QLabel(eltern) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
}

void Beschriftung::blankbreite_setzen(int pixel) {
  blankbreite_ = pixel;
  update();
}

void Beschriftung::skala_setzen(double formskala) {
  skala_ = formskala;
  update();
}

int Beschriftung::blankbreite() const {
  return blankbreite_ > 0 ? qRound(blankbreite_ * skala_)
                          : fontMetrics().horizontalAdvance(QLatin1Char(' '));
}

int Beschriftung::textbreite(const QString& text) const {
  const QFontMetrics metrik = fontMetrics();
  int breite = 0;
  qsizetype anfang = 0;
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != QLatin1Char(' ')) continue;
    breite += metrik.horizontalAdvance(text.mid(anfang, i - anfang));
    if (i < text.size()) breite += blankbreite();
    anfang = i + 1;
  }
  return breite;
}

// Draws the words between the blanks one by one, each blank advancing by the
// blank width, so that the words stand where the face of the caption puts them.
void Beschriftung::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.setFont(font());
  maler.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrik = fontMetrics();
  const QString inhalt = text();
  int x = 0;
  qsizetype anfang = 0;
  for (qsizetype i = 0; i <= inhalt.size(); ++i) {
    if (i < inhalt.size() && inhalt[i] != QLatin1Char(' ')) continue;
    const QString wort = inhalt.mid(anfang, i - anfang);
    if (!wort.isEmpty()) {
      maler.drawText(x, metrik.ascent(), wort);
      x += metrik.horizontalAdvance(wort);
    }
    if (i < inhalt.size()) x += blankbreite();
    anfang = i + 1;
  }
}

/*
 * Lays out and paints a caption word by word. Painting and measuring both take their positions
 * from woerter, which uses the stored base font, blank width and scale, but they size the glyphs
 * by the label's current font. The setters leave that font alone, so a caller changing the scale
 * must set it separately.
 */
#include "fenster/qt/beschriftung.h"

#include <QFontMetrics>
#include <QPainter>

Beschriftung::Beschriftung(QWidget* eltern) : QLabel(eltern) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  grundschrift_ = font();
}

void Beschriftung::grundlage_setzen(const QFont& schrift, int blankbreite) {
  grundschrift_ = schrift;
  blankbreite_ = blankbreite;
  update();
}

void Beschriftung::skala_setzen(double formskala) {
  skala_ = formskala;
  update();
}

QList<Beschriftung::Wort> Beschriftung::woerter() const {
  return woerter(text());
}

// Each word begins where the words and blanks before it end at form scale 1,
// times the scale.
QList<Beschriftung::Wort> Beschriftung::woerter(const QString& text) const {
  const QFontMetrics metrik(grundschrift_);
  const int blank = blankbreite_ > 0 ? blankbreite_ : metrik.horizontalAdvance(QLatin1Char(' '));
  QList<Wort> liste;
  int x = 0;
  qsizetype anfang = 0;
  // Runs one step past the last character so that the end of the text closes the last word.
  for (qsizetype i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != QLatin1Char(' ')) continue;
    const QString wort = text.mid(anfang, i - anfang);
    // Consecutive blanks give empty words, which are skipped while x still advances: with blanks 3
    // wide, a word after a 14-wide word and two blanks starts at 20, or 30 at scale 1.5.
    if (!wort.isEmpty()) {
      liste.append({wort, qRound(x * skala_)});
      x += metrik.horizontalAdvance(wort);
    }
    if (i < text.size()) x += blank;
    anfang = i + 1;
  }
  return liste;
}

int Beschriftung::textbreite(const QString& text) const {
  const QList<Wort> liste = woerter(text);
  // An empty or all-blank text has no last word to measure.
  if (liste.isEmpty()) return 0;
  return liste.back().links + fontMetrics().horizontalAdvance(liste.back().text);
}

void Beschriftung::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.setFont(font());
  maler.setPen(palette().color(QPalette::WindowText));
  // drawText takes the baseline, so the ascent puts the line's top at the label's upper edge.
  const int grundlinie = fontMetrics().ascent();
  for (const Wort& wort : woerter()) maler.drawText(wort.links, grundlinie, wort.text);
}

#include "fenster/eingabefeld.h"

#include <QKeyEvent>
#include <QMouseEvent>

Eingabefeld::Eingabefeld(Feld feld, QWidget* eltern) : QLineEdit(eltern), feld_(feld) {
  setObjectName(QString::fromUtf8(feld_name(feld).data(), qsizetype(feld_name(feld).size())));
  setFocusPolicy(Qt::StrongFocus);
}

void Eingabefeld::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    // The field never sees Enter: it moves the focus on instead.
    ereignis->accept();
    emit enter_gedrueckt(feld_);
    return;
  }
  QLineEdit::keyPressEvent(ereignis);
}

void Eingabefeld::mousePressEvent(QMouseEvent* ereignis) {
  if (ereignis->button() == Qt::LeftButton) links_gedrueckt_ = true;
  QLineEdit::mousePressEvent(ereignis);
}

void Eingabefeld::mouseReleaseEvent(QMouseEvent* ereignis) {
  // The field finishes its own release first (it may end a drag selection),
  // so that the selection the click handler sets is the one that stays.
  QLineEdit::mouseReleaseEvent(ereignis);
  if (ereignis->button() != Qt::LeftButton) return;
  const bool war_gedrueckt = links_gedrueckt_;
  links_gedrueckt_ = false;
  if (war_gedrueckt && rect().contains(ereignis->position().toPoint())) emit angeklickt(feld_);
}

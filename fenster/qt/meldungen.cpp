#include "fenster/qt/meldungen.h"

#include <QAbstractButton>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

void meldung_zeigen(QWidget* eltern, const Meldefenster& box) {
  QMessageBox meldung(QMessageBox::Critical, QString::fromStdString(box.titel),
                      QString::fromStdString(anzeigetext(box)), QMessageBox::Ok, eltern);
  meldung.setTextFormat(Qt::PlainText);
  // A plain "OK": some desktop themes give the button the style's tick icon.
  QAbstractButton* ok = meldung.button(QMessageBox::Ok);
  ok->setText(QStringLiteral("OK"));
  ok->setIcon(QIcon());
  meldung.exec();
  // Give the window its activation back: without a window manager nobody
  // else does, and the keyboard would stay with no window.
  if (eltern != nullptr) eltern->window()->activateWindow();
}

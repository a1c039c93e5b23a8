#include "fenster/meldungen.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QWidget>

namespace {

void zeigen(QWidget* eltern, const QString& titel, const QString& text) {
  QMessageBox box(QMessageBox::Critical, titel, text, QMessageBox::Ok, eltern);
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
  box.exec();
  // Give the window its activation back: without a window manager nobody
  // else does, and the keyboard would stay with no window.
  if (eltern != nullptr) eltern->window()->activateWindow();
}

}  // namespace

void eingabefehler_zeigen(QWidget* eltern, const std::string& meldung) {
  // The carriage return only separates the two lines; a label breaks the
  // line at a line feed, so it is replaced for display.
  QString text = QString::fromStdString(meldung);
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  zeigen(eltern, QStringLiteral("Fehler"), text);
}

void fehlerbox_zeigen(QWidget* eltern, const QString& titel, const QString& text) {
  zeigen(eltern, titel, text + QLatin1Char('.'));
}

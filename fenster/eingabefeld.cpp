#include "fenster/eingabefeld.h"

#include <QAction>
#include <QContextMenuEvent>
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

namespace {

// German names of the standard edit actions, keyed by Qt's untranslated
// English text (without the shortcut after the tab).
QString deutscher_eintrag(const QString& aktion) {
  static const std::pair<const char*, const char*> eintraege[] = {
      {"&Undo", "&Rückgängig"},          {"&Redo", "&Wiederherstellen"},
      {"Cu&t", "&Ausschneiden"},         {"&Copy", "&Kopieren"},
      {"&Paste", "&Einfügen"},           {"Delete", "&Löschen"},
      {"Select All", "Alles &markieren"}};
  for (const auto& [name, text] : eintraege)
    if (aktion == QLatin1String(name)) return QString::fromUtf8(text);
  return {};
}

}  // namespace

std::unique_ptr<QMenu> Eingabefeld::bearbeitungsmenue() {
  std::unique_ptr<QMenu> menue(createStandardContextMenu());
  for (QAction* aktion : menue->actions()) {
    const QString deutsch = deutscher_eintrag(aktion->text().section(QLatin1Char('\t'), 0, 0));
    if (deutsch.isEmpty()) continue;
    // Keep the shortcut that follows the tab.
    const qsizetype tab = aktion->text().indexOf(QLatin1Char('\t'));
    aktion->setText(tab < 0 ? deutsch : deutsch + aktion->text().mid(tab));
  }
  return menue;
}

void Eingabefeld::contextMenuEvent(QContextMenuEvent* ereignis) {
  bearbeitungsmenue()->exec(ereignis->globalPos());
}

#include "fenster/qt/eingabefeld.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <cstring>

#include "fenster/formular/fensterdaten.h"

Eingabefeld::Eingabefeld(Feld feld, QWidget* eltern) : QLineEdit(eltern), feld_(feld) {
  setObjectName(QString::fromUtf8(feld_name(feld).data(), qsizetype(feld_name(feld).size())));
  setFocusPolicy(Qt::StrongFocus);
  // The limit stays in force for typing and an input method's text, which no
  // path below sees; pastes and drops are weighed against it beforehand.
  setMaxLength(static_cast<int>(feld_hoechstlaenge));
}

bool Eingabefeld::passt(const QString& einfuegung, qsizetype ersetzt, Qt::ConnectionType melden) {
  const qsizetype laenge = text().size() - ersetzt + einfuegung.size();
  if (passt_ins_feld(static_cast<std::size_t>(laenge))) return true;
  QMetaObject::invokeMethod(
      this, [this, laenge] { emit zu_lang(feld_, laenge); }, melden);
  return false;
}

void Eingabefeld::einfuegen(QClipboard::Mode quelle) {
  const QString einfuegung = QGuiApplication::clipboard()->text(quelle);
  if (!passt(einfuegung, selectedText().size())) return;
  if (quelle == QClipboard::Clipboard)
    paste();
  else
    insert(einfuegung);
}

void Eingabefeld::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter) {
    // The field never sees Enter: it moves the focus on instead.
    ereignis->accept();
    emit enter_gedrueckt(feld_);
    return;
  }
  if (ereignis->matches(QKeySequence::Paste)) {
    // Ctrl+Shift+Insert pastes the X11 selection, as the line edit does it.
    const bool auswahl = ereignis->key() == Qt::Key_Insert &&
                         ereignis->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) &&
                         QGuiApplication::clipboard()->supportsSelection();
    ereignis->accept();
    einfuegen(auswahl ? QClipboard::Selection : QClipboard::Clipboard);
    return;
  }
  QLineEdit::keyPressEvent(ereignis);
}

void Eingabefeld::mousePressEvent(QMouseEvent* ereignis) {
  if (ereignis->button() == Qt::LeftButton) links_gedrueckt_ = true;
  QLineEdit::mousePressEvent(ereignis);
}

void Eingabefeld::mouseReleaseEvent(QMouseEvent* ereignis) {
  // The middle button pastes the X11 selection at the cursor, without
  // replacing the selected text.
  if (ereignis->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    deselect();
    if (!passt(QGuiApplication::clipboard()->text(QClipboard::Selection), 0)) return;
  }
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
constexpr std::pair<const char*, const char*> eintraege[] = {
    {"&Undo", "&Rückgängig"},          {"&Redo", "&Wiederherstellen"},
    {"Cu&t", "&Ausschneiden"},         {"&Copy", "&Kopieren"},
    {"&Paste", "&Einfügen"},           {"Delete", "&Löschen"},
    {"Select All", "Alles &markieren"}};

// The English name of an edit action by its text as Qt wrote it: untranslated,
// or in the language of Qt's translation the application loaded.
const char* englischer_eintrag(const QString& text) {
  for (const auto& [name, deutsch] : eintraege)
    if (text == QLatin1String(name) || text == QCoreApplication::translate("QLineEdit", name))
      return name;
  return nullptr;
}

QString deutscher_eintrag(const char* englisch) {
  for (const auto& [name, text] : eintraege)
    if (std::strcmp(englisch, name) == 0) return QString::fromUtf8(text);
  return {};
}

}  // namespace

std::unique_ptr<QMenu> Eingabefeld::bearbeitungsmenue() {
  std::unique_ptr<QMenu> menue(createStandardContextMenu());
  for (QAction* aktion : menue->actions()) {
    const char* englisch = englischer_eintrag(aktion->text().section(QLatin1Char('\t'), 0, 0));
    if (englisch == nullptr) continue;
    if (std::strcmp(englisch, "&Paste") == 0) {
      // Pasting from the menu is weighed like pasting by the keyboard.
      QObject::disconnect(aktion, nullptr, this, nullptr);
      connect(aktion, &QAction::triggered, this, [this] { einfuegen(QClipboard::Clipboard); });
    }
    // The program's own German names, whatever Qt's translation says; the
    // shortcut that follows the tab stays.
    const QString deutsch = deutscher_eintrag(englisch);
    const qsizetype tab = aktion->text().indexOf(QLatin1Char('\t'));
    aktion->setText(tab < 0 ? deutsch : deutsch + aktion->text().mid(tab));
  }
  return menue;
}

void Eingabefeld::contextMenuEvent(QContextMenuEvent* ereignis) {
  bearbeitungsmenue()->exec(ereignis->globalPos());
}

void Eingabefeld::dropEvent(QDropEvent* ereignis) {
  // A text moved within the field keeps its length; any other drop adds to
  // it at the drop position. The drop is answered before the box shows.
  const QString einfuegung = ereignis->mimeData()->text();
  const bool verschoben = ereignis->source() == this && ereignis->dropAction() == Qt::MoveAction;
  if (!passt(einfuegung, verschoben ? einfuegung.size() : 0, Qt::QueuedConnection)) {
    ereignis->ignore();
    return;
  }
  QLineEdit::dropEvent(ereignis);
}

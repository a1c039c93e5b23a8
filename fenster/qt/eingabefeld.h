#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "eingabe/felder.h"

// A single-line entry field that knows which parameter field it is and
// reports the two events the window handles itself: a click (the left button
// released over the field after a press the field received) and the Enter
// key, which it consumes. It neither reads nor tests its text; taking the
// text over is the window's work.
//
// A field holds at most feld_hoechstlaenge characters. A line edit cuts
// whatever goes beyond its limit without a word, which could turn a pasted
// number into another one; so a paste or a drop that would make the text
// longer is refused whole and reported, and the field keeps the text it had.
class Eingabefeld : public QLineEdit {
  Q_OBJECT
 public:
  Eingabefeld(Feld feld, QWidget* eltern);
  Feld feld() const { return feld_; }
  // The edit menu of the field's context menu, its entries in German.
  std::unique_ptr<QMenu> bearbeitungsmenue();

 signals:
  void angeklickt(Feld feld);
  void enter_gedrueckt(Feld feld);
  // A paste or a drop was refused: with it the text would have had `laenge`
  // characters.
  void zu_lang(Feld feld, qsizetype laenge);

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  void contextMenuEvent(QContextMenuEvent* ereignis) override;
  void dropEvent(QDropEvent* ereignis) override;

 private:
  // Whether the text fits with `einfuegung` in place of `ersetzt` of its
  // characters; when it does not, the refusal is reported, at once or, for a
  // drop, once the drop has been answered.
  bool passt(const QString& einfuegung, qsizetype ersetzt,
             Qt::ConnectionType melden = Qt::DirectConnection);
  // Pastes from the clipboard or, on X11, from the selection over the
  // selected text, if it fits.
  void einfuegen(QClipboard::Mode quelle);

  Feld feld_;
  // Set by a left press that reached the field, so that the release of a
  // press the window swallowed is no click.
  bool links_gedrueckt_ = false;
};

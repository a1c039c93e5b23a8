#pragma once

#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "eingabe/felder.h"

// A single-line entry field that knows which parameter field it is and
// reports the two events the window handles itself: a click (the left button
// released over the field after a press the field received) and the Enter
// key, which it consumes. It neither reads nor tests its text; taking the
// text over is the window's work.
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

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  void contextMenuEvent(QContextMenuEvent* ereignis) override;

 private:
  Feld feld_;
  // Set by a left press that reached the field, so that the release of a
  // press the window swallowed is no click.
  bool links_gedrueckt_ = false;
};

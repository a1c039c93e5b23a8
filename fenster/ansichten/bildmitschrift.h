#pragma once

#include <string>
#include <vector>

#include "fenster/ansichten/leinwand.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"

// A canvas that draws onto another canvas and keeps every call since the
// last Refresh: the picture as it stands, as drawing calls. A front-end that
// changes its resolution draws the same picture again onto a canvas of the
// new resolution, and reads the picture's texts out for screen readers.
//
// A Refresh erases the whole surface, so it starts the record anew, with a
// move to the current position where that is known (MoveTo and LineTo set
// it; after a TextOut it depends on the font, and every view moves before it
// draws a line).
class Bildmitschrift : public LeinwandAufzeichnung {
 public:
  explicit Bildmitschrift(Leinwand& ziel) : ziel_(&ziel) {}

  // Later calls draw onto this canvas; the record stays.
  void ziel_setzen(Leinwand& ziel) { ziel_ = &ziel; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Refresh(Farbe fensterfarbe) override;

  // Ends the drawing of one handler. The output view drawn twice in a row
  // gives the same picture as drawn once, so a section equal to the one
  // before it is dropped, and the record stays as long as the picture.
  void abschnitt_beenden();

  // The texts of the picture in drawing order, one line of text per line:
  // pieces written on the same row one after the other form one line.
  std::string bildtext() const;

 private:
  void einstellungen_uebertragen();
  // The current position after a move or a line, with the settings handed on.
  void lage_merken(int x, int y);

  Leinwand* ziel_;
  std::size_t abschnitt_anfang_ = 0;
  std::size_t voriger_abschnitt_ = 0;
  bool lage_bekannt_ = true;
  int lage_x_ = 0, lage_y_ = 0;
};

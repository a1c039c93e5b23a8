#pragma once

#include <string>
#include <vector>

#include "fenster/ansichten/leinwand.h"

// One recorded drawing call with the pen, brush and font in force when it was
// made. MoveTo/LineTo use x1, y1; Rectangle/Ellipse x1..y2; TextOut x1, y1, text;
// Refresh the window colour in farbe.
enum class Befehlsart { MoveTo, LineTo, Rectangle, Ellipse, TextOut, Refresh };

struct Zeichenbefehl {
  Befehlsart art = Befehlsart::MoveTo;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  std::string text;
  Farbe farbe;
  Stift pen;
  Pinsel brush;
  Schrift font;
  friend bool operator==(const Zeichenbefehl&, const Zeichenbefehl&) = default;
};

// A canvas that draws nothing and records every call with the settings in
// force. Tests assert coordinates, colours and texts of what a view draws from
// it; the picture record (Bildmitschrift) is one, kept to draw the picture
// again at another scale (wiedergeben) and to read its texts out.
class LeinwandAufzeichnung : public Leinwand {
 public:
  std::vector<Zeichenbefehl> befehle;

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Refresh(Farbe fensterfarbe) override;

  // The recorded texts in order, and the first text call with this text (or nullptr).
  std::vector<std::string> texte() const;
  const Zeichenbefehl* text_suchen(const std::string& text) const;

 private:
  Zeichenbefehl befehl(Befehlsart art, int x1, int y1, int x2 = 0, int y2 = 0) const;
};

// Draws the recorded calls onto a canvas, each with the pen, brush and font
// it was recorded with.
void wiedergeben(const std::vector<Zeichenbefehl>& befehle, Leinwand& l);

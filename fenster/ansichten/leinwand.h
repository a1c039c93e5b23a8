#pragma once

#include <string>

#include "analyse/farbe.h"

// The drawing surface as the views see it: pen, brush and font settings that
// stay in force until changed, and five primitives. Pixel conventions:
// LineTo excludes its end pixel for pens of width 1 (wider pens draw with
// round tips); Rectangle and Ellipse fill the box from (x1, y1) to
// (x2 - 1, y2 - 1), outline with the pen, inside with the brush unless the
// brush is clear; TextOut places the text by its top-left corner, fills its
// cells only under a solid brush and advances the current position by the
// text width. The views only draw through this interface. Its implementations:
// the rasteriser (Rasterleinwand), which draws into a pixel buffer; the
// recording canvas (LeinwandAufzeichnung), which keeps the calls; and
// Bildleinwand, the canvas a front-end hands the form, which draws into the
// rasteriser and keeps the picture as recorded calls to draw it again at
// another scale.
enum class Stiftstil { psSolid, psDot };
enum class Pinselstil { bsSolid, bsClear };
enum class Schriftabstand { fpDefault, fpFixed };

struct Stift {
  Farbe Color = clBlack;
  int Width = 1;
  Stiftstil Style = Stiftstil::psSolid;
  friend bool operator==(const Stift&, const Stift&) = default;
};

struct Pinsel {
  Farbe Color = clWhite;
  Pinselstil Style = Pinselstil::bsSolid;
  friend bool operator==(const Pinsel&, const Pinsel&) = default;
};

// Height < 0: the character height in pixels (the em size without internal
// leading); Height > 0: the cell height; 0: the start size. The surface starts
// with 8 points (-11 px at 96 dpi) and an empty Name, the face of the system's
// dialogs. The rasteriser draws every font with its own Liberation Sans glyphs
// in the one of its two form sizes, 11 and 13 pixels, that Height comes
// nearest (see schrift.h): Name and Pitch are kept and recorded, but they do
// not change the pixels.
struct Schrift {
  std::string Name;
  Schriftabstand Pitch = Schriftabstand::fpDefault;
  int Height = -11;
  Farbe Color = clWindowText;
  friend bool operator==(const Schrift&, const Schrift&) = default;
};

class Leinwand {
 public:
  virtual ~Leinwand() = default;

  Stift Pen;
  Pinsel Brush;
  Schrift Font;

  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;
  virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
  virtual void TextOut(int x, int y, const std::string& text) = 0;  // UTF-8
  // The window's refresh: the whole surface takes the window colour at once;
  // pen, brush, font and the current position stay as they are.
  virtual void Refresh(Farbe fensterfarbe) = 0;

  // A line from (x1, y1) to (x2, y2): a move to the first point, a line to the second.
  void Linie(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }

  // Sets the font every view uses: "Arial", fixed pitch requested, 13 pixels
  // (drawn as the 13-pixel Liberation Sans; see Schrift).
  void arial13() {
    Font.Name = "Arial";
    Font.Pitch = Schriftabstand::fpFixed;
    Font.Height = -13;
  }
};

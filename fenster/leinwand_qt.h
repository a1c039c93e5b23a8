#pragma once

#include <QFont>
#include <QImage>
#include <QStaticText>
#include <memory>
#include <string>
#include <unordered_map>

#include "fenster/ansichten/leinwand.h"

class QPainter;

// The drawing surface of the window: draws the primitives of Leinwand without
// antialiasing into a backing image (RGB32) that the window paints in its
// paintEvent; it owns no widget and shows nothing by itself.
//
// Rules for the window:
// - bild() hands out the picture drawn so far; it ends the painter that the
//   primitives keep open between calls, so take the image only through it
//   (the next primitive opens the painter again).
// - With a device pixel ratio above 1 the image has the full device
//   resolution and carries the ratio, so lines and texts stay sharp; the
//   drawing calls always use logical pixels.
//
// Conventions: LineTo draws from the current position to (x, y) without the
// end pixel for width-1 pens and makes (x, y) current; wider pens draw with
// round caps. psDot is drawn at width 1, one pixel on and one off, the gaps
// untouched. Rectangle and Ellipse cover (x1, y1)..(x2 - 1, y2 - 1). TextOut
// puts the top-left corner of the text cell at (x, y), fills the cells only
// under a solid brush and moves the current position by the text width.
class LeinwandQt : public Leinwand {
 public:
  // The default size covers the whole client area of the window, including
  // the ground that the redraw cycle fills down to y 739.
  explicit LeinwandQt(int breite = 1024, int hoehe = 740, qreal pixelverhaeltnis = 1.0);
  ~LeinwandQt() override;
  LeinwandQt(const LeinwandQt&) = delete;
  LeinwandQt& operator=(const LeinwandQt&) = delete;

  // The picture drawn so far; ends the open painter first.
  const QImage& bild() const;
  // Ends the open painter so that the image can be read or painted.
  void fertig() const;
  // Changes the device pixel ratio (a window moved to another screen) and
  // keeps the picture, scaled to the new resolution.
  void pixelverhaeltnis_setzen(qreal pixelverhaeltnis);

  int breite() const { return breite_; }
  int hoehe() const { return hoehe_; }

  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Rectangle(int x1, int y1, int x2, int y2) override;
  void Ellipse(int x1, int y1, int x2, int y2) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Refresh(Farbe fensterfarbe) override;

  // The Qt font that a Schrift stands for (face, pixel size, no antialiasing).
  static QFont qt_schrift(const Schrift& schrift);

 private:
  // A text laid out once in the current font, with its advance width.
  struct Textbild {
    QStaticText statisch;
    int breite = 0;
  };
  // What the open painter has been given, so that a primitive sets pen, brush
  // and font only when they differ from the previous call's.
  enum class Malerstift { unbekannt, keiner, breit, umriss, text };
  struct Malerzustand {
    Malerstift stift = Malerstift::unbekannt;
    Farbe stiftfarbe;
    int stiftbreite = 0;
    Stiftstil stiftstil = Stiftstil::psSolid;
    bool pinsel_bekannt = false;
    bool pinsel_voll = false;
    Farbe pinselfarbe;
    bool schrift_gesetzt = false;
  };

  QPainter& maler();
  void schrift_pruefen();
  const Textbild& textbild(const std::string& text);
  void stift_setzen(QPainter& p, Malerstift art);
  void pinsel_setzen(QPainter& p, Pinselstil stil, Farbe farbe);
  void duenne_linie(int x0, int y0, int x1, int y1);
  void breite_linie(int x0, int y0, int x1, int y1);

  int breite_;
  int hoehe_;
  mutable QImage bild_;
  mutable std::unique_ptr<QPainter> maler_;
  Malerzustand malerzustand_;
  int pos_x_ = 0;
  int pos_y_ = 0;
  // The Qt font of the last Schrift used and the texts laid out in it: the
  // redraws write mostly the same texts, and laying them out again each time
  // would cost most of a redraw.
  Schrift schrift_schluessel_;
  QFont schrift_cache_;
  int schrift_zellhoehe_ = 0;
  bool schrift_gueltig_ = false;
  std::unordered_map<std::string, Textbild> texte_;
};

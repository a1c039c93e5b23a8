#include "fenster/leinwand_qt.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QRect>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

QColor qt_farbe(Farbe farbe) {
  return QColor(farbe.r, farbe.g, farbe.b);
}

// The faces the program asks for by name are not installed here; Liberation
// Sans has the same metrics as both, so the layout keeps its widths.
QString schriftname(const std::string& name) {
  if (name.empty()) return QGuiApplication::font().family();
  if (name == "Arial" || name == "MS Sans Serif") return QStringLiteral("Liberation Sans");
  return QString::fromStdString(name);
}

// Coordinates beyond this bound lie far outside any window; shapes are clamped
// to it and lines clipped, so that no pixel loop runs over billions of pixels
// and no difference of two coordinates overflows.
constexpr int grenze = 1 << 20;

int begrenzt(int wert) {
  return std::clamp(wert, -grenze, grenze);
}

bool ausserhalb(int x0, int y0, int x1, int y1) {
  return std::abs(static_cast<long long>(x0)) > grenze ||
         std::abs(static_cast<long long>(y0)) > grenze ||
         std::abs(static_cast<long long>(x1)) > grenze ||
         std::abs(static_cast<long long>(y1)) > grenze;
}

// Clips the segment to the box [-64, breite + 64] x [-64, hoehe + 64]
// (Liang-Barsky); false when nothing of it lies inside. The margin keeps the
// round caps of wide pens and the dot pattern off the visible pixels' edge.
bool linie_zuschneiden(int& x0, int& y0, int& x1, int& y1, int breite, int hoehe) {
  const double px = x0, py = y0;
  const double dx = static_cast<double>(x1) - px, dy = static_cast<double>(y1) - py;
  double t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {px + 64, breite + 64 - px, py + 64, hoehe + 64 - py};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
  }
  if (t0 > t1) return false;
  x1 = static_cast<int>(std::lround(px + t1 * dx));
  y1 = static_cast<int>(std::lround(py + t1 * dy));
  x0 = static_cast<int>(std::lround(px + t0 * dx));
  y0 = static_cast<int>(std::lround(py + t0 * dy));
  return true;
}

QFont schrift_in_pixeln(const QString& familie, int pixel) {
  QFont f(familie);
  f.setPixelSize(std::max(1, pixel));
  // No antialiasing, so texts carry only the pure font colour, and full
  // hinting, so that every glyph advances by whole pixels (a digit 7 px at 13 px).
  f.setStyleStrategy(QFont::NoAntialias);
  f.setHintingPreference(QFont::PreferFullHinting);
  f.setKerning(false);
  return f;
}

// Visits the pixels of the Bresenham line from (x0, y0) to (x1, y1) in order,
// with their step number; the end pixel only with Endpixel::mit.
enum class Endpixel { ohne, mit };

template <typename Besuch>
void bresenham(int x0, int y0, int x1, int y1, Endpixel ende, Besuch besuch) {
  const int dx = std::abs(x1 - x0);
  const int dy = std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  int fehler = dx - dy;
  int x = x0;
  int y = y0;
  for (int schritt = 0;; ++schritt) {
    const bool letztes = x == x1 && y == y1;
    if (letztes && ende == Endpixel::ohne) return;
    besuch(x, y, schritt);
    if (letztes) return;
    const int doppelt = 2 * fehler;
    if (doppelt > -dy) {
      fehler -= dy;
      x += sx;
    }
    if (doppelt < dx) {
      fehler += dx;
      y += sy;
    }
  }
}

// Row or column runs of a width-1 line, collected so that one drawRects call
// paints a whole line.
class Pixelsammler {
 public:
  void punkt(int x, int y) {
    if (!rechtecke_.empty()) {
      QRect& r = rechtecke_.back();
      if (r.height() == 1 && y == r.top()) {
        if (x == r.right() + 1) return r.setRight(x);
        if (x == r.left() - 1) return r.setLeft(x);
      }
      if (r.width() == 1 && x == r.left()) {
        if (y == r.bottom() + 1) return r.setBottom(y);
        if (y == r.top() - 1) return r.setTop(y);
      }
    }
    rechtecke_.emplace_back(x, y, 1, 1);
  }
  const std::vector<QRect>& rechtecke() const { return rechtecke_; }

 private:
  std::vector<QRect> rechtecke_;
};

}  // namespace

LeinwandQt::LeinwandQt(int breite, int hoehe, qreal pixelverhaeltnis)
    : breite_(std::max(1, breite)), hoehe_(std::max(1, hoehe)) {
  if (pixelverhaeltnis < 1.0) pixelverhaeltnis = 1.0;
  bild_ = QImage(qRound(breite_ * pixelverhaeltnis), qRound(hoehe_ * pixelverhaeltnis),
                 QImage::Format_RGB32);
  bild_.setDevicePixelRatio(pixelverhaeltnis);
  bild_.fill(Qt::white);
}

LeinwandQt::~LeinwandQt() {
  fertig();
}

const QImage& LeinwandQt::bild() const {
  fertig();
  return bild_;
}

void LeinwandQt::fertig() const {
  if (maler_) {
    maler_->end();
    maler_.reset();
  }
}

void LeinwandQt::Refresh(Farbe fensterfarbe) {
  fertig();
  bild_.fill(qt_farbe(fensterfarbe));
}

void LeinwandQt::pixelverhaeltnis_setzen(qreal pixelverhaeltnis) {
  if (pixelverhaeltnis < 1.0) pixelverhaeltnis = 1.0;
  if (pixelverhaeltnis == bild_.devicePixelRatio()) return;
  fertig();
  QImage neu(qRound(breite_ * pixelverhaeltnis), qRound(hoehe_ * pixelverhaeltnis),
             QImage::Format_RGB32);
  neu.setDevicePixelRatio(pixelverhaeltnis);
  QPainter p(&neu);
  p.drawImage(QRect(0, 0, breite_, hoehe_), bild_);
  p.end();
  bild_ = std::move(neu);
}

QPainter& LeinwandQt::maler() {
  if (!maler_) {
    maler_ = std::make_unique<QPainter>(&bild_);
    maler_->setRenderHint(QPainter::Antialiasing, false);
    maler_->setRenderHint(QPainter::TextAntialiasing, false);
    malerzustand_ = Malerzustand{};
  }
  return *maler_;
}

QFont LeinwandQt::qt_schrift(const Schrift& schrift) {
  const QString familie = schriftname(schrift.Name);
  // A negative height is the em size in pixels. A positive one is the height
  // of the whole cell, so the em size is the largest whose cell still fits.
  // Zero asks for the default size.
  if (schrift.Height < 0) return schrift_in_pixeln(familie, -schrift.Height);
  if (schrift.Height == 0) return schrift_in_pixeln(familie, 11);
  int pixel = schrift.Height;
  while (pixel > 1) {
    QFontMetrics m(schrift_in_pixeln(familie, pixel));
    if (m.ascent() + m.descent() <= schrift.Height) break;
    --pixel;
  }
  return schrift_in_pixeln(familie, pixel);
}

// Builds the Qt font anew only when face, pitch or size changed; the colour
// plays no part in it.
void LeinwandQt::schrift_pruefen() {
  Schrift schluessel = Font;
  schluessel.Color = clBlack;
  if (schrift_gueltig_ && schluessel == schrift_schluessel_) return;
  schrift_cache_ = qt_schrift(schluessel);
  const QFontMetrics masse(schrift_cache_);
  schrift_zellhoehe_ = masse.ascent() + masse.descent();
  schrift_schluessel_ = schluessel;
  schrift_gueltig_ = true;
  texte_.clear();
  malerzustand_.schrift_gesetzt = false;
}

const LeinwandQt::Textbild& LeinwandQt::textbild(const std::string& text) {
  auto gefunden = texte_.find(text);
  if (gefunden != texte_.end()) return gefunden->second;
  // Changing numbers would let the cache grow without end.
  if (texte_.size() >= 4096) texte_.clear();
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  Textbild bild;
  bild.statisch = QStaticText(qtext);
  bild.statisch.setTextFormat(Qt::PlainText);
  bild.statisch.prepare(QTransform(), schrift_cache_);
  bild.breite = QFontMetrics(schrift_cache_).horizontalAdvance(qtext);
  return texte_.emplace(text, std::move(bild)).first->second;
}

void LeinwandQt::stift_setzen(QPainter& p, Malerstift art) {
  Malerzustand& m = malerzustand_;
  if (m.stift == art &&
      (art == Malerstift::keiner ||
       (m.stiftfarbe == Pen.Color && m.stiftbreite == Pen.Width && m.stiftstil == Pen.Style)))
    return;
  const QColor farbe = qt_farbe(Pen.Color);
  switch (art) {
    case Malerstift::keiner:
    case Malerstift::unbekannt:
    case Malerstift::text:
      p.setPen(Qt::NoPen);
      break;
    case Malerstift::breit:
      p.setPen(QPen(farbe, Pen.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      break;
    case Malerstift::umriss:
      if (Pen.Style == Stiftstil::psDot)
        p.setPen(QPen(farbe, 1, Qt::DotLine, Qt::FlatCap, Qt::MiterJoin));
      else
        p.setPen(QPen(farbe, std::max(1, Pen.Width), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
      break;
  }
  m.stift = art;
  m.stiftfarbe = Pen.Color;
  m.stiftbreite = Pen.Width;
  m.stiftstil = Pen.Style;
}

void LeinwandQt::pinsel_setzen(QPainter& p, Pinselstil stil, Farbe farbe) {
  Malerzustand& m = malerzustand_;
  const bool voll = stil == Pinselstil::bsSolid;
  if (m.pinsel_bekannt && m.pinsel_voll == voll && (!voll || m.pinselfarbe == farbe)) return;
  if (voll)
    p.setBrush(qt_farbe(farbe));
  else
    p.setBrush(Qt::NoBrush);
  m.pinsel_bekannt = true;
  m.pinsel_voll = voll;
  m.pinselfarbe = farbe;
}

void LeinwandQt::MoveTo(int x, int y) {
  pos_x_ = x;
  pos_y_ = y;
}

void LeinwandQt::LineTo(int x, int y) {
  int x0 = pos_x_, y0 = pos_y_, x1 = x, y1 = y;
  const bool sichtbar =
      !ausserhalb(x0, y0, x1, y1) || linie_zuschneiden(x0, y0, x1, y1, breite_, hoehe_);
  if (sichtbar) {
    if (Pen.Width <= 1 || Pen.Style == Stiftstil::psDot)
      duenne_linie(x0, y0, x1, y1);
    else
      breite_linie(x0, y0, x1, y1);
  }
  pos_x_ = x;
  pos_y_ = y;
}

// Bresenham over the pixels from (x0, y0) towards (x1, y1), the end pixel left
// out. A dotted pen sets every second pixel and leaves the others untouched.
void LeinwandQt::duenne_linie(int x0, int y0, int x1, int y1) {
  const bool gepunktet = Pen.Style == Stiftstil::psDot;
  Pixelsammler pixel;
  bresenham(x0, y0, x1, y1, Endpixel::ohne, [&](int x, int y, int schritt) {
    if (!gepunktet || schritt % 2 == 0) pixel.punkt(x, y);
  });
  if (pixel.rechtecke().empty()) return;
  QPainter& p = maler();
  stift_setzen(p, Malerstift::keiner);
  pinsel_setzen(p, Pinselstil::bsSolid, Pen.Color);
  p.drawRects(pixel.rechtecke().data(), static_cast<int>(pixel.rechtecke().size()));
}

namespace {

// The rows of a round pen tip of the given width, as spans relative to the
// line's pixel: an odd width is centred on the pixel, an even one on its top
// left corner (as Qt centres wide pens). A pixel belongs to the tip when its
// centre lies within half the width of that centre.
std::vector<QRect> stiftspitze(int breite) {
  std::vector<QRect> zeilen;
  const int von = -(breite / 2);
  const int bis = (breite - 1) / 2;
  const double mitte = breite % 2 == 0 ? 0.5 : 0.0;
  const double radius2 = breite * breite / 4.0;
  for (int dy = von; dy <= bis; ++dy) {
    int links = bis + 1;
    int rechts = von - 1;
    for (int dx = von; dx <= bis; ++dx) {
      const double ax = dx + mitte, ay = dy + mitte;
      if (ax * ax + ay * ay <= radius2) {
        links = std::min(links, dx);
        rechts = std::max(rechts, dx);
      }
    }
    if (links <= rechts) zeilen.emplace_back(links, dy, rechts - links + 1, 1);
  }
  return zeilen;
}

}  // namespace

// Covered extent of a wide line along its minor axis, one entry per position
// on its major axis: the union of all pen tips stamped there.
class Streifen {
 public:
  Streifen(int von, int bis)
      : von_(von), unten_(bis - von + 1, INT_MAX), oben_(bis - von + 1, INT_MIN) {}
  void decken(int haupt, int neben) {
    const auto i = static_cast<std::size_t>(haupt - von_);
    unten_[i] = std::min(unten_[i], neben);
    oben_[i] = std::max(oben_[i], neben);
  }
  // One rectangle per position; `quer` swaps the axes back for a steep line.
  std::vector<QRect> rechtecke(bool quer) const {
    std::vector<QRect> r;
    r.reserve(unten_.size());
    for (std::size_t i = 0; i < unten_.size(); ++i) {
      if (unten_[i] > oben_[i]) continue;
      const int haupt = von_ + static_cast<int>(i);
      const int laenge = oben_[i] - unten_[i] + 1;
      r.push_back(quer ? QRect(unten_[i], haupt, laenge, 1) : QRect(haupt, unten_[i], 1, laenge));
    }
    return r;
  }

 private:
  int von_;
  std::vector<int> unten_, oben_;
};

// A wide line is the round pen tip stamped on every pixel of the Bresenham
// line, both ends included, which gives round caps and joins. The stamps are
// merged into one span per column (or per row for a flat line) and filled as
// rectangles: many times faster than stroking the line's outline, and the
// curves of the plots consist of hundreds of such segments.
void LeinwandQt::breite_linie(int x0, int y0, int x1, int y1) {
  QPainter& p = maler();
  if (Pen.Width > 8) {
    // Pens this wide are not used by the views; Qt strokes them.
    stift_setzen(p, Malerstift::breit);
    p.drawLine(QPoint(x0, y0), QPoint(x1, y1));
    return;
  }
  static std::vector<QRect> spitzen[9];
  const int breite = Pen.Width;
  if (spitzen[breite].empty()) spitzen[breite] = stiftspitze(breite);
  const std::vector<QRect>& spitze = spitzen[breite];
  // Spans run across the major axis: columns for a steep line, rows for a flat one.
  const bool flach = std::abs(x1 - x0) >= std::abs(y1 - y0);
  const int rand = breite;
  Streifen streifen = flach ? Streifen(std::min(y0, y1) - rand, std::max(y0, y1) + rand)
                            : Streifen(std::min(x0, x1) - rand, std::max(x0, x1) + rand);
  bresenham(x0, y0, x1, y1, Endpixel::mit, [&](int x, int y, int) {
    for (const QRect& zeile : spitze) {
      const int zy = y + zeile.top();
      for (int zx = x + zeile.left(); zx <= x + zeile.right(); ++zx) {
        if (flach)
          streifen.decken(zy, zx);
        else
          streifen.decken(zx, zy);
      }
    }
  });
  const std::vector<QRect> flaechen = streifen.rechtecke(flach);
  stift_setzen(p, Malerstift::keiner);
  pinsel_setzen(p, Pinselstil::bsSolid, Pen.Color);
  p.drawRects(flaechen.data(), static_cast<int>(flaechen.size()));
}

namespace {

// Brings a box into range and order (x1 <= x2, y1 <= y2); false when it
// covers no pixel.
bool box_ordnen(int& x1, int& y1, int& x2, int& y2) {
  x1 = begrenzt(x1);
  y1 = begrenzt(y1);
  x2 = begrenzt(x2);
  y2 = begrenzt(y2);
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  return x2 - x1 >= 1 && y2 - y1 >= 1;
}

}  // namespace

void LeinwandQt::Rectangle(int x1, int y1, int x2, int y2) {
  if (!box_ordnen(x1, y1, x2, y2)) return;
  QPainter& p = maler();
  if (Pen.Width <= 1 && Pen.Style == Stiftstil::psSolid) {
    // Exact pixels: the inside first, then the four edges on the box's border.
    if (Brush.Style == Pinselstil::bsSolid && x2 - x1 > 2 && y2 - y1 > 2)
      p.fillRect(QRect(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2), qt_farbe(Brush.Color));
    const QColor stift = qt_farbe(Pen.Color);
    p.fillRect(QRect(x1, y1, x2 - x1, 1), stift);
    p.fillRect(QRect(x1, y2 - 1, x2 - x1, 1), stift);
    p.fillRect(QRect(x1, y1, 1, y2 - y1), stift);
    p.fillRect(QRect(x2 - 1, y1, 1, y2 - y1), stift);
    return;
  }
  stift_setzen(p, Malerstift::umriss);
  pinsel_setzen(p, Brush.Style, Brush.Color);
  // A QRect of width w is outlined from x to x + w, so this box ends at x2 - 1.
  p.drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void LeinwandQt::Ellipse(int x1, int y1, int x2, int y2) {
  if (!box_ordnen(x1, y1, x2, y2)) return;
  QPainter& p = maler();
  stift_setzen(p, Malerstift::umriss);
  pinsel_setzen(p, Brush.Style, Brush.Color);
  p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

// A static text puts the top of its line at the given point, so the baseline
// falls at y + ascent as the convention asks.
void LeinwandQt::TextOut(int x, int y, const std::string& text) {
  schrift_pruefen();
  const Textbild& bild = textbild(text);
  pos_x_ = static_cast<int>(std::min<long long>(static_cast<long long>(x) + bild.breite, INT_MAX));
  pos_y_ = y;
  if (ausserhalb(x, y, x, y)) return;
  QPainter& p = maler();
  if (Brush.Style == Pinselstil::bsSolid && bild.breite > 0)
    p.fillRect(QRect(x, y, bild.breite, schrift_zellhoehe_), qt_farbe(Brush.Color));
  if (!malerzustand_.schrift_gesetzt) {
    p.setFont(schrift_cache_);
    malerzustand_.schrift_gesetzt = true;
  }
  // Text takes the pen's colour in Qt, so the pen becomes the font colour.
  if (malerzustand_.stift != Malerstift::text || !(malerzustand_.stiftfarbe == Font.Color)) {
    p.setPen(qt_farbe(Font.Color));
    malerzustand_.stift = Malerstift::text;
    malerzustand_.stiftfarbe = Font.Color;
  }
  p.drawStaticText(QPoint(x, y), bild.statisch);
}

#include "fenster/qt/steuerskala.h"

#include <QFont>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <cmath>

#include "fenster/qt/beschriftung.h"

namespace {

constexpr char grundlage_lage[] = "oberwelle_grundlage_lage";
constexpr char grundlage_schrift[] = "oberwelle_grundlage_schrift";
constexpr char zeilenabstand[] = "oberwelle_zeilenabstand";
constexpr char formskala_eigenschaft[] = "oberwelle_formskala";
constexpr char nicht_skaliert[] = "oberwelle_nicht_skaliert";

// Whether w or a widget it lies in up to the window is left out.
bool ausgenommen(const QWidget* w, const QWidget& fenster) {
  for (; w != nullptr && w != &fenster; w = w->parentWidget())
    if (w->property(nicht_skaliert).toBool()) return true;
  return false;
}

int mal(int n, double f) {
  return qRound(n * f);
}

// Rounded down, with a hair of tolerance so that 13 * 1.25 stays 16.
int mal_abgerundet(int n, double f) {
  return static_cast<int>(std::floor(n * f + 1e-9));
}

// A font the widget sets itself (not one it inherits) is scaled on the
// widget; inherited ones follow their parent. The pixel size is rounded
// down: glyphs grow in steps, and a caption that only just fits its box at
// scale 1 would reach beyond the scaled box with the next larger size.
void schrift_skalieren(QWidget& w, double f) {
  if (!w.isWindow() && !w.testAttribute(Qt::WA_SetFont)) return;
  QVariant grund = w.property(grundlage_schrift);
  if (!grund.isValid()) {
    grund = w.font().pixelSize();
    w.setProperty(grundlage_schrift, grund);
  }
  if (grund.toInt() <= 0) return;
  QFont schrift = w.font();
  schrift.setPixelSize(std::max(1, mal_abgerundet(grund.toInt(), f)));
  w.setFont(schrift);
}

void lage_skalieren(QWidget& w, double f, QPoint versatz) {
  QVariant grund = w.property(grundlage_lage);
  if (!grund.isValid()) {
    grund = w.geometry();
    w.setProperty(grundlage_lage, grund);
  }
  const QRect r = grund.toRect();
  w.setGeometry(mal(r.x(), f) + versatz.x(), mal(r.y(), f) + versatz.y(), mal(r.width(), f),
                mal(r.height(), f));
}

}  // namespace

void steuerelemente_skalieren(QWidget& fenster, double formskala, QPoint versatz) {
  schrift_skalieren(fenster, formskala);
  auto alle = fenster.findChildren<QWidget*>();
  alle.removeIf([&fenster](const QWidget* w) { return ausgenommen(w, fenster); });
  for (QWidget* w : alle) schrift_skalieren(*w, formskala);
  for (QWidget* w : alle) {
    if (w->isWindow()) continue;
    const bool oben = w->parentWidget() == &fenster;
    lage_skalieren(*w, formskala, oben ? versatz : QPoint());
    if (w->property(zeilenabstand).isValid()) w->setProperty(formskala_eigenschaft, formskala);
    if (auto* b = qobject_cast<Beschriftung*>(w)) {
      // A caption keeps the width its text needs, as when its text was set.
      b->skala_setzen(formskala);
      const int noetig = b->textbreite(b->text());
      if (noetig > b->width()) b->resize(noetig, b->height());
    }
  }
}

int kreisgroesse(int stilgroesse, const QWidget& item) {
  const QVariant abstand = item.property(zeilenabstand);
  if (!abstand.isValid()) return stilgroesse;
  const QVariant skala = item.property(formskala_eigenschaft);
  const double f = skala.isValid() ? skala.toDouble() : 1.0;
  return std::max(1, std::min(mal(stilgroesse, f), mal_abgerundet(abstand.toInt(), f) + 1));
}

void zeilenabstand_merken(QWidget& item, int pixel) {
  item.setProperty(zeilenabstand, pixel);
}

void nicht_skalieren(QWidget& w) {
  w.setProperty(nicht_skaliert, true);
}

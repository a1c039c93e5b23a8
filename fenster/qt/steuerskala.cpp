#include "fenster/qt/steuerskala.h"

#include <QFont>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>

#include "fenster/qt/beschriftung.h"

namespace {

constexpr char grundlage_lage[] = "oberwelle_grundlage_lage";
constexpr char grundlage_schrift[] = "oberwelle_grundlage_schrift";

int mal(int n, double f) {
  return qRound(n * f);
}

// A font the widget sets itself (not one it inherits) is scaled on the
// widget; inherited ones follow their parent.
void schrift_skalieren(QWidget& w, double f) {
  if (!w.isWindow() && !w.testAttribute(Qt::WA_SetFont)) return;
  QVariant grund = w.property(grundlage_schrift);
  if (!grund.isValid()) {
    grund = w.font().pixelSize();
    w.setProperty(grundlage_schrift, grund);
  }
  if (grund.toInt() <= 0) return;
  QFont schrift = w.font();
  schrift.setPixelSize(std::max(1, mal(grund.toInt(), f)));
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
  const auto alle = fenster.findChildren<QWidget*>();
  for (QWidget* w : alle) schrift_skalieren(*w, formskala);
  for (QWidget* w : alle) {
    if (w->isWindow()) continue;
    const bool oben = w->parentWidget() == &fenster;
    lage_skalieren(*w, formskala, oben ? versatz : QPoint());
    if (auto* b = qobject_cast<Beschriftung*>(w)) {
      // A caption keeps the width its text needs, as when its text was set.
      b->skala_setzen(formskala);
      const int noetig = b->textbreite(b->text());
      if (noetig > b->width()) b->resize(noetig, b->height());
    }
  }
}

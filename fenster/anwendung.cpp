#include "fenster/anwendung.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include "analyse/farbe.h"

namespace {

QColor qt_farbe(Farbe farbe) {
  return QColor(farbe.r, farbe.g, farbe.b);
}

// Fusion's own palette with the face and text colours replaced, so that
// panels and buttons have the same grey on every desktop theme.
QPalette anwendungspalette() {
  QPalette palette = QApplication::style()->standardPalette();
  const QColor flaeche = qt_farbe(clBtnFace);
  const QColor text = qt_farbe(clWindowText);
  palette.setColor(QPalette::Window, flaeche);
  palette.setColor(QPalette::Button, flaeche);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Base, qt_farbe(clWhite));
  return palette;
}

}  // namespace

void anwendung_einrichten(QApplication& anwendung) {
  anwendung.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  anwendung.setPalette(anwendungspalette());
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  // The system's dialog face, 8 points at 96 dpi: fixed here so that message
  // boxes and the first schematic look the same whatever fonts the desktop has.
  QFont dialogschrift(QStringLiteral("Liberation Sans"));
  dialogschrift.setPixelSize(11);
  anwendung.setFont(dialogschrift);
}

#include "fenster/qt/anwendung.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLibraryInfo>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTranslator>

#include "analyse/farbe.h"
#include "fenster/formular/fensterdaten.h"
#include "fenster/qt/steuerskala.h"

namespace {

QColor qt_farbe(Farbe farbe) {
  return QColor(farbe.r, farbe.g, farbe.b);
}

// Fusion marks a focused button only by a faint tint of its outline, and a
// focused radio button only after a key was pressed. The window is also used
// by the keyboard alone, so whichever button or item of the output choice
// holds the focus gets a clear frame: a solid line in the text colour, three
// pixels inside a button's edge, around an item's caption.
class Fokusstil : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, option, maler, widget);
    if (!(option->state & State_HasFocus)) return;
    QRect rahmen;
    QPalette::ColorRole farbe = QPalette::ButtonText;
    if (element == CE_PushButton) {
      rahmen = option->rect.adjusted(3, 3, -4, -4);
    } else if (element == CE_RadioButton) {
      rahmen = subElementRect(SE_RadioButtonFocusRect, option, widget);
      farbe = QPalette::WindowText;
    } else {
      return;
    }
    maler->save();
    maler->setRenderHint(QPainter::Antialiasing, false);
    maler->setPen(QPen(option->palette.color(farbe), 1));
    maler->setBrush(Qt::NoBrush);
    maler->drawRect(rahmen);
    maler->restore();
  }

  // The circle of an item of the output choice follows the form scale.
  int pixelMetric(PixelMetric metrik, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int wert = QProxyStyle::pixelMetric(metrik, option, widget);
    const bool kreis =
        metrik == PM_ExclusiveIndicatorWidth || metrik == PM_ExclusiveIndicatorHeight;
    return kreis && widget != nullptr ? kreisgroesse(wert, *widget) : wert;
  }
};

// Fusion's own palette with the face and text colours replaced, so that
// panels and buttons have the same grey on every desktop theme.
QPalette anwendungspalette() {
  QPalette palette = QApplication::style()->standardPalette();
  const QColor flaeche = qt_farbe(flaechenfarbe);
  const QColor text = qt_farbe(clWindowText);
  palette.setColor(QPalette::Window, flaeche);
  palette.setColor(QPalette::Button, flaeche);
  palette.setColor(QPalette::WindowText, text);
  palette.setColor(QPalette::ButtonText, text);
  palette.setColor(QPalette::Text, text);
  palette.setColor(QPalette::Base, qt_farbe(clWhite));
  return palette;
}

// Qt's own texts in German: the file dialog, its questions and the standard
// buttons. Without the translation (Debian's qt6-translations-l10n) they stay
// English, and the window works as before.
void deutsch_laden(QApplication& anwendung) {
  auto* uebersetzung = new QTranslator(&anwendung);
  if (uebersetzung->load(QStringLiteral("qtbase_de"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    anwendung.installTranslator(uebersetzung);
  else
    delete uebersetzung;
}

}  // namespace

void anwendung_einrichten(QApplication& anwendung) {
  anwendung.setStyle(new Fokusstil(QStyleFactory::create(QStringLiteral("Fusion"))));
  anwendung.setPalette(anwendungspalette());
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  // The system's dialog face, 8 points at 96 dpi: fixed here so that message
  // boxes and the first schematic look the same whatever fonts the desktop has.
  QFont dialogschrift(QStringLiteral("Liberation Sans"));
  dialogschrift.setPixelSize(11);
  anwendung.setFont(dialogschrift);
  deutsch_laden(anwendung);
}

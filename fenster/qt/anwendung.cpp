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
#include <deque>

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
//
// It also draws every widget with one palette per set of colours. Qt gives
// each widget a copy of the palette with a cache key of its own, and Fusion
// keeps the pictures of buttons and frames in Qt's pixmap cache under that
// key: every message box, made anew for each message, added its pictures
// once more (about 8 to 16 kB a box) until the cache was full. With the
// first palette of the same colours in the style option, equal widgets share
// their pictures.
class Fokusstil : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* maler,
                     const QWidget* widget) const override {
    QProxyStyle::drawPrimitive(element, mit_gemeinsamer_palette(option), maler, widget);
  }

  void drawComplexControl(ComplexControl element, const QStyleOptionComplex* option,
                          QPainter* maler, const QWidget* widget) const override {
    mit_gemeinsamer_palette(option);
    QProxyStyle::drawComplexControl(element, option, maler, widget);
  }

  void drawControl(ControlElement element, const QStyleOption* option, QPainter* maler,
                   const QWidget* widget) const override {
    QProxyStyle::drawControl(element, mit_gemeinsamer_palette(option), maler, widget);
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

 private:
  // The option is the caller's own, made for this one drawing; only its
  // palette is exchanged for an equal one, the colour group kept.
  const QStyleOption* mit_gemeinsamer_palette(const QStyleOption* option) const {
    if (option == nullptr) return option;
    auto* eigene = const_cast<QStyleOption*>(option);
    const QPalette::ColorGroup gruppe = option->palette.currentColorGroup();
    eigene->palette = gemeinsame_palette(option->palette);
    eigene->palette.setCurrentColorGroup(gruppe);
    return option;
  }

  const QPalette& gemeinsame_palette(const QPalette& palette) const {
    for (const QPalette& bekannt : paletten_)
      if (bekannt == palette) return bekannt;
    // The window has a handful of colour sets; a program that made ever new
    // ones would keep its own copies rather than fill this list.
    if (paletten_.size() >= 64) return palette;
    return paletten_.emplace_back(palette);
  }

  mutable std::deque<QPalette> paletten_;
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

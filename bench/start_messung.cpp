// Start of the program up to its first complete picture: creates the window on
// the offscreen platform, waits for the activation and its redraw, paints the
// window once and exits. With the argument "alle" it also draws the output view
// and the frequency response before it exits, so that its peak memory covers
// every view. With "leer" it starts a bare window instead, one label and one
// line edit on the same application set-up, which paints once: the yardstick
// for what Qt alone costs. Run time and peak memory are measured from outside.
//
// Both wait in an event loop that checks after every pass, as the program's
// own loop runs (warten.h), so that sleeps do not count as work.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>
#include <cstring>

#include "fenster/qt/Unit1.h"
#include "fenster/qt/anwendung.h"
#include "warten.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", OBERWELLE_OFFSCREEN);
  QApplication anwendung(argc, argv);
  anwendung_einrichten(anwendung);
  if (argc > 1 && std::strcmp(argv[1], "leer") == 0) {
    QWidget fenster;
    fenster.resize(1024, 715);
    QLabel label(QStringLiteral("A0 ="), &fenster);
    QLineEdit feld(QStringLiteral(" 4.00000E+001"), &fenster);
    feld.move(55, 64);
    fenster.show();
    if (!warten_bis([&] { return fenster.windowHandle() && fenster.windowHandle()->isExposed(); }))
      return 1;
    fenster.repaint();
    return 0;
  }
  TForm1 form;
  form.show();
  if (!warten_bis([&] { return form.zeichenlaeufe_vollendet() >= 1; })) return 1;
  form.repaint();
  if (argc > 1 && std::strcmp(argv[1], "alle") == 0) {
    // Each button acts when it holds the focus, as after the user's press.
    form.steuerelemente().Button1->setFocus(Qt::MouseFocusReason);
    form.uefkt_anz();
    form.steuerelemente().B_ua->setFocus(Qt::MouseFocusReason);
    form.B_uaClick();
    form.repaint();
  }
  return 0;
}

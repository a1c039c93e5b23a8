// Start of the program up to its first complete picture: creates the window on
// the offscreen platform, waits for the activation and its redraw, paints the
// window once and exits. With the argument "alle" it also draws the output view
// and the frequency response before it exits, so that its peak memory covers
// every view. Its run time and peak memory are measured from outside.
#include <QApplication>
#include <QPushButton>
#include <QtTest/QtTest>
#include <cstring>

#include "fenster/Unit1.h"
#include "fenster/anwendung.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication anwendung(argc, argv);
  anwendung_einrichten(anwendung);
  TForm1 form;
  form.show();
  if (!QTest::qWaitFor([&] { return form.zeichenlaeufe_vollendet() >= 1; }, 10000)) return 1;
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

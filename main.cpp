#include <QApplication>

#include "fenster/qt/Unit1.h"
#include "fenster/qt/anwendung.h"

// Creates the one window and runs the event loop until it is closed; the
// window's activation does the start-up work. Nothing is saved at the end.
int main(int argc, char* argv[]) {
  QApplication anwendung(argc, argv);
  anwendung_einrichten(anwendung);
  TForm1 fenster;
  fenster.show();
  return anwendung.exec();
}

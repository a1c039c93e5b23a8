#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <string>

#include "fenster/mitnahme/verweis.h"
#include "fenster/qt/Unit1.h"
#include "fenster/qt/anwendung.h"

// Creates the one window and runs the event loop until it is closed; the
// window's activation does the start-up work. Nothing is saved at the end.
//
// One argument may name a setup: a link ("https://…/#EA0=…") or its fragment
// ("#EA0=…" or "EA0=…"), applied by the activation. Qt's own options are
// taken out before; anything else ends the program with a usage line.
int main(int argc, char* argv[]) {
  QApplication anwendung(argc, argv);
  const QStringList argumente = QApplication::arguments().mid(1);
  if (argumente.size() > 1 || (argumente.size() == 1 && argumente[0].startsWith('-'))) {
    std::fputs("Aufruf: oberwelle [Link oder Fragment, z. B. \"#EA0=40&UA=3\"]\n", stderr);
    return 2;
  }
  anwendung_einrichten(anwendung);
  TForm1 fenster;
  if (!argumente.isEmpty())
    fenster.formular().verweis_vormerken(
        std::string(verweis_aus_adresse(argumente[0].toStdString())));
  fenster.show();
  return anwendung.exec();
}

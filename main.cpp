#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <string>

#include "fenster/mitnahme/verweis.h"
#include "fenster/qt/Unit1.h"
#include "fenster/qt/anwendung.h"

namespace {

constexpr const char* aufruf =
    "Aufruf: oberwelle [Link oder Fragment, z. B. \"#EA0=40&UA=3\"]\n"
    "       oberwelle --help\n";

bool hilfe_verlangt(int argc, char* argv[]) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) return true;
  return false;
}

}  // namespace

// Creates the one window and runs the event loop until it is closed; the
// window's activation does the start-up work. Nothing is saved at the end.
//
// One argument may name a setup: a link ("https://…/#EA0=…") or its fragment
// ("#EA0=…" or "EA0=…"), applied by the activation. "--help" (or "-h") prints
// the usage and ends, without opening a window, so it works without a
// display too. Qt's own options are taken out before; anything else ends the
// program with the usage on stderr and status 2.
int main(int argc, char* argv[]) {
  if (hilfe_verlangt(argc, argv)) {
    std::fputs(aufruf, stdout);
    return 0;
  }
  QApplication anwendung(argc, argv);
  const QStringList argumente = QApplication::arguments().mid(1);
  if (argumente.size() > 1 || (argumente.size() == 1 && argumente[0].startsWith('-'))) {
    std::fputs(aufruf, stderr);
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

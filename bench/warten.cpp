/*
 * The nested event loop ends through either of two timers: the check that finds the condition
 * true, which alone sets the result, or the single-shot deadline, which leaves it false.
 */
#include "warten.h"

#include <QEventLoop>
#include <QTimer>

bool warten_bis(const std::function<bool()>& bedingung) {
  QEventLoop schleife;
  bool erfuellt = false;
  QTimer pruefung;
  pruefung.setInterval(0);
  QObject::connect(&pruefung, &QTimer::timeout, [&] {
    if (bedingung()) {
      erfuellt = true;
      schleife.quit();
    }
  });
  QTimer frist;
  frist.setSingleShot(true);
  QObject::connect(&frist, &QTimer::timeout, &schleife, &QEventLoop::quit);
  frist.start(10000);
  pruefung.start();
  schleife.exec();
  return erfuellt;
}

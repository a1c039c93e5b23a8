// A long session in one process: first a number of refused entries ("abc"
// into A0 and Tab, each answered "Fehler" box), then a number of fault cycles
// (R3 = 0 with R1 = 0 and Tab faults, Shift+Tab back faults again, R3 = 5
// and Tab redraws), each box answered with its OK button. After every 100
// entries or cycles it prints the heap in use (glibc's count of the main
// arena's allocated bytes), the resident memory, the objects below the window
// and the top-level widgets, so that growth per cycle shows as the difference
// of two lines; at the end the same once more after emptying Qt's pixmap
// cache. Runs on the platform that QT_QPA_PLATFORM names, offscreen if none;
// under heaptrack or valgrind's massif it shows where any growth is allocated.
// A third argument sets the pixmap cache's limit in kB (0 keeps nothing), to
// see what grows besides that cache.
//
//   dauerlauf [eingaben=1000] [fehlerzyklen=500] [pixmap-cache-kB]
#include <malloc.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmapCache>
#include <QTimer>
#include <QWindow>
#include <QtTest/QtTest>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#ifdef OBERWELLE_XCB
#include <xcb/xcb.h>
#endif

#include "eingabe/felder.h"
#include "fenster/qt/Unit1.h"
#include "fenster/qt/anwendung.h"
#include "fenster/qt/eingabefeld.h"
#include "warten.h"

namespace {

// Presses OK on every message box once it is on the screen; counts them.
class Boxbeantworter {
 public:
  Boxbeantworter() {
    zeitgeber_.setInterval(1);
    QObject::connect(&zeitgeber_, &QTimer::timeout, [this] { pruefen(); });
    zeitgeber_.start();
  }
  long anzahl() const { return anzahl_; }

 private:
  void pruefen() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || box->windowHandle() == nullptr || !box->windowHandle()->isExposed())
      return;
    ++anzahl_;
    box->button(QMessageBox::Ok)->click();
  }

  QTimer zeitgeber_;
  long anzahl_ = 0;
};

long resident_kb() {
  std::ifstream statm("/proc/self/statm");
  long seiten = 0, resident = 0;
  statm >> seiten >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

void stand(const char* phase, long n, const TForm1& form, const Boxbeantworter& antwort) {
  const struct mallinfo2 info = mallinfo2();
  std::printf("%-12s %6ld  boxen %6ld  heap %8zu B  resident %6ld kB  kinder %4lld  fenster %lld\n",
              phase, n, antwort.anzahl(), info.uordblks + info.hblkhd, resident_kb(),
              static_cast<long long>(form.findChildren<QObject*>().size()),
              static_cast<long long>(QApplication::topLevelWidgets().size()));
  std::fflush(stdout);
}

// Asks for the window's activation. On X a window manager may refuse it, as
// these key events carry no time stamp of a real input; the driver then sets
// the X input focus itself, as a click into the window would.
void fenster_aktivieren(TForm1& form) {
  form.activateWindow();
#ifdef OBERWELLE_XCB
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() == QStringLiteral("xcb") && x11 != nullptr) {
    xcb_set_input_focus(x11->connection(), XCB_INPUT_FOCUS_POINTER_ROOT,
                        static_cast<xcb_window_t>(form.winId()), XCB_CURRENT_TIME);
    xcb_flush(x11->connection());
  }
#endif
}

// The focused control once the window is active again: after a box the
// window manager gives the window its activation back a little later, or not
// at all when the box was closed before it had been mapped.
QWidget* fokus(TForm1& form) {
  warten_bis([&] {
    if (!form.isActiveWindow()) fenster_aktivieren(form);
    return form.isActiveWindow() && QApplication::focusWidget() != nullptr;
  });
  QWidget* w = QApplication::focusWidget();
  if (w == nullptr) {
    QWidget* aktiv = QApplication::activeWindow();
    QWidget* modal = QApplication::activeModalWidget();
    std::fprintf(stderr, "kein Fokus: aktiv %s, modal %s\n",
                 aktiv ? aktiv->metaObject()->className() : "-",
                 modal ? modal->metaObject()->className() : "-");
    std::exit(1);
  }
  return w;
}

void taste(TForm1& form, Qt::Key taste, Qt::KeyboardModifiers mod = Qt::NoModifier) {
  QTest::keyClick(fokus(form), taste, mod);
}

// Replaces the focused control's text by typing, then presses the key.
void eingeben(TForm1& form, const char* text, Qt::Key abschluss) {
  taste(form, Qt::Key_A, Qt::ControlModifier);
  for (const char* c = text; *c != '\0'; ++c) QTest::keyClick(fokus(form), *c);
  taste(form, abschluss);
}

void fokus_auf(TForm1& form, Feld feld) {
  fokus(form);
  form.steuerelemente().feld(feld)->setFocus(Qt::OtherFocusReason);
  form.steuerelemente().feld(feld)->selectAll();
}

// The offscreen platform warns at every box that it cannot pass size hints on.
void melden(QtMsgType art, const QMessageLogContext& ort, const QString& text) {
  if (text.contains(QStringLiteral("propagateSizeHints"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(art, ort, text)));
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const long eingaben = argc > 1 ? std::atol(argv[1]) : 1000;
  const long fehlerzyklen = argc > 2 ? std::atol(argv[2]) : 500;
  qInstallMessageHandler(melden);
  QApplication anwendung(argc, argv);
  anwendung_einrichten(anwendung);
  if (argc > 3) QPixmapCache::setCacheLimit(std::atoi(argv[3]));
  TForm1 form;
  form.show();
  if (!warten_bis([&] { return form.zeichenlaeufe_vollendet() >= 1 && form.isActiveWindow(); }))
    return 1;
  Boxbeantworter antwort;

  stand("start", 0, form, antwort);
  for (long i = 1; i <= eingaben; ++i) {
    fokus_auf(form, Feld::EA0);
    eingeben(form, "abc", Qt::Key_Tab);
    if (i % 100 == 0) stand("eingaben", i, form, antwort);
  }
  fokus_auf(form, Feld::EA0);
  eingeben(form, "0", Qt::Key_Tab);
  fokus_auf(form, Feld::E_r1);
  eingeben(form, "0", Qt::Key_Tab);
  for (long i = 1; i <= fehlerzyklen; ++i) {
    fokus_auf(form, Feld::E_r3);
    eingeben(form, "0", Qt::Key_Tab);                 // faults; the focus goes on to E_l
    taste(form, Qt::Key_Backtab, Qt::ShiftModifier);  // leaving E_l faults again
    eingeben(form, "5", Qt::Key_Tab);                 // R3 = 5: a complete redraw
    if (i % 100 == 0) stand("fehlerzyklen", i, form, antwort);
  }
  // What of the growth Qt's pixmap cache holds: the style's pictures of the
  // boxes' buttons and frames, bounded by the cache's limit.
  std::printf("pixmap-cache-grenze %d kB\n", QPixmapCache::cacheLimit());
  QPixmapCache::clear();
  stand("cache-leer", fehlerzyklen, form, antwort);
  const long erwartet = eingaben + 2 * fehlerzyklen;
  if (antwort.anzahl() != erwartet) {
    std::fprintf(stderr, "%ld Boxen statt %ld\n", antwort.anzahl(), erwartet);
    return 1;
  }
  return 0;
}

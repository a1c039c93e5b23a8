// Timings of the window on the real Qt canvas (offscreen platform): the redraw
// cycle, the two views on request, and one accepted entry from the take-over
// to the finished picture, alone and with the worked solution's window open. Each measured step
// ends with a synchronous repaint of the window, so the figure includes putting the picture on the
// screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QtTest>

#include "fenster/qt/Unit1.h"
#include "fenster/qt/anwendung.h"
#include "fenster/qt/eingabefeld.h"
#include "fenster/qt/rechenwegfenster.h"

namespace {

TForm1* fenster = nullptr;

void neu_zeichnen(benchmark::State& state) {
  for (auto _ : state) {
    fenster->formular().alles_zeichnen();
    fenster->repaint();
  }
}
BENCHMARK(neu_zeichnen)->Name("alles_zeichnen");

// The same redraw in a window of twice the form's size: the picture drawn
// natively at s = 2, as on a HiDPI screen or a maximised window.
void neu_zeichnen_doppelt(benchmark::State& state) {
  const QSize vorher = fenster->size();
  fenster->resize(QSize(2048, 1480) - (fenster->frameGeometry().size() - vorher));
  QCoreApplication::processEvents();
  if (fenster->skala() != 2.0) state.SkipWithError("the window does not draw at s = 2");
  for (auto _ : state) {
    fenster->formular().alles_zeichnen();
    fenster->repaint();
  }
  fenster->resize(vorher);
  QCoreApplication::processEvents();
}
BENCHMARK(neu_zeichnen_doppelt)->Name("alles_zeichnen_s2");

// A button acts only when it holds the focus, as after the user's press.
// Pressed once before the timing, it must change the picture, so that the
// figure never times a press that did nothing.
bool knopf_bereit(QPushButton* knopf, void (TForm1::*druecken)()) {
  knopf->setFocus(Qt::MouseFocusReason);
  fenster->formular().alles_zeichnen();
  const QImage vorher = fenster->bild().copy();
  (fenster->*druecken)();
  return fenster->bild() != vorher;
}

void ausgangsansicht(benchmark::State& state) {
  if (!knopf_bereit(fenster->steuerelemente().B_ua, &TForm1::B_uaClick))
    state.SkipWithError("UA anzeigen zeichnet nichts");
  for (auto _ : state) {
    fenster->B_uaClick();
    fenster->repaint();
  }
}
BENCHMARK(ausgangsansicht)->Name("ua_anz");

void frequenzgang(benchmark::State& state) {
  if (!knopf_bereit(fenster->steuerelemente().Button1, &TForm1::uefkt_anz))
    state.SkipWithError("Frequenzgang zeichnet nichts");
  for (auto _ : state) {
    fenster->uefkt_anz();
    fenster->repaint();
  }
}
BENCHMARK(frequenzgang)->Name("frequenzgang_anz");

// Types a new amplitude into EA1 and leaves the field with Tab, as a user
// does; the value alternates so that every take-over changes the picture.
void eingabe(benchmark::State& state) {
  QWidget* feld = fenster->steuerelemente().feld(Feld::EA1);
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    feld->setFocus(Qt::TabFocusReason);
    static_cast<QLineEdit*>(feld)->setText(n++ % 2 ? " 80" : " 60");
    state.ResumeTiming();
    QTest::keyClick(feld, Qt::Key_Tab);
    fenster->repaint();
  }
}
BENCHMARK(eingabe)->Name("eingabe_bis_bild");

// The worked solution's window after a take-over: the picture of the view
// built from the state (the document built anew and cut to the part), the
// sheet typeset and drawn, the window painted. The form's own redraw is
// not in it; eingabe_bis_rechenweg below times both together.
void rechenweg_neu(benchmark::State& state) {
  fenster->formular().rechenweg_oeffnen();
  Rechenwegfenster* rw = fenster->rechenwegfenster();
  if (rw == nullptr || !rw->isVisible()) state.SkipWithError("kein Rechenweg-Fenster");
  for (auto _ : state) {
    const Rechenwegbild bild =
        rechenwegbild(fenster->zustand(), fenster->formular().rechenwegsicht());
    rw->zeigen(bild);
    rw->ansicht()->repaint();
  }
  fenster->formular().rechenweg_befehl(Rechenwegbefehl::schliessen);
}
BENCHMARK(rechenweg_neu)->Name("rechenweg_bild")->Unit(benchmark::kMillisecond);

// A take-over in EA1 with the worked solution's window open: the form's
// redraw and the window's new picture.
void eingabe_mit_rechenweg(benchmark::State& state) {
  fenster->formular().rechenweg_oeffnen();
  Rechenwegfenster* rw = fenster->rechenwegfenster();
  if (rw == nullptr || !rw->isVisible()) state.SkipWithError("kein Rechenweg-Fenster");
  QWidget* feld = fenster->steuerelemente().feld(Feld::EA1);
  int n = 0;
  for (auto _ : state) {
    state.PauseTiming();
    feld->setFocus(Qt::TabFocusReason);
    static_cast<QLineEdit*>(feld)->setText(n++ % 2 ? " 80" : " 60");
    state.ResumeTiming();
    QTest::keyClick(feld, Qt::Key_Tab);
    fenster->repaint();
    rw->ansicht()->repaint();
  }
  fenster->formular().rechenweg_befehl(Rechenwegbefehl::schliessen);
}
BENCHMARK(eingabe_mit_rechenweg)->Name("eingabe_bis_rechenweg")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", OBERWELLE_OFFSCREEN);
  QApplication anwendung(argc, argv);
  anwendung_einrichten(anwendung);
  TForm1 form;
  fenster = &form;
  form.show();
  if (!QTest::qWaitForWindowActive(&form) || !form.aktiviert()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

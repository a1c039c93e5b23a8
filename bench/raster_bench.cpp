// The rasteriser alone, without Qt and without the analysis: one full picture
// of the window (redraw cycle, frequency-response view and output view, start
// values), recorded once from the views and replayed onto the raster canvas.
#include <benchmark/benchmark.h>

#include <vector>

#include "bildfolge.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/raster/rasterleinwand.h"

namespace {

// The drawing calls of the last picture of the start values: everything from
// its redraw's Refresh on.
std::vector<Zeichenbefehl> volles_bild() {
  LeinwandAufzeichnung aufzeichnung;
  bildfolge_zeichnen(aufzeichnung, parametersaetze(0).front(), false, [](Bild, bool) {});
  std::vector<Zeichenbefehl>& b = aufzeichnung.befehle;
  std::size_t letzter_refresh = 0;
  for (std::size_t i = 0; i < b.size(); ++i)
    if (b[i].art == Befehlsart::Refresh) letzter_refresh = i;
  return {b.begin() + static_cast<std::ptrdiff_t>(letzter_refresh), b.end()};
}

void abspielen(const std::vector<Zeichenbefehl>& befehle, Leinwand& l) {
  for (const Zeichenbefehl& b : befehle) {
    l.Pen = b.pen;
    l.Brush = b.brush;
    l.Font = b.font;
    switch (b.art) {
      case Befehlsart::MoveTo:
        l.MoveTo(b.x1, b.y1);
        break;
      case Befehlsart::LineTo:
        l.LineTo(b.x1, b.y1);
        break;
      case Befehlsart::Rectangle:
        l.Rectangle(b.x1, b.y1, b.x2, b.y2);
        break;
      case Befehlsart::Ellipse:
        l.Ellipse(b.x1, b.y1, b.x2, b.y2);
        break;
      case Befehlsart::TextOut:
        l.TextOut(b.x1, b.y1, b.text);
        break;
      case Befehlsart::Refresh:
        l.Refresh(b.farbe);
        break;
    }
  }
}

void ganzes_bild(benchmark::State& state) {
  const std::vector<Zeichenbefehl> befehle = volles_bild();
  Rasterleinwand leinwand;
  for (auto _ : state) {
    abspielen(befehle, leinwand);
    benchmark::DoNotOptimize(leinwand.puffer().bytes());
  }
  state.counters["Aufrufe"] = static_cast<double>(befehle.size());
}
BENCHMARK(ganzes_bild)->Name("raster_ganzes_bild");

}  // namespace

BENCHMARK_MAIN();

// The rasteriser alone, without Qt and without the analysis: one full picture
// of the window (redraw cycle, frequency-response view and output view, start
// values), recorded once from the views and replayed onto the raster canvas,
// at the form's scale and at twice the resolution.
#include <benchmark/benchmark.h>

#include <vector>

#include "bildfolge.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/raster/rasterleinwand.h"

namespace {

// The picture at the scale of state.range(0) percent: 100 is the form's own
// pixels, 200 a screen of twice the resolution.
void ganzes_bild(benchmark::State& state) {
  const std::vector<Zeichenbefehl> befehle = volles_startbild();
  Rasterleinwand leinwand(1024, 740, static_cast<double>(state.range(0)) / 100);
  for (auto _ : state) {
    wiedergeben(befehle, leinwand);
    benchmark::DoNotOptimize(leinwand.puffer().bytes());
  }
  state.counters["Aufrufe"] = static_cast<double>(befehle.size());
}
BENCHMARK(ganzes_bild)
    ->Name("raster_ganzes_bild")
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

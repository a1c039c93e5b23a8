#include <benchmark/benchmark.h>

#include "analyse/uefkt.h"
#include "analyse/wellen.h"

// The analysis work of one redraw cycle: the input view runs the waveform
// analysis, the input time plot runs it again, and the cycle computes the
// transfer function once more. Argument 0: the start values (harmonics 2 and 4
// absent); argument 1: all four harmonics present.
static void BM_analyse_eines_neuzeichnens(benchmark::State& state) {
  Schaltungszustand z;
  startwerte_setzen(z);
  if (state.range(0) == 1) {
    z.A = {40, 80, 20, 40, 10};
    z.Phi = {0, 90, -30, 143.13L, 12};
  }
  for (auto _ : state) {
    ue_ua_berechnen(z);
    ue_ua_berechnen(z);
    uefkt_berechnen(z, z.ua_wahl);
    benchmark::DoNotOptimize(z.ua_t[160]);
  }
}
BENCHMARK(BM_analyse_eines_neuzeichnens)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

#include <benchmark/benchmark.h>

#include "analyse/uefkt.h"
#include "analyse/wellen.h"

// The analysis work of one redraw cycle: the input view runs the waveform
// analysis, the input time plot runs it again, and the cycle computes the
// transfer function once more.
static void BM_analyse_eines_neuzeichnens(benchmark::State& state) {
  Schaltungszustand z;
  startwerte_setzen(z);
  for (auto _ : state) {
    ue_ua_berechnen(z);
    ue_ua_berechnen(z);
    uefkt_berechnen(z, z.ua_wahl);
    benchmark::DoNotOptimize(z.ua_t[160]);
  }
}
BENCHMARK(BM_analyse_eines_neuzeichnens)->Repetitions(5)->ReportAggregatesOnly(true);

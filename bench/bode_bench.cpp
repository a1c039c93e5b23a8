#include <benchmark/benchmark.h>

#include "analyse/uefkt.h"
#include "analyse/zustand.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/bode/bodediagramm.h"
#include "fenster/raster/rasterleinwand.h"

// The Bode diagram of the start values (output U C) over 1024 x 600 form
// pixels at scale 1: sampling both curves once per column, laying out and
// drawing. Argument 0 without, 1 with the asymptotes.
namespace {

constexpr int breite = 1024, hoehe = 600;

Schaltungszustand zustand() {
  Schaltungszustand z;
  startwerte_setzen(z);
  z.ua_wahl = 5;
  uefkt_berechnen(z, z.ua_wahl);
  return z;
}

// Computing and drawing into the rasteriser: what a front-end does after a change.
void BM_bode_zeichnen(benchmark::State& state) {
  Schaltungszustand z = zustand();
  Rasterleinwand l(breite, hoehe);
  palette_setzen(z, l);
  Bodebereich b = bodebereich_start(z);
  b.asymptoten = state.range(0) == 1;
  const Bodecursor c = cursor_start(z, b);
  for (auto _ : state) {
    const Bodebild bild = bode_zeichnen(l, z, b, c, {0, 0, breite, hoehe});
    benchmark::DoNotOptimize(bild.db.oben);
  }
}
BENCHMARK(BM_bode_zeichnen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same onto the recording canvas: the values and the layout without pixels.
void BM_bode_rechnen(benchmark::State& state) {
  Schaltungszustand z = zustand();
  LeinwandAufzeichnung l;
  palette_setzen(z, l);
  const Bodebereich b = bodebereich_start(z);
  const Bodecursor c = cursor_start(z, b);
  for (auto _ : state) {
    l.befehle.clear();
    const Bodebild bild = bode_zeichnen(l, z, b, c, {0, 0, breite, hoehe});
    benchmark::DoNotOptimize(bild.db.oben);
  }
}
BENCHMARK(BM_bode_rechnen)->Unit(benchmark::kMillisecond);

}  // namespace

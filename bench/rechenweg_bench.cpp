#include <benchmark/benchmark.h>

#include "analyse/zustand.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/raster/bildleinwand.h"
#include "fenster/raster/rasterleinwand.h"
#include "fenster/rechenweg/formelschrift.h"
#include "fenster/rechenweg/rechenweg_html.h"
#include "fenster/rechenweg/stufen.h"
#include "fenster/rechenweg/zeigerbild.h"
#include "fenster/rechenwegblatt/rechenwegblatt.h"

// The worked solution after a change of the form: the document built anew
// from the state (with its own analysis of a copy), and the phasor diagram of
// one harmonic drawn by the rasteriser. Argument 0: the start values
// (harmonics 2 and 4 absent); argument 1: all four harmonics present.
namespace {

Schaltungszustand zustand(long long fall) {
  Schaltungszustand z;
  startwerte_setzen(z);
  z.ua_wahl = 5;
  z.invertiert = true;
  if (fall == 1) {
    z.A = {40, 80, 20, 40, 10};
    z.Phi = {0, 90, -30, 143.13L, 12};
  }
  return z;
}

void BM_rechenweg_erstellen(benchmark::State& state) {
  const Schaltungszustand z = zustand(state.range(0));
  for (auto _ : state) {
    Rechenweg rw = rechenweg_erstellen(z);
    benchmark::DoNotOptimize(rw.abschnitte.data());
  }
}
BENCHMARK(BM_rechenweg_erstellen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_zeigerbild_zeichnen(benchmark::State& state) {
  Schaltungszustand z = zustand(state.range(0));
  const Rechenweg rw = rechenweg_erstellen(z);
  Rasterleinwand l(420, 420);
  palette_setzen(z, l);
  for (auto _ : state) {
    l.Refresh(clWhite);
    const Zeigerlage lage = zeigerbild_zeichnen(l, *rw.abschnitte[1].zeiger, z, {0, 0, 420, 420});
    benchmark::DoNotOptimize(lage.U_E.bis.x);
  }
}
BENCHMARK(BM_zeigerbild_zeichnen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Building and drawing together: what a front-end does after every change.
void BM_rechenweg_nach_aenderung(benchmark::State& state) {
  Schaltungszustand z = zustand(state.range(0));
  Rasterleinwand l(420, 420);
  palette_setzen(z, l);
  for (auto _ : state) {
    const Rechenweg rw = rechenweg_erstellen(z);
    l.Refresh(clWhite);
    const Zeigerlage lage = zeigerbild_zeichnen(l, *rw.abschnitte[1].zeiger, z, {0, 0, 420, 420});
    benchmark::DoNotOptimize(lage.U_E.bis.x);
  }
}
BENCHMARK(BM_rechenweg_nach_aenderung)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The typeset sheet of the desktop window after a change: the document built,
// laid out at the print width with every section and drawn by the rasteriser
// at a scale of 1.
void BM_rechenwegblatt_nach_aenderung(benchmark::State& state) {
  const Schaltungszustand z = zustand(state.range(0));
  for (auto _ : state) {
    const Rechenweg rw = rechenweg_erstellen(z);
    const Blatt blatt = blatt_setzen(sichtbarer_teil(rw, Stufe::Formeln_mit_Zahlen, -1), a4_breite);
    const auto bild = blatt_bild(blatt, z, 1.0);
    benchmark::DoNotOptimize(bild->stand());
  }
}
BENCHMARK(BM_rechenwegblatt_nach_aenderung)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Only the layout and the drawing, onto a canvas kept from one run to the next.
void BM_rechenwegblatt_setzen_zeichnen(benchmark::State& state) {
  const Schaltungszustand z = zustand(state.range(0));
  const Rechenweg teil = sichtbarer_teil(rechenweg_erstellen(z), Stufe::Formeln_mit_Zahlen, -1);
  const Blatt probe = blatt_setzen(teil, a4_breite);
  Bildleinwand bild(probe.breite, probe.hoehe, 1.0);
  for (auto _ : state) {
    const Blatt blatt = blatt_setzen(teil, a4_breite);
    blatt_zeichnen(bild, blatt, z);
    bild.abschnitt_beenden();
    benchmark::DoNotOptimize(bild.stand());
  }
}
BENCHMARK(BM_rechenwegblatt_setzen_zeichnen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The take-away texts of one document.
void BM_rechenweg_schreiben(benchmark::State& state) {
  const Rechenweg rw = rechenweg_erstellen(zustand(state.range(0)));
  for (auto _ : state) {
    std::size_t n = latex_dokument(rw).size();
    for (const Abschnitt& a : rw.abschnitte)
      for (const Schritt& s : a.schritte)
        for (const Formel& f : sichtbare_formeln(s, Stufe::Formeln_mit_Zahlen))
          n += mathml(f).size();
    benchmark::DoNotOptimize(n);
  }
}
BENCHMARK(BM_rechenweg_schreiben)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the page's panel needs after a change, in the core: the part as shown
// (the fundamental at "Formeln mit Zahlen"), its HTML, and its phasor diagram
// drawn on a canvas of the panel's 400 x 320 pixels at the device pixel ratio
// (argument: 1 or 2). The page's own share (the HTML and the pixels put in)
// is measured in the browser by tests/web/leistung.mjs.
void BM_rechenweg_seite(benchmark::State& state) {
  Schaltungszustand z = zustand(1);
  Rechenwegsicht sicht;
  sicht.offen = true;
  for (auto _ : state) {
    const Rechenwegbild bild = rechenwegbild(z, sicht);
    const std::string html = rechenweg_html(bild);
    Bildleinwand l(400, 320, static_cast<double>(state.range(0)));
    Schaltungszustand farben = bild.zustand;
    palette_setzen(farben, l);
    grund_legen(l, fensterfarbe(farben), farben.farbe_text);
    const Zeigerlage lage =
        zeigerbild_zeichnen(l, *bild.gezeigt.abschnitte.at(0).zeiger, farben, {0, 0, 400, 320});
    benchmark::DoNotOptimize(html.size() + static_cast<std::size_t>(lage.U_E.bis.x));
  }
}
BENCHMARK(BM_rechenweg_seite)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

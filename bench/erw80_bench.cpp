// Cost of the software extended operations per call, on operands of the sizes
// the analysis meets (no special values, no subnormals), and of the exact
// decimal conversions on typical and on extreme values.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>

#include "analyse/dezimal80.h"
#include "analyse/erw80.h"

namespace {

// A few ordinary operands, cycled through so that no branch predictor or
// constant folding sees one value only.
const std::array<Erw80, 8> OPERANDEN = {
    erw80_aus_double(628.3185307), erw80_aus_double(1e10),     erw80_aus_double(-3.75567e-3),
    erw80_aus_double(0.1),         erw80_aus_double(1.0e-6),   erw80_aus_double(143.13),
    erw80_aus_double(-99.40042),   erw80_aus_double(2.920618),
};

template <Erw80 (*Op)(Erw80, Erw80)>
void zweistellig(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const Erw80 r = Op(OPERANDEN[i & 7], OPERANDEN[(i + 3) & 7]);
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(zweistellig<summe80>)->Name("summe80");
BENCHMARK(zweistellig<produkt80>)->Name("produkt80");
BENCHMARK(zweistellig<quotient80>)->Name("quotient80");

void wurzel(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const Erw80 r = wurzel80(betrag80(OPERANDEN[i & 7]));
    benchmark::DoNotOptimize(r);
    ++i;
  }
}
BENCHMARK(wurzel)->Name("wurzel80");

// 60 significant digits, as the number texts take them. Argument: the decimal
// exponent of the value (0: typical; the extremes of the range).
void ziffern(benchmark::State& state) {
  const Erw80 x = zehnerskalierung80(erw80_aus_double(1.2345678901234567), state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(dezimalziffern80(x, 60));
}
BENCHMARK(ziffern)->Arg(0)->Arg(-20)->Arg(999)->Arg(4931)->Arg(-4940);

// The reader's scaling of an accumulated mantissa by 10^s.
void skalierung(benchmark::State& state) {
  const Erw80 v = erw80_aus_int64(1234567890123456789);
  for (auto _ : state) benchmark::DoNotOptimize(zehnerskalierung80(v, state.range(0)));
}
BENCHMARK(skalierung)->Arg(-24)->Arg(5)->Arg(999)->Arg(-4960);

}  // namespace

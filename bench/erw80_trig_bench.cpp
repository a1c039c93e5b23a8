#include <benchmark/benchmark.h>

#include <cfloat>
#include <random>
#include <vector>

#include "analyse/erw80_trig.h"

// Sine and arc tangent per call: the software functions of the extended format
// against the C library's sinl and atan2l (on x86 the same format).

namespace {

constexpr std::size_t ANZAHL = 1024;

// Arguments with random significands and exponents from `von` to `bis` (biased).
std::vector<Erw80> argumente(unsigned von, unsigned bis, std::uint64_t seed) {
  std::mt19937_64 zufall(seed);
  std::vector<Erw80> a(ANZAHL);
  for (Erw80& x : a) {
    const auto exponent = static_cast<std::uint16_t>(von + zufall() % (bis - von + 1));
    x = {zufall() | 1ull << 63, static_cast<std::uint16_t>(exponent | (zufall() & 0x8000))};
  }
  return a;
}

// Ordinary angles: |x| from 2^-4 to 2^12 radians, as the waveform synthesis
// produces them; large ones: up to the largest finite value.
const std::vector<Erw80> GEWOEHNLICH = argumente(0x3ffb, 0x400b, 1);
const std::vector<Erw80> GROSS = argumente(0x4040, 0x7ffe, 2);
// Operands of the arc tangent: real and imaginary parts within 2^20 of each other.
const std::vector<Erw80> Y = argumente(0x3fff - 20, 0x3fff + 20, 3);
const std::vector<Erw80> X = argumente(0x3fff - 20, 0x3fff + 20, 4);

void BM_sinus80(benchmark::State& state, const std::vector<Erw80>& a) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sinus80(a[i]));
    i = (i + 1) % ANZAHL;
  }
}
BENCHMARK_CAPTURE(BM_sinus80, gewoehnlich, GEWOEHNLICH);
BENCHMARK_CAPTURE(BM_sinus80, gross, GROSS);

void BM_atan2_80(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(atan2_80(Y[i], X[i]));
    i = (i + 1) % ANZAHL;
  }
}
BENCHMARK(BM_atan2_80);

#if LDBL_MANT_DIG == 64

std::vector<long double> als_long_double(const std::vector<Erw80>& a) {
  std::vector<long double> l(a.size(), 0.0L);
  for (std::size_t i = 0; i < a.size(); ++i) l[i] = ld_aus_erw80(a[i]);
  return l;
}

void BM_sinl(benchmark::State& state, const std::vector<Erw80>& a) {
  const std::vector<long double> l = als_long_double(a);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(sinl(l[i]));
    i = (i + 1) % ANZAHL;
  }
}
BENCHMARK_CAPTURE(BM_sinl, gewoehnlich, GEWOEHNLICH);
BENCHMARK_CAPTURE(BM_sinl, gross, GROSS);

void BM_atan2l(benchmark::State& state) {
  const std::vector<long double> y = als_long_double(Y), x = als_long_double(X);
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(atan2l(y[i], x[i]));
    i = (i + 1) % ANZAHL;
  }
}
BENCHMARK(BM_atan2l);

#endif

}  // namespace

BENCHMARK_MAIN();

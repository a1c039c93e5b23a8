// Runs the start program (start_messung) as a child process: the wall time
// from fork to its exit is the start-up up to the first complete picture, and
// the child's peak resident memory is reported as a counter (in MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace {

std::string programm;

long starten(const char* argument) {
  const pid_t pid = fork();
  if (pid == 0) {
    execl(programm.c_str(), programm.c_str(), argument, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage verbrauch{};
  wait4(pid, &status, 0, &verbrauch);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  return verbrauch.ru_maxrss;  // kB
}

void start_bis_erstes_bild(benchmark::State& state) {
  long spitze = 0;
  for (auto _ : state) {
    const long kb = starten(nullptr);
    if (kb < 0) state.SkipWithError("start_messung failed");
    spitze = std::max(spitze, kb);
  }
  state.counters["spitze_MB"] = static_cast<double>(spitze) / 1024.0;
}
BENCHMARK(start_bis_erstes_bild)->UseRealTime()->Unit(benchmark::kMillisecond);

void spitzenspeicher_alle_ansichten(benchmark::State& state) {
  long spitze = 0;
  for (auto _ : state) {
    const long kb = starten("alle");
    if (kb < 0) state.SkipWithError("start_messung failed");
    spitze = std::max(spitze, kb);
  }
  state.counters["spitze_MB"] = static_cast<double>(spitze) / 1024.0;
}
BENCHMARK(spitzenspeicher_alle_ansichten)->UseRealTime()->Unit(benchmark::kMillisecond);

// The program's start against a bare window with one label and one line edit,
// started alternately in the same run so that both see the same load; the
// counter "verhaeltnis" is the program's time over the bare window's.
void start_gegen_leeres_fenster(benchmark::State& state) {
  double programm_s = 0, leer_s = 0;
  for (auto _ : state) {
    for (const char* art : {static_cast<const char*>(nullptr), "leer"}) {
      const auto beginn = std::chrono::steady_clock::now();
      if (starten(art) < 0) state.SkipWithError("start_messung failed");
      const double s =
          std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count();
      (art == nullptr ? programm_s : leer_s) += s;
    }
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["oberwelle_ms"] = 1000 * programm_s / n;
  state.counters["leer_ms"] = 1000 * leer_s / n;
  state.counters["verhaeltnis"] = leer_s > 0 ? programm_s / leer_s : 0;
}
BENCHMARK(start_gegen_leeres_fenster)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  programm = std::string(argv[0]);
  programm = programm.substr(0, programm.rfind('/') + 1) + "start_messung";
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

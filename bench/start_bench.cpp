// Runs the start program (start_messung) as a child process: the wall time
// from fork to its exit is the start-up up to the first complete picture, and
// the child's peak resident memory is reported as a counter (in MB).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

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

}  // namespace

int main(int argc, char** argv) {
  programm = std::string(argv[0]);
  programm = programm.substr(0, programm.rfind('/') + 1) + "start_messung";
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

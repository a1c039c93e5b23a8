/*
 * Starts child processes and shell commands and waits for them with a deadline. warten polls
 * laeuft through warten_bis, and laeuft collects the exit status without blocking. Once beendet_
 * is set, the pid is neither signalled nor waited on again.
 */
#include "prozess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <thread>

Kindprozess::Kindprozess(const std::vector<std::string>& argumente,
                         const std::map<std::string, std::string>& umgebung) {
  pid_ = fork();
  if (pid_ == 0) {
    // The child leads its own process group, so kill(-pid_) also reaches descendants that stay in
    // it.
    setpgid(0, 0);
    for (const auto& [name, wert] : umgebung) setenv(name.c_str(), wert.c_str(), 1);
    std::vector<char*> argv;
    for (const auto& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when execvp fails; _exit skips the exit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
  }
}

Kindprozess::~Kindprozess() {
  if (pid_ <= 0 || beendet_) return;
  kill(-pid_, SIGTERM);
  if (warten(std::chrono::seconds(3)) == -1 && !beendet_) {
    kill(-pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
  }
}

bool Kindprozess::laeuft() {
  if (beendet_) return false;
  if (waitpid(pid_, &status_, WNOHANG) == pid_) beendet_ = true;
  return !beendet_;
}

int Kindprozess::warten(std::chrono::milliseconds frist) {
  warten_bis([this] { return !laeuft(); }, frist);
  if (!beendet_) return -1;
  // Exit codes lie in 0 to 255, so neither -1 nor -2 can be mistaken for one.
  return WIFEXITED(status_) ? WEXITSTATUS(status_) : -2;
}

std::string ausgabe_von(const std::string& befehl) {
  std::string text;
  FILE* rohr = popen(befehl.c_str(), "r");
  if (rohr == nullptr) return text;
  std::array<char, 4096> puffer;
  size_t n;
  while ((n = fread(puffer.data(), 1, puffer.size(), rohr)) > 0) text.append(puffer.data(), n);
  pclose(rohr);
  return text;
}

bool warten_bis(const std::function<bool()>& bedingung, std::chrono::milliseconds frist) {
  const auto ende = std::chrono::steady_clock::now() + frist;
  while (true) {
    // Checked before the deadline, so a frist of zero still tests once.
    if (bedingung()) return true;
    if (std::chrono::steady_clock::now() >= ende) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

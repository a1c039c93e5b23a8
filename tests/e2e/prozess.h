#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

// A child process started with its own environment additions; the destructor
// ends it (SIGTERM, then SIGKILL) unless it has already been waited for.
class Kindprozess {
 public:
  Kindprozess(const std::vector<std::string>& argumente,
              const std::map<std::string, std::string>& umgebung);
  ~Kindprozess();
  Kindprozess(const Kindprozess&) = delete;
  Kindprozess& operator=(const Kindprozess&) = delete;

  // Waits up to the time given for the process to end; returns its exit status,
  // or -1 when it is still running (or ended by a signal: -2).
  int warten(std::chrono::milliseconds frist);
  bool laeuft();

 private:
  pid_t pid_ = -1;
  bool beendet_ = false;
  int status_ = 0;
};

// Runs a shell command and returns what it printed on stdout.
std::string ausgabe_von(const std::string& befehl);

// Polls the condition every 50 ms until it holds or the time runs out.
bool warten_bis(const std::function<bool()>& bedingung, std::chrono::milliseconds frist);

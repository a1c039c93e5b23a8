#pragma once

// Runs the Python scripts beside these tests: the independent checks of what
// the worked solution writes.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "fenster/mitnahme/python_lauf.h"

// A path in single quotes for the shell, built by appending (GCC 12 warns
// falsely about operator+ chains that start with a literal).
inline std::string zitiert(const std::filesystem::path& pfad) {
  std::string t(1, '\'');
  t.append(pfad.string()).append(1, '\'');
  return t;
}

// The standard output of `python3 SCRIPT ARGS`, the script taken from this folder.
inline std::string rechenweg_python(std::string_view skript, const std::string& argumente) {
  const std::filesystem::path ordner = std::filesystem::path(__FILE__).parent_path();
  const std::string befehl = "python3 '" + (ordner / skript).string() + "' " + argumente + " 2>&1";
  std::string ausgabe;
  if (FILE* p = ::popen(befehl.c_str(), "r")) {
    char puffer[4096];
    std::size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, p)) > 0) ausgabe.append(puffer, n);
    ::pclose(p);
  }
  return ausgabe;
}

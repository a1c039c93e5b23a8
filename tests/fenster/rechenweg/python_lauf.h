#pragma once

// Runs the Python scripts beside these tests: the independent checks of what
// the worked solution writes.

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
  return python_ausgabe(skript, argumente, std::filesystem::path(__FILE__).parent_path());
}

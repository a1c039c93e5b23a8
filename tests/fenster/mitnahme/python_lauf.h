#pragma once

// Runs one of the Python scripts beside the tests on files the test wrote: the
// independent reader that checks what the program writes.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

inline bool python_vorhanden() {
  return std::system("python3 -c pass >/dev/null 2>&1") == 0;
}

// A file of its own for this process in the temporary directory; `nummer`
// tells apart several files of one name.
inline std::filesystem::path temporaere_datei(std::string_view name, std::size_t nummer = 0) {
  std::string datei = "oberwelle_";
  datei.append(std::to_string(::getpid())).append("_").append(std::to_string(nummer));
  return std::filesystem::temp_directory_path() / datei.append("_").append(name);
}

inline void datei_schreiben(const std::filesystem::path& pfad, std::string_view bytes) {
  std::ofstream aus(pfad, std::ios::binary);
  aus.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The standard output of `python3 SCRIPT ARGS`, the script taken from `ordner`
// (this folder unless another is given).
inline std::string python_ausgabe(
    std::string_view skript, const std::string& argumente,
    const std::filesystem::path& ordner = std::filesystem::path(__FILE__).parent_path()) {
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

#include "fenster/formular/aufschriften.h"

// OBERWELLE_VERSION is the major and minor version of the project, set by the
// build.
std::string programmtitel() {
  return "OBERWELLE        VERSION " OBERWELLE_VERSION "        DEZEMBER 2026";
}

namespace {

// "Ø_i =", the run of blanks the phase field covers, and the degree sign.
std::string phasenaufschrift(int harmonische) {
  return "Ø_" + std::to_string(harmonische) + " =" + std::string(28, ' ') + "°";
}

}  // namespace

std::array<std::pair<Aufschrift, std::string>, 7> aktivierungsaufschriften() {
  return {{{Aufschrift::Lu1, "UE(t) = A0 + A1·sin(1·w1·t+Ø_1) +"},
           {Aufschrift::Lu2, "       + A2·sin(2·w1·t+Ø_2) + "},
           {Aufschrift::Lu3, "+ ... + A4·sin(4·w1·t+Ø_4)"},
           {Aufschrift::Lu8, phasenaufschrift(1)},
           {Aufschrift::Lu11, phasenaufschrift(2)},
           {Aufschrift::Lu14, phasenaufschrift(3)},
           {Aufschrift::Lu15, phasenaufschrift(4)}}};
}

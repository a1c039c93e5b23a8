#pragma once

#include <array>
#include <string>
#include <utility>

#include "fenster/formular/oberflaeche.h"

// The window title: the program's name, version and date in capitals. It
// also titles the fault box.
std::string programmtitel();

// The captions the activation gives the formula labels and the four phase
// labels: the phase angle is written with the letter "Ø" there.
std::array<std::pair<Aufschrift, std::string>, 7> aktivierungsaufschriften();

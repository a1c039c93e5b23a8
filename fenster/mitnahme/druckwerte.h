#pragma once

#include <array>
#include <string>
#include <vector>

#include "analyse/zustand.h"

// The parameters printed below the picture, as two small tables a reader
// takes in at a glance: the input voltage harmonic by harmonic (k, amplitude,
// phase in one row; the DC part has no phase), then frequency, components and
// output, each with its unit. The numbers are those the fields show for the
// stored values, so that the printout says what the picture was drawn from.
struct Druckwerte {
  // Column headings, then one row per harmonic 0..4.
  std::array<std::string, 3> spannungskopf;
  std::vector<std::array<std::string, 3>> harmonische;
  // Name, value and unit: f1, w1, R1, R2, R3, L, C and the output.
  std::vector<std::array<std::string, 3>> schaltung;
};

Druckwerte druckwerte(const Schaltungszustand& z);

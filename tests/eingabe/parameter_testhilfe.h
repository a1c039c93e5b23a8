#pragma once

// The sixteen parameters an entry field can write, as one list, so that a
// test sees at once whether an action stored anything and where.

#include <cstddef>
#include <vector>

#include "analyse/zustand.h"

// In the order of the fields: A[0..4], Phi[1..4], f1, w1, R1, R2, R3, L, C.
inline std::vector<long double> parameter(const Schaltungszustand& z) {
  return {z.A[0],   z.A[1], z.A[2], z.A[3], z.A[4], z.Phi[1], z.Phi[2], z.Phi[3],
          z.Phi[4], z.f1,   z.w1,   z.R1,   z.R2,   z.R3,     z.L,      z.C};
}

// Where f1 and w1 stand in that list.
inline constexpr std::size_t parameter_f1 = 9;
inline constexpr std::size_t parameter_w1 = 10;

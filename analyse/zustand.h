#pragma once

#include <array>
#include <cfloat>
#include <cstdint>
#include <string>

#include "analyse/farbe.h"

// long double stores extended values: the x87 format itself, or binary128,
// which holds every extended value exactly (analyse/erw_roh.h computes on them).
static_assert(LDBL_MANT_DIG == 64 || LDBL_MANT_DIG == 113,
              "long double must be the 80-bit extended type or binary128");

// Samples of one period of input and output voltage: sample i at the time
// t = i / f1 / 320, i = 0..320, so that the last one closes the period.
inline constexpr int anzahl_abtastwerte = 321;
// Points of the frequency sweep: point i at w = i w1 / 60, i = 0..330, from 0
// to 5.5 w1; point 60 k lies at the harmonic k.
inline constexpr int anzahl_frequenzpunkte = 331;

using Abtastwerte = std::array<long double, anzahl_abtastwerte>;
using Frequenzpunkte = std::array<long double, anzahl_frequenzpunkte>;

// The one record of everything the program knows: the user's parameters, the
// output choice, the colour scheme with its palette, and every value the
// analysis derives from the parameters. The form owns the only instance and
// hands it to the routines by reference.
struct Schaltungszustand {
  // Input voltage: A[0] is the DC part (either sign), A[1..4] the amplitudes
  // of harmonics 1..4 in V; Phi[1..4] their phase angles in degrees
  // (Phi[0] is unused and stays 0).
  std::array<long double, 5> A{};
  std::array<long double, 5> Phi{};

  // Fundamental frequency in Hz and angular frequency in 1/s. The start value
  // of w1 is the decimal number as written, not 2*pi*f1. Decimal values that
  // are not exact are written as their extended values in hexadecimal.
  long double f1 = 100.0L;
  long double w1 = 0x9.d1462ce96d1683dp+6L;  // 628.3185307

  // Components in Ohm, H and F.
  long double R1 = 100.0L;
  long double R2 = 10.0L;
  long double R3 = 1e10L;
  long double L = 0xc.ccccccccccccccdp-7L;   // 0.1
  long double C = 0x8.637bd05af6c69b6p-23L;  // 1e-6

  // Output choice: 1 = U R1, 2 = U R2, 3 = U R3, 4 = U L, 5 = U C.
  std::uint8_t ua_wahl = 0;
  std::string ua_name;

  // Colour scheme: false is the dark scheme, true the light one.
  bool invertiert = false;
  Farbe farbe_ua{};
  Farbe farbe_ue{};
  Farbe farbe_fg{};
  Farbe farbe_text{};
  Farbe farbe_gitter{};

  // Transfer function H = (num0 - w^2 num2 + j w num1) / (den0 - w^2 den2 + j w den1).
  long double num0 = 0, num1 = 0, num2 = 0;
  long double den0 = 0, den1 = 0, den2 = 0;
  std::array<long double, 5> G{};     // gain at k*w1
  std::array<long double, 5> dPhi{};  // phase shift at k*w1, degrees
  Frequenzpunkte G_f{};               // sweep gain at i*w1/60
  Frequenzpunkte Phi_f{};             // sweep phase, degrees
  long double Gmax = 0;

  // Waveforms and effective values, in V.
  std::array<long double, 5> Ueff{};
  long double UE_eff = 0;
  std::array<long double, 5> UA_A{};
  long double UA_eff = 0;
  Abtastwerte ue_t{};
  Abtastwerte ua_t{};
  long double Umin = 0;
  long double Umax = 0;
};

// Gives the input voltage and the output choice their start values. Leaves
// frequency, components, colour scheme and palette alone and computes nothing.
void startwerte_setzen(Schaltungszustand& z);

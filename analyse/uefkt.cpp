#include "analyse/uefkt.h"

#include "analyse/gleitkomma.h"

namespace {

struct Zaehler {
  const char* name;
  Erw num0, num1, num2;
};

// Numerator and name of the chosen output voltage. The rows are the network's
// voltage ratios multiplied out: with Z = R3 (1 + jwR2C) / (1 + jw(R2 + R3)C),
// the impedance behind L, and Z_in = R1 + jwL + Z, H(U R3) = Z / Z_in,
// H(U R1) = R1 / Z_in, H(U L) = jwL / Z_in, H(U C) = H(U R3) / (1 + jwR2C) and
// H(U R2) = H(U R3) jwR2C / (1 + jwR2C), numerator and denominator both
// multiplied by 1 + jw(R2 + R3)C. A choice outside 1..5 has no name and a zero numerator.
Zaehler zaehler(const Schaltungszustand& z, std::uint8_t wahl) {
  const Erw R1 = z.R1, R2 = z.R2, R3 = z.R3, L = z.L, C = z.C;
  switch (wahl) {
    case 1:
      return {"U R1", R1, R1 * C * (R2 + R3), 0};
    case 2:
      return {"U R2", 0, R2 * R3 * C, 0};
    case 3:
      return {"U R3", R3, R2 * R3 * C, 0};
    case 4:
      return {"U L", 0, L, L * C * (R2 + R3)};
    case 5:
      return {"U C", R3, 0, 0};
    default:
      return {"", 0, 0, 0};
  }
}

struct Wert {
  long double gain;
  long double phase;  // degrees
};

// H(jw) at one angular frequency:
//   gain  = sqrt((re_n^2 + im_n^2) / (re_d^2 + im_d^2)), one root of the quotient,
//   phase = (atan2(im_n, re_n) - atan2(im_d, re_d)) * 180/pi, not reduced to any range.
Wert auswerten(const Schaltungszustand& z, Erw w) {
  const Erw re_n = Erw(z.num0) - w * w * z.num2;
  const Erw im_n = w * z.num1;
  const Erw re_d = Erw(z.den0) - w * w * z.den2;
  const Erw im_d = w * z.den1;
  const Erw gain = wurzel((re_n * re_n + im_n * im_n) / (re_d * re_d + im_d * im_d));
  const Erw phase = (atan2_erw(im_n, re_n) - atan2_erw(im_d, re_d)) * GRAD_PRO_RAD;
  return {gain.w, phase.w};
}

void koeffizienten_setzen(Schaltungszustand& z, std::uint8_t wahl) {
  const Erw R1 = z.R1, R2 = z.R2, R3 = z.R3, L = z.L, C = z.C;
  const Erw den0 = R1 + R3;
  const Erw den1 = (R1 * R2 + R1 * R3 + R2 * R3) * C + L;
  const Erw den2 = L * C * (R2 + R3);
  const Zaehler n = zaehler(z, wahl);
  z.ua_name = n.name;
  z.num0 = n.num0.w;
  z.num1 = n.num1.w;
  z.num2 = n.num2.w;
  z.den0 = den0.w;
  z.den1 = den1.w;
  z.den2 = den2.w;
}

}  // namespace

void uefkt_berechnen(Schaltungszustand& z, std::uint8_t wahl) {
  koeffizienten_setzen(z, wahl);
  for (int k = 0; k <= 4; ++k) {
    const Wert h = auswerten(z, Erw(k) * z.w1);
    z.G[k] = h.gain;
    z.dPhi[k] = h.phase;
  }
  // Sweep from 0 to 5.5 w1 in steps of w1/60; point 60k lies at k w1.
  z.Gmax = -ZEHN_HOCH_100;
  for (int i = 0; i < anzahl_frequenzpunkte; ++i) {
    const Wert h = auswerten(z, Erw(i) * z.w1 / 60);
    z.G_f[i] = h.gain;
    z.Phi_f[i] = h.phase;
    if (z.G_f[i] > z.Gmax) z.Gmax = z.G_f[i];
  }
  // The gain plot divides by Gmax; a sweep of zeros gets a small positive scale.
  if (z.Gmax == 0) z.Gmax = MILLIONSTEL;
}

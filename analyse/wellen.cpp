#include "analyse/wellen.h"

#include <cmath>

#include "analyse/gleitkomma.h"
#include "analyse/uefkt.h"

namespace {

Erw quadrat(Erw x) {
  return x * x;
}

// Effective values of the input: Ueff[0] = A[0] with its sign, Ueff[k] = A[k]/sqrt(2),
// UE_eff = sqrt(Ueff[0]^2 + ... + Ueff[4]^2) summed in this order.
void eingang_effektivwerte(Schaltungszustand& z) {
  z.Ueff[0] = z.A[0];
  const Erw wurzel2 = wurzel(2);
  for (int k = 1; k <= 4; ++k) z.Ueff[k] = (Erw(z.A[k]) / wurzel2).w;
  Erw summe = quadrat(z.Ueff[0]);
  for (int k = 1; k <= 4; ++k) summe = summe + quadrat(z.Ueff[k]);
  z.UE_eff = wurzel(summe).w;
}

// Output amplitudes UA_A[k] = A[k] G[k] and
// UA_eff = sqrt((UA_A[1]^2 + ... + UA_A[4]^2) / 2 + UA_A[0]^2).
void ausgang_effektivwerte(Schaltungszustand& z) {
  for (int k = 0; k <= 4; ++k) z.UA_A[k] = (Erw(z.A[k]) * z.G[k]).w;
  Erw summe = quadrat(z.UA_A[1]);
  for (int k = 2; k <= 4; ++k) summe = summe + quadrat(z.UA_A[k]);
  z.UA_eff = wurzel(summe / 2 + quadrat(z.UA_A[0])).w;
}

// The sum so far plus the term a[k] sin(k w1 t + phase_k). A term of zero
// amplitude is a zero whose sign is that of a[k] times the sine's; added to a
// sum other than -0 it changes nothing (x + 0 = x for x other than 0, and
// +0 + -0 = +0), so its sine is skipped there, which halves the work for
// typical inputs. On a sum of -0 the term's sign decides the sum's, and the
// term is computed as the whole sum would compute it.
Erw plus_harmonische(Erw summe, const std::array<long double, 5>& a,
                     const std::array<Erw, 5>& phase, int k, Erw w1, Erw t) {
  if (a[k] == 0 && !(summe.w == 0 && std::signbit(summe.w))) return summe;
  return summe + Erw(a[k]) * sinus(Erw(k) * w1 * t + phase[k]);
}

// ((((a[1] s1 + a[0]) + a[2] s2) + a[3] s3) + a[4] s4) with sk = sin(k w1 t + phase_k),
// phase_k in radians. The first sum is taken as a[0] + a[1] s1, which is the
// same value, signed zeros included.
Erw summe_der_harmonischen(const std::array<long double, 5>& a, const std::array<Erw, 5>& phase,
                           Erw w1, Erw t) {
  Erw u = a[0];
  for (int k = 1; k <= 4; ++k) u = plus_harmonische(u, a, phase, k, w1, t);
  return u;
}

// 321 samples over one period at t = i / f1 / 320, angles from w1, and the
// range over both curves.
void abtasten(Schaltungszustand& z) {
  std::array<Erw, 5> phase_ein{0, 0, 0, 0, 0};
  std::array<Erw, 5> phase_aus{0, 0, 0, 0, 0};
  for (int k = 1; k <= 4; ++k) {
    phase_ein[k] = Erw(PI_ERW) * z.Phi[k] / 180;
    phase_aus[k] = (Erw(z.Phi[k]) + z.dPhi[k]) * PI_ERW / 180;
  }
  z.Umin = ZEHN_HOCH_100;
  z.Umax = -ZEHN_HOCH_100;
  for (int i = 0; i < anzahl_abtastwerte; ++i) {
    const Erw t = Erw(i) / z.f1 / (anzahl_abtastwerte - 1);
    z.ue_t[i] = summe_der_harmonischen(z.A, phase_ein, z.w1, t).w;
    z.ua_t[i] = summe_der_harmonischen(z.UA_A, phase_aus, z.w1, t).w;
    if (z.ue_t[i] >= z.Umax) z.Umax = z.ue_t[i];
    if (z.ua_t[i] >= z.Umax) z.Umax = z.ua_t[i];
    if (z.ue_t[i] <= z.Umin) z.Umin = z.ue_t[i];
    if (z.ua_t[i] <= z.Umin) z.Umin = z.ua_t[i];
  }
}

// The plot's range always contains 0 V. A range narrower than 1e-10 V (every
// sample within 1e-10 V of 0, e.g. all amplitudes 0) is widened by 1e-6 V on
// each side, so that Umin < 0 < Umax and the zero line sits in the middle.
void bereich_abschliessen(Schaltungszustand& z) {
  if (z.Umin > 0 && z.Umax > 0) z.Umin = 0;
  if (z.Umin < 0 && z.Umax < 0) z.Umax = 0;
  const Erw breite = Erw(z.Umin) - z.Umax;
  if (std::fabs(breite.w) < ZEHN_HOCH_MINUS_10) {
    z.Umin = (Erw(z.Umin) - MILLIONSTEL).w;
    z.Umax = (Erw(z.Umax) + MILLIONSTEL).w;
  }
}

}  // namespace

void ue_ua_berechnen(Schaltungszustand& z) {
  eingang_effektivwerte(z);
  uefkt_berechnen(z, z.ua_wahl);
  ausgang_effektivwerte(z);
  abtasten(z);
  bereich_abschliessen(z);
}

// k_UE = 100 sqrt(n / d) with n = Ueff[2]^2 + Ueff[3]^2 + Ueff[4]^2 and
// d = Ueff[1]^2 + ... + Ueff[4]^2; it does not apply without a fundamental
// amplitude or when d is 0. The DC part takes no part.
std::optional<long double> k_ue_berechnen(const Schaltungszustand& z) {
  const Erw n = quadrat(z.Ueff[2]) + quadrat(z.Ueff[3]) + quadrat(z.Ueff[4]);
  const Erw d = quadrat(z.Ueff[1]) + quadrat(z.Ueff[2]) + quadrat(z.Ueff[3]) + quadrat(z.Ueff[4]);
  if (std::fabs(z.A[1]) <= 0 || d.w == 0) return std::nullopt;
  return (Erw(100) * wurzel(n / d)).w;
}

// k_UA = 100 sqrt(n / d) from the effective value of the whole output minus
// its DC and fundamental parts: d = UA_eff^2 - UA_A[0]^2, n = d - UA_A[1]^2 / 2
// (n = 0, d = 1 when harmonics 2..4 are all exactly 0). When the harmonics'
// squares are lost in rounding against UA_eff^2, n / d is a rounding residue
// that may come out negative; that residue means a factor of 0, not a fault.
std::optional<long double> k_ua_berechnen(const Schaltungszustand& z) {
  Erw n = 0;
  Erw d = 1;
  if (z.UA_A[2] != 0 || z.UA_A[3] != 0 || z.UA_A[4] != 0) {
    n = quadrat(z.UA_eff) - quadrat(z.UA_A[0]) - quadrat(z.UA_A[1]) / 2;
    d = quadrat(z.UA_eff) - quadrat(z.UA_A[0]);
  }
  if (std::fabs(z.UA_A[1]) <= 0 || d.w == 0) return std::nullopt;
  Erw quotient = n / d;
  // Exactly, n is the square of the effective value of harmonics 2 to 4 and
  // never negative. Here it is a difference of squares rounded to 64 bits,
  // and where those harmonics are below about 1e-19 of UA_eff^2 it is only the
  // rounding residue, of either sign. Its root would be an invalid operation,
  // a fault box for an input that is perfectly valid; the residue means "no
  // harmonic content to this precision", so the factor is 0.
  if (quotient.w < 0) quotient = 0;
  return (Erw(100) * wurzel(quotient)).w;
}

/*
 * Evaluates a second-order transfer function at one frequency and derives its two limiting gain
 * lines. Both paths work from the same six coefficients and mark a missing result by a default
 * value whose flag is false.
 */
#include "fenster/bode/bodewerte.h"

#include <array>
#include <cmath>

#include "analyse/erw_roh.h"
#include "analyse/gleitkomma.h"
#include "fenster/bode/zehnerlog.h"

Uebertragung uebertragung_aus(const Schaltungszustand& z) {
  return {z.num0, z.num1, z.num2, z.den0, z.den1, z.den2};
}

Bodewert bodewert(const Uebertragung& h, long double omega) {
  const long double w = omega;
  const long double w2 = produkt_roh(w, w);
  const long double re_n = differenz_roh(h.num0, produkt_roh(w2, h.num2));
  const long double im_n = produkt_roh(w, h.num1);
  const long double re_d = differenz_roh(h.den0, produkt_roh(w2, h.den2));
  const long double im_d = produkt_roh(w, h.den1);
  const long double nn = summe_roh(produkt_roh(re_n, re_n), produkt_roh(im_n, im_n));
  const long double dd = summe_roh(produkt_roh(re_d, re_d), produkt_roh(im_d, im_d));
  const long double q = quotient_roh(nn, dd);
  // Negated so that NaN, which fails every comparison, is caught too.
  if (!(q > 0) || std::isinf(q)) return {};
  const long double phase =
      produkt_roh(differenz_roh(atan2_roh(im_n, re_n), atan2_roh(im_d, re_d)), GRAD_PRO_RAD);
  // The factor is 10 because q is already squared. For 1 / (1 + jw) at w = 1, q = 0.5 gives about
  // -3.01 dB and the phase is -45. The phase difference is not wrapped to ±180.
  return {true, produkt_roh(10.0L, zehnerlog(q)), phase};
}

namespace {

// The magnitudes of the coefficients of (jw)^0, (jw)^1, (jw)^2.
struct Potenzen {
  int tief = -1, hoch = -1;  // -1: no nonzero coefficient
  long double b_tief = 0, b_hoch = 0;
};

// For {0, 0.5, 2} the lowest power is 1 with 0.5, the highest 2 with 2.
Potenzen potenzen(const std::array<long double, 3>& a) {
  Potenzen p;
  for (int k = 0; k < 3; ++k) {
    if (a[k] == 0) continue;
    if (p.tief < 0) {
      p.tief = k;
      p.b_tief = std::fabs(a[k]);
    }
    p.hoch = k;
    p.b_hoch = std::fabs(a[k]);
  }
  return p;
}

Asymptote linie(long double zaehler, int nz, long double nenner, int nn) {
  // A power of -1 means all coefficients were zero, so no quotient is formed.
  if (nz < 0 || nn < 0) return {};
  return {true, produkt_roh(20.0L, zehnerlog(quotient_roh(zaehler, nenner))), nz - nn};
}

}  // namespace

Asymptoten asymptoten(const Uebertragung& h) {
  const Potenzen n = potenzen({h.num0, h.num1, h.num2});
  const Potenzen d = potenzen({h.den0, h.den1, h.den2});
  return {linie(n.b_tief, n.tief, d.b_tief, d.tief), linie(n.b_hoch, n.hoch, d.b_hoch, d.hoch)};
}

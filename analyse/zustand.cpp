/*
 * Resets input voltage and output choice, zeroing the derived harmonic gains and phase shifts too.
 */
#include "analyse/zustand.h"

void startwerte_setzen(Schaltungszustand& z) {
  // Number and name denote the same output; change both together.
  z.ua_wahl = 3;
  z.ua_name = "U R3";
  z.A.fill(0);
  z.Phi.fill(0);
  z.G.fill(0);
  z.dPhi.fill(0);
  z.A[0] = 40;
  z.A[1] = 80;
  z.Phi[1] = 90;
  z.A[2] = 0;
  z.Phi[2] = 0;
  z.A[3] = 40;
  z.Phi[3] = 0x8.f2147ae147ae148p+4L;  // 143.13 as its extended value
  z.A[4] = 0;
  z.Phi[4] = 0;
}

/*
 * Runs uefkt_berechnen on fresh copies of the start state and checks the gains, phases and
 * coefficients it leaves there. Ordinary cases are compared as text with a fixed number of digits,
 * so differences in the last bits don't count. The remaining tests alter parts of the network
 * before the call: a vanishing numerator, a network without L and C, and values that end in 0/0 or
 * overflow. On such a fault the call throws a Gleitkommafehler, and the state keeps what was
 * written before it.
 */
#include "analyse/uefkt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyse/gleitkomma.h"
#include "testhilfe.h"

namespace {

// A long double with the given number of significant digits, for comparing
// with figures printed to that precision.
TEST(Uefkt, FuenfAusgaengeMitStartwerten) {
  const struct {
    int wahl;
    const char* name;
    const char* G1;
    const char* dPhi1;
    const char* Gmax;
    int erster_index_von_Gmax;
  } faelle[] = {
      {1, "U R1", "0.06524562", "85.88432", "0.9090907", 302},
      {2, "U R2", "0.006524561", "85.88433", "0.09090907", 302},
      {3, "U R3", "1.038437", "-3.755672", "2.920618", 293},
      {4, "U L", "0.04099503", "175.8843", "2.919198", 312},
      {5, "U C", "1.038416", "-4.115667", "2.919244", 293},
  };
  for (const auto& f : faelle) {
    Schaltungszustand z = startzustand();
    uefkt_berechnen(z, f.wahl);
    EXPECT_EQ(z.ua_name, f.name);
    EXPECT_EQ(stellen(z.G[1], 7), f.G1) << f.name;
    EXPECT_EQ(stellen(z.dPhi[1], 7), f.dPhi1) << f.name;
    EXPECT_EQ(stellen(z.Gmax, 7), f.Gmax) << f.name;
    int erster = -1;
    // Stops at the first match, so of several equal maxima the lowest index counts. The exact
    // comparison requires Gmax to be one of the samples bit for bit; if none matches, erster stays
    // -1 and the check fails.
    for (int i = 0; i < anzahl_frequenzpunkte && erster < 0; ++i)
      if (z.G_f[i] == z.Gmax) erster = i;
    EXPECT_EQ(erster, f.erster_index_von_Gmax) << f.name;
    EXPECT_EQ(z.dPhi[0], 0.0L);
    EXPECT_EQ(z.Phi_f[0], 0.0L);
  }
}

TEST(Uefkt, KoeffizientenUndHarmonischeVonUR3) {
  Schaltungszustand z = startzustand();
  uefkt_berechnen(z, 3);
  // Whole numbers of this size are exact in the extended format, hence no rounding to digits here.
  // num0 / den0 = 1e10 / 10000000100 = 0.99999999 is the DC gain expected in G[0] below.
  EXPECT_EQ(z.den0, 10000000100.0L);
  EXPECT_EQ(stellen(z.den1, 10), "1100000.101");
  EXPECT_EQ(stellen(z.den2, 10), "1000.000001");
  EXPECT_EQ(z.num0, 1e10L);
  EXPECT_EQ(stellen(z.num1, 10), "100000");
  EXPECT_EQ(z.num2, 0.0L);
  const char* G[] = {"0.99999999", "1.038437", "1.171936", "1.476894", "2.171991"};
  const char* dPhi[] = {"0", "-3.755672", "-8.602113", "-16.74884", "-35.45022"};
  EXPECT_EQ(stellen(z.G[0], 8), G[0]);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(stellen(z.G[k], 7), G[k]) << k;
  for (int k = 0; k <= 4; ++k) EXPECT_EQ(stellen(z.dPhi[k], 7), dPhi[k]) << k;
  // Sweep point 60 lies at w1 up to the rounding of 60 w1 / 60.
  EXPECT_NEAR(static_cast<double>(differenz_roh(z.G_f[60], z.G[1])), 0.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(differenz_roh(z.Phi_f[60], z.dPhi[1])), 0.0, 1e-12);
}

// Phase of the denominator at sweep point i, in degrees, computed here from
// the network directly.
long double nenner_winkel(const Schaltungszustand& z, int i) {
  const Erw R1 = z.R1, R2 = z.R2, R3 = z.R3, L = z.L, C = z.C;
  const Erw w = Erw(i) * z.w1 / 60;
  const Erw re = (R1 + R3) - w * w * (L * C * (R2 + R3));
  const Erw im = w * ((R1 * R2 + R1 * R3 + R2 * R3) * C + L);
  // Once w w L C (R2 + R3) exceeds R1 + R3, re turns negative. atan2 then carries the angle on
  // beyond 90 degrees, where an arc tangent of im / re would jump by 180.
  return (atan2_erw(im, re) * GRAD_PRO_RAD).w;
}

// Each case sets to 0 a part that makes the chosen voltage vanish at every frequency; U R2
// vanishes both without R2 and without C. Gmax then holds MILLIONSTEL instead of 0, and the phase
// is that of the denominator alone, negated.
TEST(Uefkt, VerschwindenderZaehlerGibtGmaxEinMillionstel) {
  const struct {
    int wahl;
    long double Schaltungszustand::*bauteil;
  } faelle[] = {{1, &Schaltungszustand::R1}, {2, &Schaltungszustand::C},
                {3, &Schaltungszustand::R3}, {4, &Schaltungszustand::L},
                {5, &Schaltungszustand::R3}, {2, &Schaltungszustand::R2}};
  for (const auto& f : faelle) {
    Schaltungszustand z = startzustand();
    z.*f.bauteil = 0;
    uefkt_berechnen(z, f.wahl);
    EXPECT_EQ(z.Gmax, MILLIONSTEL) << f.wahl;
    for (int i = 0; i < anzahl_frequenzpunkte; ++i) {
      ASSERT_EQ(z.G_f[i], 0.0L);
      ASSERT_EQ(stellen(z.Phi_f[i], 15), stellen(0.0L - nenner_winkel(z, i), 15))
          << f.wahl << " " << i;
    }
  }
}

TEST(Uefkt, OhneLUndCIstHKonstant) {
  for (int wahl = 1; wahl <= 5; ++wahl) {
    Schaltungszustand z = startzustand();
    z.L = 0;
    z.C = 0;
    uefkt_berechnen(z, wahl);
    // Without C no current flows through its branch, so U C equals U R3 and both follow the
    // divider R3 / (R1 + R3). U R1 takes the rest, while U R2 and U L are 0.
    const Erw summe = Erw(z.R1) + z.R3;
    const long double g0 = (wahl == 1)                ? (z.R1 / summe).w
                           : (wahl == 3 || wahl == 5) ? (z.R3 / summe).w
                                                      : 0.0L;
    for (int i = 0; i < anzahl_frequenzpunkte; ++i) {
      ASSERT_EQ(stellen(z.G_f[i], 17), stellen(g0, 17)) << wahl << " " << i;
      if (g0 != 0) {
        ASSERT_EQ(z.Phi_f[i], 0.0L);
      }
    }
  }
}

TEST(Uefkt, NullDurchNullWennR1UndR3NullSind) {
  Schaltungszustand z = startzustand();
  uefkt_berechnen(z, 3);
  const auto G_vorher = z.G;
  const auto Gf_vorher = z.G_f;
  const long double Gmax_vorher = z.Gmax;
  z.R1 = 0;
  z.R3 = 0;
  try {
    // At frequency 0 the denominator is R1 + R3 = 0 and U L has no constant term either, so
    // already G[0] is 0/0. The earlier run with output 3 filled the state, which makes any later
    // overwriting visible.
    uefkt_berechnen(z, 4);
    FAIL() << "kein Fehler";
  } catch (const Gleitkommafehler& f) {
    EXPECT_EQ(f.art(), Gleitkommaart::Ungueltig);
    EXPECT_STREQ(f.what(), "Ungültige Gleitkommaoperation");
  }
  // Name and coefficients are new, everything from G[0] on is untouched.
  EXPECT_EQ(z.ua_name, "U L");
  EXPECT_EQ(z.den0, 0.0L);
  EXPECT_EQ(z.num1, z.L);
  EXPECT_EQ(z.G, G_vorher);
  EXPECT_EQ(z.G_f, Gf_vorher);
  EXPECT_EQ(z.Gmax, Gmax_vorher);
}

TEST(Uefkt, UeberlaufBeiRiesigenBauteilen) {
  Schaltungszustand z = startzustand();
  // The entry limit, the extended value nearest to 1e999.
  const long double b = 0xc.2d7c194b0fe2338p+3315L;
  // A product of three such parts is about 1e2997 and still fits below the format's limit of about
  // 1.2e4932; its square, about 1e5994, does not.
  z.R1 = b;
  z.R3 = b;
  z.L = b;
  z.C = b;
  try {
    uefkt_berechnen(z, 3);
    FAIL() << "kein Fehler";
  } catch (const Gleitkommafehler& f) {
    EXPECT_EQ(f.art(), Gleitkommaart::Ueberlauf);
    EXPECT_STREQ(f.what(), "Gleitkommaüberlauf");
  }
}

TEST(Uefkt, DivisionDurchNullWennDerNennerUnterlaeuft) {
  // Squares of 1e-3000 underflow to 0 while the numerator stays positive.
  Schaltungszustand z = startzustand();
  // The value itself is representable, but its square of about 1e-6000 lies far below the smallest
  // subnormal, about 3.6e-4951, and becomes 0, although R1 / (R1 + R3) is 1.
  z.R1 = 0x1p-9966L;  // about 1e-3000
  z.R3 = 0;
  z.R2 = 0;
  z.L = 0;
  z.C = 0;
  z.w1 = 1;
  try {
    uefkt_berechnen(z, 1);
    FAIL() << "kein Fehler";
  } catch (const Gleitkommafehler& f) {
    EXPECT_EQ(f.art(), Gleitkommaart::Ungueltig);  // numerator underflows too: 0/0
  }
}

}  // namespace

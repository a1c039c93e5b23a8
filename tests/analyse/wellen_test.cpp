/*
 * Checks the input and output voltages that ue_ua_berechnen derives from amplitudes, phases and
 * network: effective values, one period of samples, and the range Umin to Umax. The distortion
 * factors come from k_ue_berechnen and k_ua_berechnen, called after it on the same state; they
 * return an empty optional where no factor applies. The tests go from the start values through DC,
 * silence, signed zeros and lost harmonics to a call that fails halfway.
 */
#include "analyse/wellen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyse/gleitkomma.h"
#include "analyse/zahltext.h"
#include "testhilfe.h"

namespace {

// Index 0 is the DC part, 1 the fundamental, 2 to 4 the harmonics. Leaving out Phi sets all phases
// to 0 instead of keeping the start state's; network, frequency and chosen output stay as they
// were.
Schaltungszustand mit_spannung(std::array<long double, 5> A, std::array<long double, 5> Phi = {}) {
  Schaltungszustand z = startzustand();
  z.A = A;
  z.Phi = Phi;
  return z;
}

TEST(Wellen, StartwerteMitAusgangUR3) {
  Schaltungszustand z = startzustand();
  ue_ua_berechnen(z);
  const char* Ueff[] = {"40", "56.56854", "0", "28.28427", "0"};
  const char* UA_A[] = {"39.9999996", "83.07494", "0", "59.07577", "0"};
  for (int k = 0; k <= 4; ++k) {
    EXPECT_EQ(stellen(z.Ueff[k], 7), Ueff[k]) << k;
    // Seven digits would round 39.9999996 to 40 and hide the small loss by the DC gain 0.99999999,
    // so index 0 is compared with nine.
    EXPECT_EQ(stellen(z.UA_A[k], k == 0 ? 9 : 7), UA_A[k]) << k;
  }
  // Traced by squares: 1600 + 3200 + 800 = 5600, whose root is 74.83315. The distortion factor
  // leaves out DC and is in percent: 100 times the root of 800 / (3200 + 800) gives 44.72136.
  EXPECT_EQ(stellen(z.UE_eff, 7), "74.83315");
  EXPECT_EQ(stellen(*k_ue_berechnen(z), 7), "44.72136");
  EXPECT_EQ(stellen(z.UA_eff, 7), "82.43601");
  EXPECT_EQ(stellen(*k_ua_berechnen(z), 7), "57.95255");
  EXPECT_EQ(stellen(z.ue_t[0], 7), "144.0001");
  EXPECT_EQ(stellen(z.ua_t[0], 7), "170.4578");
  EXPECT_EQ(stellen(z.Umin, 7), "-99.40042");
  EXPECT_EQ(stellen(z.Umax, 7), "179.4004");
  // The texts the views print from these values.
  EXPECT_EQ(zahl_e6(z.UE_eff), "7.48331E+001");
  EXPECT_EQ(zahl_e6(z.UA_eff), "8.24360E+001");
  EXPECT_EQ(zahl_f7_3(*k_ue_berechnen(z)), " 44.721");
  EXPECT_EQ(zahl_f7_3(*k_ua_berechnen(z)), " 57.953");
  EXPECT_EQ(zahl_e5(z.Umax), "1.7940E+002");
  EXPECT_EQ(zahl_e5(z.Umin), "-9.9400E+001");
}

TEST(Wellen, BerechnungIstWiederholbar) {
  Schaltungszustand a = startzustand();
  ue_ua_berechnen(a);
  Schaltungszustand b = a;
  // The second run starts from a state already filled with results, so anything added onto old
  // values instead of replacing them would show.
  ue_ua_berechnen(b);
  EXPECT_EQ(a.ue_t, b.ue_t);
  EXPECT_EQ(a.ua_t, b.ua_t);
  EXPECT_EQ(a.Umin, b.Umin);
  EXPECT_EQ(a.Umax, b.Umax);
}

TEST(Wellen, Gleichspannung) {
  const struct {
    long double a0;
    long double Umin, Umax;
  } faelle[] = {{40, 0, 40}, {-40, -40, 0}};
  // Ueff[0] keeps the sign of the DC part while UE_eff is a magnitude. The range takes in 0 even
  // where no sample comes near it: -40 gives -40 to 0.
  for (const auto& f : faelle) {
    Schaltungszustand z = mit_spannung({f.a0, 0, 0, 0, 0});
    ue_ua_berechnen(z);
    for (long double u : z.ue_t) ASSERT_EQ(u, f.a0);
    EXPECT_EQ(z.Ueff[0], f.a0);
    EXPECT_EQ(z.UE_eff, 40.0L);
    EXPECT_EQ(z.Umin, f.Umin);
    EXPECT_EQ(stellen(z.Umax, 12), stellen(f.Umax, 12));
    EXPECT_FALSE(k_ue_berechnen(z));
    EXPECT_FALSE(k_ua_berechnen(z));
  }
}

TEST(Wellen, AlleAmplitudenNullGibtVerbreitertenBereich) {
  Schaltungszustand z = mit_spannung({0, 0, 0, 0, 0}, {0, 30, 0, 0, 0});
  ue_ua_berechnen(z);
  EXPECT_EQ(z.UE_eff, 0.0L);
  EXPECT_EQ(z.UA_eff, 0.0L);
  for (int i = 0; i < anzahl_abtastwerte; ++i) ASSERT_EQ(summe_roh(z.ue_t[i], z.ua_t[i]), 0.0L);
  EXPECT_LT(z.Umin, 0.0L);
  EXPECT_GT(z.Umax, 0.0L);
  // With every sample at 0 the range would have no width; it is set to one MILLIONSTEL on either
  // side, so Umax - Umin stays positive.
  EXPECT_EQ(z.Umin, -MILLIONSTEL);
  EXPECT_EQ(z.Umax, MILLIONSTEL);
  EXPECT_FALSE(k_ue_berechnen(z));
  EXPECT_FALSE(k_ua_berechnen(z));
}

// A term of zero amplitude is a signed zero (the amplitude's sign times the
// sine's). Where the sum of the other terms is -0 that sign decides the
// sample's sign, as in the whole sum written out term by term here.
TEST(Wellen, NullsummeTraegtDasVorzeichenDerGanzenSumme) {
  const std::array<long double, 5> Phi{0, 30, 200, 0, 100};
  for (const long double a0 : {-0.0L, 0.0L}) {
    Schaltungszustand z = mit_spannung({a0, 0, 0, 0, 0}, Phi);
    ue_ua_berechnen(z);
    const auto summe = [&](const std::array<long double, 5>& a, int i, bool aus) {
      const Erw t = Erw(i) / z.f1 / (anzahl_abtastwerte - 1);
      const auto s = [&](int k) {
        const Erw phase =
            aus ? (Erw(z.Phi[k]) + z.dPhi[k]) * PI_ERW / 180 : Erw(PI_ERW) * z.Phi[k] / 180;
        return sinus(Erw(k) * z.w1 * t + phase);
      };
      // When rounding to nearest, zeros add up to -0 only if every one of them is -0. A single +0
      // among the terms makes the sum +0, so no term may be dropped for having zero amplitude.
      Erw u = Erw(a[1]) * s(1) + a[0];
      for (int k = 2; k <= 4; ++k) u = u + Erw(a[k]) * s(k);
      return u.w;
    };
    int negativ = 0;
    for (int i = 0; i < anzahl_abtastwerte; ++i) {
      ASSERT_EQ(std::signbit(z.ue_t[i]), std::signbit(summe(z.A, i, false))) << i;
      ASSERT_EQ(std::signbit(z.ua_t[i]), std::signbit(summe(z.UA_A, i, true))) << i;
      negativ += std::signbit(z.ue_t[i]) + std::signbit(z.ua_t[i]);
    }
    // Guards against an empty proof: with a0 = -0 at least one sample must really come out as -0.
    // With a0 = +0 none can.
    if (std::signbit(a0)) {
      EXPECT_GT(negativ, 0);
    }
  }
}

TEST(Wellen, Klirrfaktoren) {
  // Fundamental only: both factors 0.
  Schaltungszustand nur_grund = mit_spannung({5, 10, 0, 0, 0}, {0, 20, 0, 0, 0});
  ue_ua_berechnen(nur_grund);
  EXPECT_EQ(*k_ue_berechnen(nur_grund), 0.0L);
  EXPECT_EQ(*k_ua_berechnen(nur_grund), 0.0L);
  // Harmonics without a fundamental: neither applies.
  Schaltungszustand ohne_grund = mit_spannung({0, 0, 0, 40, 0});
  ue_ua_berechnen(ohne_grund);
  EXPECT_FALSE(k_ue_berechnen(ohne_grund));
  EXPECT_FALSE(k_ua_berechnen(ohne_grund));
  // U R2 and U L block DC.
  Schaltungszustand ur2 = mit_spannung({40, 80, 0, 0, 0});
  ur2.ua_wahl = 2;
  ue_ua_berechnen(ur2);
  EXPECT_EQ(ur2.UA_A[0], 0.0L);
}

TEST(Wellen, VerloreneOberschwingungenGebenKlirrfaktorNull) {
  // The harmonic's square vanishes against UA_eff^2, so the output factor's
  // numerator is a tiny negative rounding residue: it counts as 0, not as a fault.
  Schaltungszustand z = mit_spannung({0, 17, 0x8.cbccc096f5088ccp-43L, 0, 0});  // 1e-12
  ue_ua_berechnen(z);
  const Erw UA_eff = z.UA_eff, UA0 = z.UA_A[0], UA1 = z.UA_A[1];
  const Erw n = UA_eff * UA_eff - UA0 * UA0 - UA1 * UA1 / 2;
  // Confirms that these amplitudes still produce the negative residue; otherwise the check of the
  // factor below would pass without reaching the case it is for.
  ASSERT_LT(n.w, 0.0L);
  const auto k = k_ua_berechnen(z);
  ASSERT_TRUE(k);
  EXPECT_EQ(zahl_f7_3(*k), "  0.000");
}

TEST(Wellen, PeriodeSchliesstSichNachEingabeVonF1) {
  Schaltungszustand z = startzustand();
  z.f1 = 50;
  // w1 is a field of its own and has to follow f1. The sample times depend on f1 and the phase
  // angle on w1, so with a stale w1 sample 320 would not lie a whole period after sample 0.
  z.w1 = produkt_roh(ZWEI_PI, z.f1);
  ue_ua_berechnen(z);
  EXPECT_NEAR(static_cast<double>(differenz_roh(z.ue_t[320], z.ue_t[0])), 0.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(differenz_roh(z.ua_t[320], z.ua_t[0])), 0.0, 1e-12);
}

TEST(Wellen, FehlerHinterlaesstTeilzustand) {
  Schaltungszustand z = startzustand();
  ue_ua_berechnen(z);
  const Schaltungszustand vorher = z;
  z.R1 = 0;
  z.R3 = 0;
  z.A[1] = 10;
  // R1 = R3 = 0 makes the gain calculation fail. By then the input's effective values are written,
  // with Ueff[1] = 10 / sqrt(2) = 7.071068, while output amplitudes and samples come later and
  // keep their old contents.
  EXPECT_THROW(ue_ua_berechnen(z), Gleitkommafehler);
  // Effective values of the input are new; everything from the gains on is old.
  EXPECT_EQ(stellen(z.Ueff[1], 7), "7.071068");
  EXPECT_NE(z.UE_eff, vorher.UE_eff);
  EXPECT_EQ(z.G, vorher.G);
  EXPECT_EQ(z.UA_A, vorher.UA_A);
  EXPECT_EQ(z.UA_eff, vorher.UA_eff);
  EXPECT_EQ(z.ue_t, vorher.ue_t);
  EXPECT_EQ(z.ua_t, vorher.ua_t);
  EXPECT_EQ(z.Umin, vorher.Umin);
  EXPECT_EQ(z.Umax, vorher.Umax);
}

}  // namespace

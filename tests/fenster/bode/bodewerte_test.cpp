// Gain and phase of the five outputs against the network computed by mpmath,
// the slopes the physics gives at both ends, and |H| = 0.

#include "fenster/bode/bodewerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "analyse/erw_roh.h"
#include "analyse/uefkt.h"
#include "bode_python.h"
#include "fenster/bode/zehnerlog.h"

namespace {

struct Bauteile {
  long double R1, R2, R3, L, C;
};

Schaltungszustand zustand(const Bauteile& b, int wahl) {
  Schaltungszustand z;
  startwerte_setzen(z);
  z.R1 = b.R1;
  z.R2 = b.R2;
  z.R3 = b.R3;
  z.L = b.L;
  z.C = b.C;
  uefkt_berechnen(z, static_cast<std::uint8_t>(wahl));
  return z;
}

// The start values, a low R3 that loads the RC branch, and an RC case without L.
const Bauteile start{100, 10, 1e10L, 0.1L, 1e-6L};
const Bauteile belastet{47, 220, 330, 0.022L, 4.7e-6L};
const Bauteile ohne_l{1000, 0, 1e12L, 0, 1e-7L};

TEST(Bodewerte, FuenfAusgaengeGegenMpmath) {
  if (!bode_mpmath_vorhanden()) GTEST_SKIP() << "SKIPPED: python3 oder python3-mpmath fehlt";
  std::string zeilen;
  for (const Bauteile& b : {start, belastet, ohne_l}) {
    for (int wahl = 1; wahl <= 5; ++wahl) {
      const Schaltungszustand z = zustand(b, wahl);
      for (const long double faktor : {1e-3L, 0.01L, 0.5L, 1.0L, 3.0L, 5.0L, 7.3L, 100.0L, 1e4L}) {
        const long double w = produkt_roh(z.w1, faktor);
        const Bodewert v = bodewert(uebertragung_aus(z), w);
        if (!v.gueltig) continue;  // U R2 and U L of the case without R2 and L
        zeilen.append("s");
        for (const long double x :
             {b.R1, b.R2, b.R3, b.L, b.C, static_cast<long double>(wahl), w, v.db, v.phase}) {
          zeilen.append(" ").append(exakt(x));
        }
        zeilen.append("\n");
      }
    }
  }
  const std::string ergebnis = bode_pruefen("schaltung", zeilen);
  EXPECT_EQ(ergebnis.rfind("ok ", 0), 0U) << ergebnis;
  std::cout << "  Pruefung: " << ergebnis;
}

// Far below and above the corners the curve lies on its asymptotes, whose
// slopes the network gives: with L and C the denominator is of second order.
TEST(Bodewerte, AsymptotenDerAusgaenge) {
  struct Fall {
    int wahl;
    Bauteile b;
    int tief, hoch;  // slopes in 20 dB per decade
  } const faelle[] = {
      {1, start, 0, -1}, {2, start, 1, -1},  {3, start, 0, -1}, {4, start, 1, 0},
      {5, start, 0, -2}, {5, ohne_l, 0, -1}, {1, ohne_l, 0, 0}, {3, belastet, 0, -1},
  };
  for (const Fall& f : faelle) {
    const Schaltungszustand z = zustand(f.b, f.wahl);
    const Uebertragung h = uebertragung_aus(z);
    const Asymptoten a = asymptoten(h);
    ASSERT_TRUE(a.tief.vorhanden && a.hoch.vorhanden) << f.wahl;
    EXPECT_EQ(a.tief.steigung, f.tief) << f.wahl;
    EXPECT_EQ(a.hoch.steigung, f.hoch) << f.wahl;
    // Far beyond every corner the curve is within 0.01 dB of the line. The
    // lowest corner lies at 1 / (R3 C), 1e-4 1/s for the start values.
    for (const long double w : {produkt_roh(z.w1, 1e-10L), produkt_roh(z.w1, 1e6L)}) {
      const Asymptote& as = w < z.w1 ? a.tief : a.hoch;
      const long double linie = as.db_bei_eins + 20.0L * as.steigung * zehnerlog(w);
      EXPECT_NEAR(static_cast<double>(bodewert(h, w).db), static_cast<double>(linie), 0.01)
          << f.wahl << " bei " << static_cast<double>(w);
    }
  }
}

// An RC low-pass (U C, L = 0, R3 huge): 20 dB less per decade far above its
// corner, and -3 dB at the corner 1 / ((R1 + R2) C).
TEST(Bodewerte, RcTiefpassFaelltZwanzigDezibelJeDekade) {
  const Schaltungszustand z = zustand(ohne_l, 5);
  const Uebertragung h = uebertragung_aus(z);
  for (const long double w : {1e6L, 1e7L, 1e8L}) {
    EXPECT_NEAR(static_cast<double>(bodewert(h, produkt_roh(w, 10.0L)).db - bodewert(h, w).db),
                -20.0, 0.1);
  }
  const Bodewert ecke = bodewert(h, 1.0L / ((ohne_l.R1 + ohne_l.R2) * ohne_l.C));
  EXPECT_NEAR(static_cast<double>(ecke.db), -3.0103, 0.001);
  EXPECT_NEAR(static_cast<double>(ecke.phase), -45.0, 0.01);
}

// Where the numerator vanishes there is no value, and no fault either.
TEST(Bodewerte, BetragNullHatKeinenWert) {
  struct Fall {
    Uebertragung h;
    long double w;
  } const faelle[] = {
      {{0, 0, 0, 1, 1, 1}, 5},               // numerator all zero
      {{4, 0, 1, 1, 1, 0}, 2},               // 4 - w^2 = 0 at w = 2
      {{0, 0, 0, 0, 0, 0}, 1},               // 0 / 0
      {{1, 0, 0, 0, 0, 0}, 1},               // 1 / 0
      {{1e3000L, 0, 0, 1e-3000L, 0, 0}, 1},  // the quotient overflows
  };
  for (const Fall& f : faelle) EXPECT_FALSE(bodewert(f.h, f.w).gueltig);
  EXPECT_TRUE(bodewert({4, 0, 1, 1, 1, 0}, 2.5L).gueltig);
  // U L without L: no numerator at all, and no asymptote.
  const Schaltungszustand z = zustand(ohne_l, 4);
  EXPECT_FALSE(bodewert(uebertragung_aus(z), z.w1).gueltig);
  EXPECT_FALSE(asymptoten(uebertragung_aus(z)).tief.vorhanden);
}

}  // namespace

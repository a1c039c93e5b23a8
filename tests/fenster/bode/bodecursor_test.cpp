// The frequency range, its logarithmic axis and the cursor's keys and columns.

#include "fenster/bode/bodecursor.h"

#include <gtest/gtest.h>

#include <cmath>

#include "analyse/erw_roh.h"
#include "fenster/bode/zehnerlog.h"

namespace {

// The width has to leave an even number of columns between the left and right edge of the plot,
// which the column test asserts before it uses the middle one.
const Bodebox box{0, 0, 801, 500};

// EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value. If the
// limits are refused, the test is marked as failed but goes on with the default range.
Bodebereich bereich(long double unten, long double oben) {
  Bodebereich b;
  EXPECT_TRUE(bereich_setzen(b, unten, oben));
  return b;
}

TEST(Bodebereich, StartUndSetzen) {
  Schaltungszustand z;
  const Bodebereich s = bodebereich_start(z);
  // The start range reaches two decades to either side of w1. Comparing ratios keeps the check
  // independent of the value of w1.
  EXPECT_NEAR(static_cast<double>(s.omega_unten / z.w1), 0.01, 1e-15);
  EXPECT_NEAR(static_cast<double>(s.omega_oben / z.w1), 100.0, 1e-13);
  struct Fall {
    long double unten, oben;
    bool ok;
  } const faelle[] = {
      {1, 10, true},  {1e-3L, 1e9L, true}, {10, 10, false},      {10, 1, false},
      {0, 10, false}, {-1, 10, false},     {1, INFINITY, false}, {NAN, 10, false},
  };
  for (const Fall& f : faelle) {
    // The limits 2 and 20 appear in none of the cases, so a refused call is seen to leave both of
    // them untouched.
    Bodebereich b{2, 20, false};
    EXPECT_EQ(bereich_setzen(b, f.unten, f.oben), f.ok) << static_cast<double>(f.unten);
    EXPECT_EQ(b.omega_unten, f.ok ? f.unten : 2.0L);
    EXPECT_EQ(b.omega_oben, f.ok ? f.oben : 20.0L);
  }
}

TEST(Bodebereich, LogarithmischeAchseUndDekaden) {
  const Bodebereich b = bereich(10, 1e5L);
  struct Fall {
    // The share is taken on the logarithm: 100 in the range 10 to 1e5 gives (2 - 1) / (5 - 1) =
    // 0.25. Frequencies outside the range are not clamped, so 1 gives -0.25 and 1e6 gives 1.25.
    long double omega, anteil;
  } const faelle[] = {{10, 0}, {100, 0.25L}, {1e3L, 0.5L}, {1e5L, 1}, {1, -0.25L}, {1e6L, 1.25L}};
  for (const Fall& f : faelle) {
    EXPECT_NEAR(static_cast<double>(bereich_anteil(b, f.omega)), static_cast<double>(f.anteil),
                1e-16);
    // The way back, checked as a ratio because the frequencies span six decades. The tolerance is
    // below the spacing of doubles next to 1, so the quotient must round to exactly 1.
    EXPECT_NEAR(static_cast<double>(omega_bei_anteil(b, f.anteil) / f.omega), 1.0, 1e-16);
  }
  struct Dekadenfall {
    long double unten, oben;
    // Exponents of the first and last power of ten inside the range, ends included: 6.28 to 62832
    // holds 10^1 to 10^4. A first exponent above the last means that there is none.
    int erste, letzte;
  } const dfaelle[] = {
      {10, 1e5L, 1, 5},
      {6.28L, 62832, 1, 4},
      {0.02L, 0.09L, -1, -2},  // none between 10^-2 and 10^-1
      {1e-3L, 1e-3L * 1.5L, -3, -3},
  };
  for (const Dekadenfall& f : dfaelle) {
    // The literals as the extended values an entry gives: where long double
    // is binary128 the compiler rounds them to 113 bits instead.
    Bodebereich d;
    d.omega_unten = ld_aus_erw80(erw80_aus_ld(f.unten));
    d.omega_oben = ld_aus_erw80(erw80_aus_ld(f.oben));
    const Dekaden k = dekaden(d);
    EXPECT_EQ(k.erste, f.erste) << static_cast<double>(f.unten);
    EXPECT_EQ(k.letzte, f.letzte) << static_cast<double>(f.unten);
  }
}

TEST(Bodebereich, WertachsenAufRundenSchritten) {
  struct Fall {
    bool db;
    // The data's smallest and largest value, then the axis expected for them. The ends are
    // multiples of the step, which grows with the span: -50.4 to 9.4 takes steps of 10, -70 to 5
    // steps of 20. Equal values still get an axis one step high, as 90 to 90 becomes 90 to 135.
    long double min, max, unten, oben, schritt;
  } const faelle[] = {
      {true, -3, 9.4L, -10, 10, 10},     {true, -50.4L, 9.4L, -60, 10, 10},
      {true, -70, 5, -80, 20, 20},       {true, -300, 0, -320, 0, 40},
      {true, -980, 20, -1000, 100, 100}, {true, 0, 0, 0, 10, 10},
      {true, -20, -20, -20, -10, 10},    {false, -167, 0, -180, 0, 45},
      {false, -10, 80, -45, 90, 45},     {false, -180, 90, -180, 90, 90},
      {false, 90, 90, 90, 135, 45},
  };
  for (const Fall& f : faelle) {
    const Achsenbereich a = f.db ? db_achse(true, f.min, f.max) : phasen_achse(true, f.min, f.max);
    EXPECT_EQ(a.unten, f.unten) << static_cast<double>(f.min) << " " << static_cast<double>(f.max);
    EXPECT_EQ(a.oben, f.oben) << static_cast<double>(f.min) << " " << static_cast<double>(f.max);
    EXPECT_EQ(a.schritt, f.schritt);
  }
  // With false as first argument the same zeros give a different axis: the top is 20, not the 10
  // of the table.
  EXPECT_EQ(db_achse(false, 0, 0).oben, 20);
  EXPECT_EQ(phasen_achse(false, 0, 0).unten, -90);
}

TEST(Bodecursor, TastenSchrittenUndBleibenImBereich) {
  const Bodebereich b = bereich(10, 1e5L);
  struct Fall {
    long double start;
    Cursorrichtung r;
    bool grob;
    int tasten;
    long double ziel;
  } const faelle[] = {
      {100, Cursorrichtung::rechts, false, 50, 1000},  // 50 fine steps: one decade
      {100, Cursorrichtung::rechts, true, 5, 1000},    // 5 coarse steps: one decade
      {1000, Cursorrichtung::links, false, 25, 100 * std::sqrt(10.0L)},
      {1000, Cursorrichtung::links, true, 11, 10},       // one step more than two decades: clamped
      {20, Cursorrichtung::links, true, 3, 10},          // clamped at the lower end
      {5e4L, Cursorrichtung::rechts, false, 100, 1e5L},  // and at the upper
  };
  for (const Fall& f : faelle) {
    Bodecursor c{f.start, true};
    // Each key starts from the result of the one before, so rounding errors can add up over as
    // many as 100 steps.
    for (int i = 0; i < f.tasten; ++i) c = cursor_taste(c, b, f.r, f.grob);
    EXPECT_NEAR(static_cast<double>(c.omega / f.ziel), 1.0, 1e-15) << static_cast<double>(f.start);
    // Exact comparisons, since the tolerance above would let a cursor slightly outside the range
    // pass.
    EXPECT_GE(c.omega, b.omega_unten);
    EXPECT_LE(c.omega, b.omega_oben);
  }
  // One step is 1/50 decade.
  const Bodecursor c = cursor_taste({100, true}, b, Cursorrichtung::rechts, false);
  EXPECT_NEAR(static_cast<double>(zehnerlog(c.omega) - 2), 0.02, 1e-16);
}

TEST(Bodecursor, PixelspalteGibtFrequenz) {
  const Bodebereich b = bereich(10, 1e5L);
  // Must come from the same box that cursor_aus_pixel gets below, or the columns would not belong
  // together.
  const Bodefeld f = bodelage(box, 1).betrag;
  struct Fall {
    int x;
    // Columns 40 to the left or right of the plot give the frequency at the nearer end.
    long double omega;
  } const faelle[] = {
      {f.links, 10},      {f.rechts, 1e5L},      {(f.links + f.rechts) / 2, 1e3L},
      {f.links - 40, 10}, {f.rechts + 40, 1e5L},
  };
  ASSERT_EQ((f.rechts - f.links) % 2, 0);  // so that the middle column is 10^3
  for (const Fall& k : faelle) {
    EXPECT_NEAR(static_cast<double>(cursor_aus_pixel(k.x, box, b).omega / k.omega), 1.0, 1e-16)
        << k.x;
  }
  // Every column gives back its own column.
  for (int x = f.links; x <= f.rechts; ++x) {
    // Rounding on the way to the frequency and back must not shift the cursor by a column. ASSERT
    // stops at the first wrong column instead of reporting hundreds.
    ASSERT_EQ(bode_x(f, b, cursor_aus_pixel(x, box, b).omega), x);
  }
}

}  // namespace

#include "analyse/erw80_trig.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <cstdio>
#include <ostream>
#include <random>

#include "erw80_trig_statistik.h"

// Failures show the bits: exponent word and significand.
void PrintTo(const Erw80& x, std::ostream* os) {
  char text[40];
  std::snprintf(text, sizeof text, "%04x:%016llx", x.vz_exponent,
                static_cast<unsigned long long>(x.mantisse));
  *os << text;
}

namespace {

constexpr std::uint16_t NEG = 0x8000;
constexpr Erw80 PLUS_NULL{0, 0}, MINUS_NULL{0, NEG};
constexpr Erw80 PLUS_UNENDLICH{1ull << 63, 0x7fff}, MINUS_UNENDLICH{1ull << 63, 0xffff};
constexpr Erw80 STANDARD_NAN{0xc000000000000000ull, 0xffff};
constexpr Erw80 EINS{1ull << 63, 0x3fff}, MINUS_EINS{1ull << 63, 0xbfff};
// pi, pi/2, pi/4 and 3pi/4 rounded to 64 bits.
constexpr Erw80 PI{0xc90fdaa22168c235ull, 0x4000}, PI_HALBE{0xc90fdaa22168c235ull, 0x3fff};
constexpr Erw80 PI_VIERTEL{0xc90fdaa22168c235ull, 0x3ffe};
constexpr Erw80 DREI_PI_VIERTEL{0x96cbe3f9990e91a8ull, 0x4000};

Erw80 negiert(Erw80 x) {
  return {x.mantisse, static_cast<std::uint16_t>(x.vz_exponent ^ NEG)};
}

struct Fall {
  const char* name;
  Erw80 ein1, ein2, erwartet;
};

// Values fixed by the format and by C's rules for sin and atan2, the same on
// every machine.
TEST(Erw80Trig, BesondereWerteWieCsSinlUndAtan2l) {
  const Erw80 ruhig{0xc000000000001234ull, 0x7fff};
  const Erw80 signalisierend{0x8000000000001234ull, 0x7fff};
  const Erw80 subnormal{0x0000000000000001ull, NEG};
  const Erw80 pseudo_denormal{0x8000000000000001ull, 0};
  const Erw80 unnormal{0x4000000000000000ull, 0x3fff}, pseudo_unendlich{0, 0x7fff};
  const Fall sinus_faelle[] = {
      {"+0", PLUS_NULL, {}, PLUS_NULL},
      {"-0", MINUS_NULL, {}, MINUS_NULL},
      {"kleinste Subnormale bleibt", subnormal, {}, subnormal},
      {"Pseudo-Denormale bleibt", pseudo_denormal, {}, pseudo_denormal},
      {"knapp unter 2^-32 bleibt", {~0ull, 0x3fde}, {}, {~0ull, 0x3fde}},
      {"+inf ungueltig", PLUS_UNENDLICH, {}, STANDARD_NAN},
      {"-inf ungueltig", MINUS_UNENDLICH, {}, STANDARD_NAN},
      {"ruhige NaN bleibt", negiert(ruhig), {}, negiert(ruhig)},
      {"signalisierende NaN wird ruhig", signalisierend, {}, ruhig},
      {"Unnormale ungueltig", unnormal, {}, STANDARD_NAN},
      {"Pseudo-Unendlich ungueltig", pseudo_unendlich, {}, STANDARD_NAN},
  };
  for (const Fall& f : sinus_faelle) EXPECT_EQ(sinus80(f.ein1), f.erwartet) << f.name;

  const Fall atan2_faelle[] = {
      {"(+0, +0)", PLUS_NULL, PLUS_NULL, PLUS_NULL},
      {"(-0, +0)", MINUS_NULL, PLUS_NULL, MINUS_NULL},
      {"(+0, -0)", PLUS_NULL, MINUS_NULL, PI},
      {"(-0, -0)", MINUS_NULL, MINUS_NULL, negiert(PI)},
      {"(+0, 1)", PLUS_NULL, EINS, PLUS_NULL},
      {"(-0, -1)", MINUS_NULL, MINUS_EINS, negiert(PI)},
      {"(1, +0)", EINS, PLUS_NULL, PI_HALBE},
      {"(-1, -0)", MINUS_EINS, MINUS_NULL, negiert(PI_HALBE)},
      {"(+inf, 1)", PLUS_UNENDLICH, EINS, PI_HALBE},
      {"(-inf, -1)", MINUS_UNENDLICH, MINUS_EINS, negiert(PI_HALBE)},
      {"(+inf, +inf)", PLUS_UNENDLICH, PLUS_UNENDLICH, PI_VIERTEL},
      {"(-inf, -inf)", MINUS_UNENDLICH, MINUS_UNENDLICH, negiert(DREI_PI_VIERTEL)},
      {"(1, +inf)", EINS, PLUS_UNENDLICH, PLUS_NULL},
      {"(-1, +inf)", MINUS_EINS, PLUS_UNENDLICH, MINUS_NULL},
      {"(1, -inf)", EINS, MINUS_UNENDLICH, PI},
      {"(-1, -inf)", MINUS_EINS, MINUS_UNENDLICH, negiert(PI)},
      {"(1, 1)", EINS, EINS, PI_VIERTEL},
      {"(-1, -1)", MINUS_EINS, MINUS_EINS, negiert(DREI_PI_VIERTEL)},
      {"(NaN, 1)", negiert(ruhig), EINS, negiert(ruhig)},
      {"(+inf, sNaN)", PLUS_UNENDLICH, signalisierend, ruhig},
      {"(Unnormale, NaN)", unnormal, ruhig, STANDARD_NAN},
      {"(0, Pseudo-Unendlich)", PLUS_NULL, pseudo_unendlich, STANDARD_NAN},
  };
  for (const Fall& f : atan2_faelle) EXPECT_EQ(atan2_80(f.ein1, f.ein2), f.erwartet) << f.name;
}

// Of two NaNs the x87 unit passes on a quiet one before a signalling one, then
// the one with the larger significand, then the positive one, whatever the order.
TEST(Erw80Trig, Atan2ZweierNaNsWieDieX87Einheit) {
  const Erw80 q1{0xc000000000000001ull, 0x7fff}, q2{0xc000000000000002ull, 0xffff};
  const Erw80 s5{0x8000000000000005ull, 0x7fff}, s6{0x8000000000000006ull, 0xffff};
  const Fall faelle[] = {
      {"groessere Mantisse", q1, q2, q2},
      {"ruhig vor signalisierend", s5, q1, q1},
      {"zwei signalisierende", s5, s6, {0xc000000000000006ull, 0xffff}},
      {"gleiche Mantisse, positiv", q1, negiert(q1), q1},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(atan2_80(f.ein1, f.ein2), f.erwartet) << f.name;
    EXPECT_EQ(atan2_80(f.ein2, f.ein1), f.erwartet) << f.name << ", vertauscht";
  }
}

// sin is odd and atan2 odd in y, to the last bit, over the whole range.
TEST(Erw80Trig, UngeradeImVorzeichen) {
  std::mt19937_64 zufall(7);
  for (int i = 0; i < 20000; ++i) {
    const auto exponent = static_cast<std::uint16_t>(zufall() % 0x7fff);
    const Erw80 x{zufall() | (exponent ? 1ull << 63 : 0), exponent};
    const Erw80 w{zufall() | 1ull << 63, static_cast<std::uint16_t>(0x3fff - 40 + zufall() % 80)};
    ASSERT_EQ(sinus80(negiert(x)), negiert(sinus80(x))) << ::testing::PrintToString(x);
    ASSERT_EQ(atan2_80(negiert(x), w), negiert(atan2_80(x, w))) << ::testing::PrintToString(x);
  }
}

#if LDBL_MANT_DIG == 64

// The values the program's functions must give: the correctly rounded ones
// where MPFR is installed, bit for bit. Without it the C library stands in,
// which is not correctly rounded everywhere: where its result is known to be
// 1 ulp off (marked), ours may differ from it by that ulp.
#ifdef OBERWELLE_MPFR
constexpr const Trig_bezug& bezug = korrekt_gerundet;
#else
constexpr const Trig_bezug& bezug = c_bibliothek;
#endif

struct Vergleich {
  const char* name;
  Erw80 ein1, ein2;
  bool bibliothek_ungenau = false;
};

void vergleichen(const Vergleich& v, Erw80 soft, Erw80 erwartet) {
  if (&bezug == &c_bibliothek && v.bibliothek_ungenau) {
    EXPECT_LE(static_cast<long long>(ulp_abstand(soft, erwartet)), 1) << v.name;
  } else {
    EXPECT_EQ(soft, erwartet) << v.name;
  }
}

TEST(Erw80Trig, SinusKorrektGerundetAnKritischenStellen) {
  const Vergleich faelle[] = {
      {"kleinste Normale", {1ull << 63, 1}, {}},
      {"groesste Subnormale", {0x7fffffffffffffffull, 0}, {}},
      {"2^-32, erster Wert mit Reihe", {1ull << 63, 0x3fdf}, {}},
      {"knapp unter 2^-31, sin x < x", {~0ull, 0x3fdf}, {}},
      {"0.5, erster reduzierter Wert", {1ull << 63, 0x3ffe}, {}},
      {"knapp unter pi/4", {0xc90fdaa22168c234ull, 0x3ffe}, {}},
      {"pi/4", PI_VIERTEL, {}},
      {"1", EINS, {}},
      {"pi/2", PI_HALBE, {}},
      {"pi, Rest 2^-64", PI, {}},
      {"pi - 1 ulp", {0xc90fdaa22168c234ull, 0x4000}, {}},
      {"2 pi", {0xc90fdaa22168c235ull, 0x4001}, {}},
      {"-pi/2", negiert(PI_HALBE), {}},
      {"2^27", {1ull << 63, 0x401a}, {}},
      {"2^63 - 1", {~0ull, 0x403d}, {}},
      {"2^63", {1ull << 63, 0x403e}, {}},
      // Significands whose multiples of 2/pi come within 2^-64..2^-69 of an
      // integer, from the continued fraction of 2/pi times the power of two.
      {"nahe k pi/2 bei 2^5", {0xe87a54cb76a1208dull, 0x4004}, {}},
      {"nahe k pi/2 bei 2^10", {0x8cfa9dccae6cf42cull, 0x4009}, {}},
      {"nahe k pi/2 bei 2^31", {0x9a09018f04f2c2d4ull, 0x401e}, {}},
      {"nahe k pi/2 bei 2^64", {0x92ebc57f85963e64ull, 0x403f}, {}},
      {"nahe k pi/2 bei 2^100", {0x83c4b7ceb8d1c66bull, 0x4063}, {}},
      {"nahe k pi/2 bei 2^500", {0xde42ac2d37dee0d3ull, 0x41f3}, {}},
      {"nahe k pi/2 bei 2^1000", {0x9771ae75109f0396ull, 0x43e7}, {}},
      {"nahe k pi/2 bei 2^5000", {0xf463ff09e289fbd2ull, 0x5387}, {}},
      {"nahe k pi/2 bei 2^16383", {0x827cf492c47e3d97ull, 0x7ffe}, {}},
      {"1e4000", erw80_aus_ld(1e4000L), {}},
      {"groesster endlicher Wert", {~0ull, 0x7ffe}, {}},
      {"-groesster endlicher Wert", {~0ull, 0xfffe}, {}},
      {"2^1025 (1 + 2^-62)", {0xa000000000000001ull, 0x4400}, {}, true},
  };
  for (const Vergleich& v : faelle) vergleichen(v, sinus80(v.ein1), bezug.sinus(v.ein1));
}

TEST(Erw80Trig, Atan2KorrektGerundetAnKritischenStellen) {
  const Erw80 winzig{1, 0}, kleinste_normale{1ull << 63, 1}, groesste{~0ull, 0x7ffe};
  const Erw80 knapp_ueber_eins{(1ull << 63) + 1, 0x3fff};
  const Vergleich faelle[] = {
      {"(1, -1), zweiter Quadrant", EINS, MINUS_EINS},
      {"(-1, -1), dritter Quadrant", MINUS_EINS, MINUS_EINS},
      {"knapp ueber der Diagonale", knapp_ueber_eins, EINS},
      {"knapp unter der Diagonale", EINS, knapp_ueber_eins},
      {"knapp ueber der Diagonale, links", knapp_ueber_eins, MINUS_EINS},
      {"Tabellenpunkt 1/64", {1ull << 63, 0x3ff9}, EINS},
      {"Grenze zur Reihe ohne Tabelle", {1ull << 63, 0x3ff8}, EINS},
      {"knapp darunter", {~0ull, 0x3ff7}, EINS},
      {"steil, 64 : 1", EINS, {1ull << 63, 0x3ff9}},
      {"2^-65 : 1, Ergebnis gleich y", {1ull << 63, 0x3fbe}, EINS},
      {"2^-65 : -1, Ergebnis pi", {1ull << 63, 0x3fbe}, MINUS_EINS},
      {"Subnormale durch 1", winzig, EINS},
      {"Subnormale durch -1", winzig, MINUS_EINS},
      {"1 durch Subnormale", EINS, winzig},
      {"kleinste Normale durch 2^65, Unterlauf zu 0", kleinste_normale, {1ull << 63, 0x4040}},
      {"2^-16381 durch 2^63, Subnormale", {1ull << 63, 2}, {1ull << 63, 0x403e}},
      {"groesste durch Subnormale", groesste, winzig},
      {"Subnormale durch groesste", winzig, groesste},
      {"Subnormale durch Subnormale", {0x1234, 0}, {0x5678, 0x8000}},
  };
  for (const Vergleich& v : faelle) {
    vergleichen(v, atan2_80(v.ein1, v.ein2), bezug.atan2(v.ein1, v.ein2));
  }
}

#endif  // LDBL_MANT_DIG == 64

// A random comparison over ordinary angles, the program's phase angles, the
// whole range, subnormals and special values: every result is the correctly
// rounded value, to the last bit. Without MPFR, or where long double is not
// the x87 format that carries its values, there is nothing to hold the
// results against, and the test says so.
TEST(Erw80Trig, ZufallsvergleichKorrektGerundet) {
#if defined(OBERWELLE_MPFR) && LDBL_MANT_DIG == 64
  const Trig_statistik s = trig_statistik(korrekt_gerundet, 20240601, 200000);
  for (const Trig_vergleich* v : {&s.sinus, &s.atan2}) {
    EXPECT_EQ(v->geprueft, 200000u);
    EXPECT_EQ(v->abweichend, 0u) << "hoechstens " << v->max_ulp << " ulp";
    for (const Trig_vergleich::Beispiel& b : v->beispiele) {
      ADD_FAILURE() << ::testing::PrintToString(b.ein1) << " " << ::testing::PrintToString(b.ein2)
                    << ": " << ::testing::PrintToString(b.ergebnis) << " statt "
                    << ::testing::PrintToString(b.bezug);
    }
  }
#else
  GTEST_SKIP() << "MPFR (libmpfr-dev) fehlt oder long double ist nicht das x87-Format: "
                  "keine korrekt gerundeten Vergleichswerte";
#endif
}

}  // namespace

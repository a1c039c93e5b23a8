#include "eingabe/kuerzeste_zahl.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "analyse/erw80.h"
#include "xoshiro.h"

namespace {

TEST(KuerzesteZahl, Beispiele) {
  const struct {
    long double wert;
    const char* text;
  } faelle[] = {
      {40.0L, "40"},
      {-40.0L, "-40"},
      {100.0L, "100"},  // as long as "1e2": the plain form first
      {1000.0L, "1e3"},
      {0.5L, ".5"},
      {-0.25L, "-.25"},
      {1e-6L, "1e-6"},
      {0x9.d1462ce96d1683dp+6L, "628.3185307"},
      {0x8.f2147ae147ae148p+4L, "143.13"},
      {0.0L, "0"},
      {-0.0L, "-0"},
      {12e-9L, "12e-9"},
      {1.5e300L, "15e299"},
  };
  for (const auto& f : faelle) EXPECT_EQ(kuerzeste_zahl(f.wert), f.text) << f.text;
  EXPECT_EQ(kuerzeste_zahl(std::numeric_limits<long double>::infinity()), std::nullopt);
  EXPECT_EQ(kuerzeste_zahl(std::numeric_limits<long double>::quiet_NaN()), std::nullopt);
}

// Random bits over the whole range, subnormals among them. A value that a
// decimal of at most 19 significant digits gives (every value typed with so
// many) comes back with no more digits than the C library needs to print a
// text that its own correctly rounding reader reads back: up to 19 digits
// the number reader rounds correctly too, so fewer are never possible.
// Whatever text is found reads back exactly.
TEST(KuerzesteZahl, WerteKommenGenauZurueck) {
  Xoshiro256 zufall(23);
  int ohne_text = 0;
  for (int i = 0; i < 600; ++i) {
    Erw80 e{zufall() | 0x8000000000000000ULL, static_cast<std::uint16_t>(zufall() % 0x7FFF)};
    if (i % 10 == 0) e = {(zufall() >> (zufall() % 64)) & 0x7FFFFFFFFFFFFFFFULL, 0};
    if (e.mantisse == 0) continue;
    const long double wert = ld_aus_erw80(e);
    const std::optional<std::string> text = kuerzeste_zahl(wert);
    if (text) {
      EXPECT_TRUE(liest_genau(*text, wert)) << *text;
    } else {
      ++ohne_text;
    }
#if LDBL_MANT_DIG == 64
    int noetig = 1;
    for (char puffer[64];; ++noetig) {
      std::snprintf(puffer, sizeof puffer, "%.*Le", noetig - 1, wert);
      if (std::strtold(puffer, nullptr) == wert) break;
    }
    if (noetig > 19) continue;
    ASSERT_TRUE(text.has_value()) << i;
    const std::string mantisse = text->substr(0, text->find('e'));
    const auto erste = mantisse.find_first_not_of("0.");
    const auto letzte = mantisse.find_last_not_of("0.");
    int ziffern = 0;
    for (auto j = erste; j <= letzte; ++j) ziffern += mantisse[j] != '.';
    EXPECT_EQ(ziffern, noetig) << *text;
#endif
  }
  // Of random bits only a few have no text of up to 21 digits at all.
  EXPECT_LT(ohne_text, 30);
}

}  // namespace

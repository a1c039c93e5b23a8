#include "eingabe/schritt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "analyse/zustand.h"
#include "eingabe/uebernahme.h"
#include "eingabe/zahl_lesen.h"

namespace {

long double gelesen(const std::string& text) {
  return zahl_lesen(text).wert;
}

using enum Schrittaste;

struct Schrittfall {
  Feld feld;
  const char* wert;  // what the parameter holds, as typed
  Schrittaste taste;
  bool umschalt;
  const char* danach;  // nullptr: no step
};

// The step's text taken over as typed stores exactly the value that typing
// the expected text stores, sign of zero included.
TEST(Wertschritt, NaechsterWertJeFeldUndTaste) {
  const Schrittfall faelle[] = {
      // E12 series: neighbours, decade boundaries, values between two of them.
      {Feld::E_c, "2.2e-6", hoch, false, "2.7e-6"},
      {Feld::E_c, "2.2e-6", runter, false, "1.8e-6"},
      {Feld::E_c, "8.2e-6", hoch, false, "1e-5"},
      {Feld::E_c, "1e-5", runter, false, "8.2e-6"},
      {Feld::E_c, "2.3e-6", hoch, false, "2.7e-6"},
      {Feld::E_c, "2.3e-6", runter, false, "2.2e-6"},
      {Feld::E_l, "9.99e3", hoch, false, "1e4"},
      {Feld::E_l, "9.99e3", runter, false, "8.2e3"},
      {Feld::E_r1, "1000", hoch, false, "1200"},
      {Feld::E_f1, "50", hoch, false, "56"},
      {Feld::E_f1, "50", runter, false, "47"},
      {Feld::E_w1, "314.159265358979323851", hoch, false, "330"},
      {Feld::E_w1, "314.159265358979323851", runter, false, "270"},
      // A decade: the value's own digits, on the series or not.
      {Feld::E_c, "2.2e-6", hoch, true, "2.2e-5"},
      {Feld::E_c, "2.2e-6", runter, true, "2.2e-7"},
      {Feld::E_c, "2.3e-6", bild_hoch, false, "2.3e-5"},
      {Feld::E_r3, "628.3185307", bild_runter, true, "62.83185307"},
      // The ends of the series and of the range.
      {Feld::E_r1, "8.2e998", hoch, false, "1e999"},
      {Feld::E_r1, "1e999", hoch, false, nullptr},
      {Feld::E_r1, "5e998", hoch, true, nullptr},
      {Feld::E_r1, "1e999", runter, true, "1e998"},
      {Feld::E_r2, "1e-999", runter, false, nullptr},
      {Feld::E_r2, "5e-999", runter, true, nullptr},
      {Feld::E_r2, "0", hoch, false, "1e-999"},
      {Feld::E_r2, "1e-2000", hoch, false, "1e-999"},
      {Feld::E_r2, "0", runter, false, nullptr},
      {Feld::E_r2, "0", hoch, true, nullptr},
      // Amplitudes: 1 % taken down to 1, 2 or 5 times a power of ten, at
      // least 1 V; to the next multiple of the step.
      {Feld::EA1, "25", hoch, false, "26"},
      {Feld::EA1, "25", runter, false, "24"},
      {Feld::EA1, "25", hoch, true, "30"},
      {Feld::EA1, "25", runter, true, "20"},
      {Feld::EA1, "25.3", hoch, false, "26"},
      {Feld::EA1, "25.3", runter, false, "25"},
      {Feld::EA2, "500", hoch, false, "505"},
      {Feld::EA2, "500", runter, false, "495"},
      {Feld::EA2, "537", hoch, false, "540"},
      {Feld::EA2, "537", bild_hoch, false, "550"},
      {Feld::EA3, "200", runter, false, "198"},
      {Feld::EA3, "199.5", hoch, false, "200"},
      {Feld::EA3, "999", hoch, false, "1000"},
      {Feld::EA4, "0.4", runter, false, "0"},
      {Feld::EA4, "0", runter, false, nullptr},
      {Feld::EA4, "0", hoch, false, "1"},
      // The DC part keeps its sign and crosses zero.
      {Feld::EA0, "0", runter, false, "-1"},
      {Feld::EA0, "-0.5", hoch, false, "0"},
      {Feld::EA0, "-25", hoch, false, "-24"},
      {Feld::EA0, "-25", runter, false, "-26"},
      {Feld::EA0, "-537", hoch, false, "-535"},
      {Feld::EA0, "1e999", hoch, false, nullptr},
      {Feld::EA0, "-1e999", runter, false, nullptr},
      {Feld::EA0, "1e999", runter, false, "9.9e998"},
      // Phases: whole degrees, 15 degrees for a large step.
      {Feld::EP1, "0", hoch, false, "1"},
      {Feld::EP1, "0", runter, false, "-1"},
      {Feld::EP2, "12.3", hoch, false, "13"},
      {Feld::EP2, "12.3", runter, false, "12"},
      {Feld::EP3, "-12.3", hoch, false, "-12"},
      {Feld::EP4, "20", hoch, true, "30"},
      {Feld::EP4, "20", bild_runter, false, "15"},
      {Feld::EP4, "-20", runter, true, "-30"},
      {Feld::EP1, "1e17", hoch, false, "100000000000000001"},
      {Feld::EP1, "1e18", hoch, false, nullptr},
  };
  for (const Schrittfall& fall : faelle) {
    SCOPED_TRACE(std::string(feld_name(fall.feld)) + " " + fall.wert + " taste " +
                 std::to_string(static_cast<int>(fall.taste)) + (fall.umschalt ? " umschalt" : ""));
    Schaltungszustand z;
    long double& parameter = feldbeschreibung(fall.feld).parameter(z);
    parameter = gelesen(fall.wert);
    const std::optional<std::string> text =
        schrittwert(fall.feld, parameter, tastenschritt(fall.taste, fall.umschalt));
    if (fall.danach == nullptr) {
      EXPECT_FALSE(text.has_value()) << *text;
      continue;
    }
    ASSERT_TRUE(text.has_value());
    ASSERT_TRUE(feld_uebernehmen(fall.feld, *text, z).angenommen) << *text;
    const long double erwartet = gelesen(fall.danach);
    EXPECT_EQ(parameter, erwartet) << *text;
    EXPECT_EQ(std::signbit(parameter), std::signbit(erwartet)) << *text;
  }
}

// Held up, a capacitance runs through the whole series of a decade into the
// next one; held down, it comes back the same way.
TEST(Wertschritt, E12ReiheEinerDekadeHinUndZurueck) {
  const std::vector<std::string> reihe{"0.82", "1",   "1.2", "1.5", "1.8", "2.2", "2.7",
                                       "3.3",  "3.9", "4.7", "5.6", "6.8", "8.2", "10"};
  long double wert = gelesen(reihe.front());
  for (std::size_t i = 1; i < reihe.size(); ++i) {
    const std::optional<std::string> text =
        schrittwert(Feld::E_c, wert, tastenschritt(hoch, false));
    ASSERT_TRUE(text.has_value()) << reihe[i];
    wert = gelesen(*text);
    EXPECT_EQ(wert, gelesen(reihe[i]));
  }
  for (std::size_t i = reihe.size() - 1; i-- > 0;) {
    const std::optional<std::string> text =
        schrittwert(Feld::E_c, wert, tastenschritt(runter, false));
    ASSERT_TRUE(text.has_value()) << reihe[i];
    wert = gelesen(*text);
    EXPECT_EQ(wert, gelesen(reihe[i]));
  }
}

}  // namespace

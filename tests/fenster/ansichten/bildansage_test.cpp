#include "fenster/ansichten/bildansage.h"

#include <gtest/gtest.h>

#include "fenster/ansichten/ausgangsansicht.h"
#include "fenster/ansichten/eingabeansicht.h"
#include "fenster/ansichten/frequenzgang.h"
#include "plot_testhilfe.h"

using namespace plot_test;

namespace {

// The summary of pictures drawn by the views themselves, so that a changed
// text of a view shows here.
TEST(Bildansage, NenntWasDasBildZeigt) {
  struct Fall {
    const char* name;
    bool ausgang;
    bool frequenzgang;
    std::string erwartet;
  };
  const std::string eingang = "UE eff = 7.48331E+001 V, k UE =  44.721 %.";
  const Fall faelle[] = {
      {"nur Eingang", false, false, "Neues Bild, Ausgang U R3. " + eingang},
      {"mit Ausgangsansicht", true, false,
       "Neues Bild, Ausgang U R3. " + eingang +
           " Ausgangsansicht: UA eff = 8.24360E+001 V, k UA =  57.953 %."},
      {"mit Frequenzgang", false, true,
       "Neues Bild, Ausgang U R3. " + eingang + " Frequenzgang gezeigt."},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.name);
    Schaltungszustand z = startzustand_mit_palette();
    LeinwandAufzeichnung bild;
    OhneFelder felder;
    ue_anz(bild, z, felder);
    if (fall.frequenzgang) frequenzgang_zeichnen(bild, z);
    if (fall.ausgang) ua_anz(bild, z);
    EXPECT_EQ(bildansage(bild.befehle, z.ua_name), fall.erwartet);
  }
}

// A picture cut short (a fault before the summaries were written) announces
// only the output: nothing the picture does not show.
TEST(Bildansage, LeeresBildNenntNurDenAusgang) {
  EXPECT_EQ(bildansage({}, "U C "), "Neues Bild, Ausgang U C.");
}

}  // namespace

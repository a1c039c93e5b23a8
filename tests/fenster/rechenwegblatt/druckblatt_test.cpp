// The printed sheet: one harmonic with its total on at most two pages at the
// largest scale that allows it, the page of the scale filling the printable
// area, and everything at once at full size on as many pages as it needs.

#include "fenster/rechenwegblatt/druckblatt.h"

#include <gtest/gtest.h>

#include <cmath>

#include "fenster/rechenweg/rechenwegsicht.h"
#include "fenster/rechenweg/stufen.h"
#include "testhilfe.h"

namespace {

Rechenweg gedruckt(int teil, Stufe stufe) {
  Rechenwegsicht s;
  s.offen = true;
  s.teil = teil;
  s.stufe = stufe;
  return druckfassung(startzustand(), s);
}

TEST(Druckblatt, HarmonischeMitGesamtAufZweiSeiten) {
  for (const int k : {0, 1, 3}) {
    for (const Stufe stufe : {Stufe::Formeln, Stufe::Formeln_mit_Zahlen, Stufe::Ergebnisse}) {
      SCOPED_TRACE(std::string(teil_name(k)) + " " + stufe_name(stufe));
      const Rechenweg d = gedruckt(k, stufe);
      const Druckblatt b = druckblatt_setzen(d);
      ASSERT_FALSE(b.seiten.empty());
      EXPECT_LE(b.seiten.size(), 2u);
      // Laid out for the area the scale fills, every page within it.
      EXPECT_EQ(b.blatt.breite, static_cast<int>(std::floor(a4_breite / b.massstab)));
      for (const Blattseite& seite : b.seiten)
        EXPECT_LE((seite.unten - seite.oben) * b.massstab, a4_seitenhoehe + 1e-9);
      // No larger scale would have done.
      for (const double s : druckmassstaebe) {
        if (s <= b.massstab) break;
        EXPECT_GT(blatt_seiten(blatt_setzen(d, static_cast<int>(std::floor(a4_breite / s))),
                               static_cast<int>(std::floor(a4_seitenhoehe / s)))
                      .size(),
                  2u)
            << s;
      }
    }
  }
}

TEST(Druckblatt, AllesInVollerGroesse) {
  const Rechenweg d = gedruckt(teil_alles, Stufe::Formeln_mit_Zahlen);
  const Druckblatt b = druckblatt_setzen(d);
  EXPECT_EQ(b.massstab, 1.0);
  EXPECT_EQ(b.blatt.breite, a4_breite);
  EXPECT_GT(b.seiten.size(), 2u);
  EXPECT_EQ(b.seiten.size(), blatt_seiten(blatt_setzen(d, a4_breite), a4_seitenhoehe).size());
}

}  // namespace

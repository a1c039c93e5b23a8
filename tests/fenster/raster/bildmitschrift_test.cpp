// The record of the picture as it stands: drawn again onto a fresh canvas it
// gives the same pixels, at another scale the same picture as drawing there
// directly, and its texts are those the views wrote.
#include "fenster/ansichten/bildmitschrift.h"

#include <gtest/gtest.h>

#include <cstring>

#include "bildfolge.h"
#include "fenster/raster/rasterleinwand.h"

namespace {

bool gleiche_pixel(const Rasterleinwand& a, const Rasterleinwand& b) {
  if (a.breite() != b.breite() || a.hoehe() != b.hoehe()) return false;
  const std::size_t n = static_cast<std::size_t>(a.breite()) * a.hoehe() * 4;
  return std::memcmp(a.puffer().bytes(), b.puffer().bytes(), n) == 0;
}

struct Fall {
  Bild bild;
  double skala;
};

class BildmitschriftTest : public ::testing::TestWithParam<Fall> {};

TEST_P(BildmitschriftTest, WiedergabeGibtDasBildWieGezeichnet) {
  const Fall fall = GetParam();
  for (const Parametersatz& satz : parametersaetze(3)) {
    Rasterleinwand direkt(1024, 740, fall.skala);
    Rasterleinwand eins;
    Bildmitschrift mitschrift(eins);
    // The same sequence drawn directly at the scale and through the record at
    // scale 1; the record of the chosen picture is then drawn at the scale.
    bool gefunden = false;
    LeinwandAufzeichnung folge;
    bildfolge_zeichnen(folge, satz, false, [&](Bild bild, bool) {
      if (bild != fall.bild || gefunden) return;
      gefunden = true;
      wiedergeben(folge.befehle, direkt);
      wiedergeben(folge.befehle, mitschrift);
    });
    ASSERT_TRUE(gefunden);
    Rasterleinwand neu(1024, 740, fall.skala);
    wiedergeben(mitschrift.befehle, neu);
    EXPECT_TRUE(gleiche_pixel(neu, direkt)) << satz.name << " " << bildname(fall.bild);
  }
}

INSTANTIATE_TEST_SUITE_P(Bilder, BildmitschriftTest,
                         ::testing::Values(Fall{Bild::erster_zeichenlauf, 1.0},
                                           Fall{Bild::ausgang_nach_frequenzgang, 1.0},
                                           Fall{Bild::ausgang, 1.5},
                                           Fall{Bild::ausgang_nach_frequenzgang, 2.0}));

TEST(Bildmitschrift, RefreshBeginntNeuUndDieGleicheAnsichtZweimalBleibtEinmal) {
  LeinwandAufzeichnung ziel;
  Bildmitschrift m(ziel);
  m.MoveTo(3, 4);
  m.LineTo(10, 4);
  m.abschnitt_beenden();
  m.Refresh(clRed);
  // The position before the erase is kept for the next line.
  ASSERT_EQ(m.befehle.size(), 2u);
  EXPECT_EQ(m.befehle[0].art, Befehlsart::MoveTo);
  EXPECT_EQ(m.befehle[0].x1, 10);
  m.abschnitt_beenden();
  for (int i = 0; i < 3; ++i) {
    m.TextOut(5, 5, "U R3");
    m.TextOut(40, 6, "= 1.00000E+000");
    m.abschnitt_beenden();
  }
  EXPECT_EQ(m.befehle.size(), 4u);
  // Every call reached the canvas behind it, with the settings in force.
  EXPECT_EQ(ziel.befehle.size(), 9u);
  EXPECT_EQ(m.bildtext(), "U R3 = 1.00000E+000");
  m.Brush.Color = clBlue;
  m.Rectangle(0, 0, 2, 2);
  EXPECT_EQ(ziel.befehle.back().brush.Color, clBlue);
  m.TextOut(5, 30, "Klirrfaktor");
  EXPECT_EQ(m.bildtext(), "U R3 = 1.00000E+000\nKlirrfaktor");
}

}  // namespace

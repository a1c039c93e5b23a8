// The output view and the frequency-response view on the real window: what
// the buttons add to the picture, what a redraw removes, and the curves'
// pixels at the rows of the plots' scales, which the views' own tests pin
// down.

#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "fenster/ansichten/frequenzgang.h"
#include "fenster/ansichten/zeitplot.h"
#include "form_testhilfe.h"

namespace {

class Ansichtentest : public Formtest {
 protected:
  void ua_anzeigen() { klick(form->steuerelemente().B_ua); }
  void frequenzgang() { klick(form->steuerelemente().Button1); }
  void invertieren() { klick(form->steuerelemente().Binvertier); }
  QImage bild() const { return form->bild().copy(); }
  const Schaltungszustand& z() const { return form->zustand(); }

  // Curve points every 8 pixels, where a 3-pixel pen must have coloured the
  // point itself. With a sharp turn the next segment may pass over a point, so
  // the test counts the points in the colour instead of requiring each.
  template <std::size_t N, typename Zeile>
  int treffer(const QImage& b, const std::array<long double, N>& werte, Zeile zeile, Farbe f) {
    int n = 0;
    for (std::size_t i = 0; i < N; i += 8)
      if (b.pixel(650 + static_cast<int>(i), zeile(werte[i])) == rgb(f)) ++n;
    return n;
  }
};

TEST_F(Ansichtentest, EingangskurveGelbAusgangskurveGruenNachUaAnzeigen) {
  const QImage vorher = bild();
  auto zeile = [this](long double u) { return zeit_y(u, z().Umin, z().Umax); };
  EXPECT_EQ(treffer(vorher, z().ue_t, zeile, clYellow), 41);
  EXPECT_LT(treffer(vorher, z().ua_t, zeile, clLime), 3);

  ua_anzeigen();
  const QImage nachher = bild();
  EXPECT_EQ(treffer(nachher, z().ua_t, zeile, clLime), 41);
  // The input curve stays in place wherever no segment of the output curve
  // near that column (with the pen's width) passes over its point.
  auto verdeckt = [&](int i, int y) {
    for (int j = std::max(1, i - 3); j <= std::min(320, i + 3); ++j) {
      const int a = zeile(z().ua_t[j - 1]);
      const int b = zeile(z().ua_t[j]);
      const int lo = std::min(a, b);
      const int hi = std::max(a, b);
      if (y >= lo - 2 && y <= hi + 2) return true;
    }
    return false;
  };
  int geprueft = 0;
  for (int i = 8; i <= 320; i += 8) {
    const int y_ue = zeile(z().ue_t[i]);
    if (verdeckt(i, y_ue)) continue;
    ++geprueft;
    EXPECT_EQ(nachher.pixel(650 + i, y_ue), rgb(clYellow)) << i;
  }
  EXPECT_GT(geprueft, 20);
  EXPECT_EQ(nachher.pixel(240, 400), rgb(clLime));  // left frame of the output box
}

TEST_F(Ansichtentest, UaAnzeigenZweimalGibtDasselbeBild) {
  ua_anzeigen();
  const QImage einmal = bild();
  ua_anzeigen();
  EXPECT_TRUE(bild() == einmal);
}

TEST_F(Ansichtentest, FrequenzgangKurvenInAquaUndUaAnzeigenKommtHinzu) {
  frequenzgang();
  const QImage fg = bild();
  auto yg = [this](long double g) { return verstaerkung_y(g, z().Gmax); };
  EXPECT_EQ(treffer(fg, z().G_f, yg, clAqua), 42);
  EXPECT_EQ(treffer(fg, z().Phi_f, phasen_y, clAqua), 42);

  // The output view adds its box and curve and leaves the frequency view alone.
  ua_anzeigen();
  const QImage beide = bild();
  const QRect plots(610, 0, 414, 311);
  const QRect tabelle(240, 170, 341, 131);
  EXPECT_TRUE(beide.copy(plots) == fg.copy(plots));
  EXPECT_TRUE(beide.copy(tabelle) == fg.copy(tabelle));
  auto zeile = [this](long double u) { return zeit_y(u, z().Umin, z().Umax); };
  EXPECT_EQ(treffer(beide, z().ua_t, zeile, clLime), 41);
}

TEST_F(Ansichtentest, JederNeuaufbauEntferntBeideAnsichten) {
  // The first picture after start writes the schematic in the surface's
  // initial font; every later redraw looks like this one.
  invertieren();
  invertieren();
  const QImage eingang = bild();
  frequenzgang();
  const QImage nur_fg = bild();
  ASSERT_FALSE(nur_fg == eingang);

  // "Frequenzgang" after the output view: the output view is gone.
  ua_anzeigen();
  frequenzgang();
  EXPECT_TRUE(bild() == nur_fg);

  // Switching the scheme there and back redraws twice: only the input side stays.
  ua_anzeigen();
  invertieren();
  invertieren();
  ASSERT_FALSE(z().invertiert);
  EXPECT_TRUE(bild() == eingang);
}

}  // namespace

// The page's layout: the strip above the form, and the worked solution's
// panel right of the form, below it or over it as the space allows.

#include "fenster/formular/seitenlage.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Seitenlage, LeisteUeberDerFormAufGanzenGeraetepixeln) {
  for (double v : {1.0, 1.25, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(v);
    const double h = leiste(v);
    EXPECT_GE(h, leistenhoehe);
    EXPECT_LT(h, leistenhoehe + 1 / v);
    EXPECT_DOUBLE_EQ(h * v, std::round(h * v));
  }
  // The form's own space of 1024 x 740 below the strip: scale 1 at (0, strip),
  // so that every pixel of the form is the window's.
  const Seitenlage s = seitenlage({1024, 740 + leistenhoehe, 1, 1, 1}, false);
  EXPECT_EQ(s.form, (Formlage{1, 0, leistenhoehe, 1, false}));
  EXPECT_EQ(s.tafel.ort, Tafelort::keiner);
  // The form gets the space below the strip, as formlage decides for it.
  for (const Anzeigeraum raum : {Anzeigeraum{1920, 1080, 1, 1, 1}, Anzeigeraum{800, 600, 1.5, 1, 1},
                                 Anzeigeraum{1366, 768, 1.25, 1.1, 1}}) {
    const Seitenlage l = seitenlage(raum, false);
    Anzeigeraum darunter = raum;
    darunter.hoehe -= l.leiste;
    Formlage f = formlage(darunter);
    f.oben += l.leiste;
    EXPECT_EQ(l.form, f) << raum.breite << " x " << raum.hoehe;
  }
}

TEST(Seitenlage, TafelRechtsUntenOderDarueber) {
  struct Fall {
    Anzeigeraum raum;
    Tafelort ort;
  };
  const Fall faelle[] = {
      {{1920, 1080, 1, 1, 1}, Tafelort::rechts},
      {{1366, 768, 1, 1, 1}, Tafelort::rechts},
      {{1024 + tafel_mindestbreite, 740 + leistenhoehe, 1, 1, 1}, Tafelort::rechts},
      {{1024 + tafel_mindestbreite - 1, 740 + leistenhoehe, 1, 1, 1}, Tafelort::darueber},
      {{1024, 740 + leistenhoehe + tafel_mindesthoehe, 1, 1, 1}, Tafelort::unten},
      {{1100, 1400, 2, 1, 1}, Tafelort::unten},
      {{1024, 740 + leistenhoehe, 1, 1, 1}, Tafelort::darueber},
      {{400, 300, 1, 1, 1}, Tafelort::darueber},
      {{1920, 1080, 1, 2, 1}, Tafelort::darueber},  // zoomed in: the form fills the space
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.raum.breite) + " x " + std::to_string(f.raum.hoehe));
    const Seitenlage zu = seitenlage(f.raum, false);
    const Seitenlage s = seitenlage(f.raum, true);
    const Tafellage& t = s.tafel;
    ASSERT_EQ(t.ort, f.ort);
    EXPECT_EQ(s.form.formskala, zu.form.formskala) << "die Tafel verkleinert die Form nicht";
    EXPECT_EQ(s.form.bildskala, zu.form.bildskala);
    const double form_rechts = s.form.links + s.form.formskala * fenstergroesse.breite;
    const double form_unten = s.form.oben + s.form.formskala * fenstergroesse.hoehe;
    EXPECT_DOUBLE_EQ(t.oben + (t.ort == Tafelort::unten ? 0 : t.hoehe),
                     t.ort == Tafelort::unten ? form_unten : f.raum.hoehe);
    switch (t.ort) {
      case Tafelort::rechts:
        EXPECT_DOUBLE_EQ(t.links, form_rechts);
        EXPECT_GE(t.breite, tafel_mindestbreite);
        EXPECT_LE(t.breite, tafel_hoechstbreite);
        EXPECT_LE(t.links + t.breite, f.raum.breite + 1e-9);
        // Both centred together: the room left of the form is the room right of the panel.
        EXPECT_NEAR(s.form.links, f.raum.breite - t.links - t.breite, 1 / f.raum.pixelverhaeltnis);
        EXPECT_DOUBLE_EQ(s.form.oben, zu.form.oben);
        break;
      case Tafelort::unten:
        EXPECT_DOUBLE_EQ(s.form.oben, s.leiste);
        EXPECT_DOUBLE_EQ(s.form.links, zu.form.links);
        EXPECT_GE(t.hoehe, tafel_mindesthoehe);
        EXPECT_DOUBLE_EQ(t.oben + t.hoehe, f.raum.hoehe);
        EXPECT_DOUBLE_EQ(t.breite, f.raum.breite);
        break;
      case Tafelort::darueber:
        EXPECT_EQ(s.form, zu.form) << "die Form bleibt, wo sie ist";
        EXPECT_DOUBLE_EQ(t.links + t.breite, f.raum.breite);
        EXPECT_DOUBLE_EQ(t.breite, std::min(f.raum.breite, tafel_hoechstbreite));
        EXPECT_DOUBLE_EQ(t.oben, s.leiste);
        break;
      case Tafelort::keiner:
        break;
    }
  }
}

}  // namespace

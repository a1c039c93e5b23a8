// The worked solution's view in the form: opened, it follows every take-over,
// output choice and scheme change in the same step; its state is in the link
// and comes back from it; closing it tells the front-end once.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "attrappe.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/formular/formular.h"

namespace {

// A front-end that keeps what the form showed of the worked solution.
class RechenwegAttrappe : public Attrappe {
 public:
  using Attrappe::Attrappe;
  // One entry per call: the picture, or nothing for "closed".
  std::vector<std::optional<Rechenwegbild>> gezeigt;
  std::string verweis;
  void rechenweg_zeigen(const Rechenwegbild* bild) override {
    gezeigt.push_back(bild ? std::optional<Rechenwegbild>(*bild) : std::nullopt);
  }
  void verweis_geaendert(const std::string& fragment) override { verweis = fragment; }
};

struct Sitzung {
  Sitzung() { ui.formular = &form; }
  void starten(const std::string& verweis = {}) {
    if (!verweis.empty()) form.verweis_vormerken(verweis);
    form.aktivieren();
  }
  void eingeben(Feld feld, const std::string& text) {
    ui.fokusziel = feld;
    ui.tippen(text);
    ui.tab();
  }
  // The output amplitude of harmonic k as the worked solution shows it.
  long double ausgangsamplitude(int k) const {
    for (const Abschnitt& a : ui.gezeigt.back()->gezeigt.abschnitte)
      if (a.k == k)
        for (const Schritt& s : a.schritte)
          if (s.formwert == Formwert::Ausgangsamplitude) return s.programmwert;
    ADD_FAILURE() << "keine Ausgangsamplitude bei k = " << k;
    return -1;
  }

  Schaltungszustand z;
  LeinwandAufzeichnung leinwand;
  RechenwegAttrappe ui;
  Formular form{z, leinwand, ui};
};

TEST(RechenwegImFormular, FolgtDerFormImSelbenSchritt) {
  Sitzung s;
  s.starten();
  EXPECT_TRUE(s.ui.gezeigt.empty()) << "geschlossen zeigt die Form nichts davon";
  s.form.rechenweg_oeffnen();
  ASSERT_EQ(s.ui.gezeigt.size(), 1u);
  ASSERT_TRUE(s.ui.gezeigt.back());
  EXPECT_EQ(s.ui.verweis, "#rw=1.z");
  const long double vorher = s.ausgangsamplitude(1);

  s.eingeben(Feld::EA1, "60");
  ASSERT_EQ(s.ui.gezeigt.size(), 2u) << "die Übernahme zeigt den Rechenweg neu";
  EXPECT_EQ(s.ui.gezeigt.back()->zustand.A[1], 60.0L);
  EXPECT_NE(s.ausgangsamplitude(1), vorher);
  EXPECT_EQ(s.ausgangsamplitude(1), s.z.UA_A[1]) << "der Wert der Form";

  s.ui.fokusziel = Knopf::Bende;  // so that the click takes no field over
  s.ui.klicken(Ausgangsitem{4});
  ASSERT_EQ(s.ui.gezeigt.size(), 3u);
  EXPECT_EQ(s.ui.gezeigt.back()->gezeigt.ua_name, "U C");

  s.ui.fokusziel = Knopf::Binvertier;
  s.ui.enter();
  ASSERT_EQ(s.ui.gezeigt.size(), 4u);
  EXPECT_TRUE(s.ui.gezeigt.back()->zustand.invertiert);

  // A step that changes neither the values nor the view shows nothing anew.
  s.ui.fokusziel = Knopf::Bende;
  s.ui.tab();
  EXPECT_EQ(s.ui.gezeigt.size(), 4u);
}

TEST(RechenwegImFormular, SchrittFuerSchrittUndSchliessen) {
  Sitzung s;
  s.starten();
  s.form.rechenweg_oeffnen();
  s.form.rechenweg_teil(teil_gesamt);
  s.form.rechenweg_stufe(Stufe::Ergebnisse);
  EXPECT_FALSE(s.form.rechenweg_taste(Rechenwegtaste::rechts, false))
      << "ohne Schritt für Schritt bleibt → der Seite";
  s.form.rechenweg_schrittweise(true);
  EXPECT_TRUE(s.form.rechenweg_taste(Rechenwegtaste::rechts, false));
  EXPECT_TRUE(s.form.rechenweg_taste(Rechenwegtaste::leertaste, false));
  const Rechenwegbild& bild = *s.ui.gezeigt.back();
  EXPECT_EQ(anzahl_schritte(bild.gezeigt), 3);
  EXPECT_EQ(bild.schrittanzeige, "Schritt 3 von " + std::to_string(bild.im_teil));
  EXPECT_EQ(s.ui.verweis, "#rw=g.e.3");

  const std::size_t anzahl = s.ui.gezeigt.size();
  EXPECT_TRUE(s.form.rechenweg_taste(Rechenwegtaste::escape, false));
  ASSERT_EQ(s.ui.gezeigt.size(), anzahl + 1);
  EXPECT_FALSE(s.ui.gezeigt.back()) << "geschlossen";
  EXPECT_EQ(s.ui.verweis, "");
  s.eingeben(Feld::EA1, "70");
  EXPECT_EQ(s.ui.gezeigt.size(), anzahl + 1) << "geschlossen folgt er nicht mehr";
}

TEST(RechenwegImFormular, KommtAusDemLinkUndGehtMitEinemAnderen) {
  Sitzung s;
  s.starten("#EA1=60&UA=5&rw=2.f.4");
  ASSERT_FALSE(s.ui.gezeigt.empty());
  ASSERT_TRUE(s.ui.gezeigt.back());
  const Rechenwegbild& bild = *s.ui.gezeigt.back();
  EXPECT_EQ(bild.sicht.teil, 2);
  EXPECT_EQ(bild.sicht.stufe, Stufe::Formeln);
  EXPECT_EQ(anzahl_schritte(bild.gezeigt), 4);
  EXPECT_EQ(bild.gezeigt.ua_name, "U C");
  EXPECT_EQ(s.ui.verweis, "#EA1=60&UA=5&rw=2.f.4");

  s.form.verweis_oeffnen("#EA1=50");
  ASSERT_FALSE(s.ui.gezeigt.back()) << "ein Link ohne rw schließt ihn";
  EXPECT_EQ(s.ui.verweis, "#EA1=50");
}

}  // namespace

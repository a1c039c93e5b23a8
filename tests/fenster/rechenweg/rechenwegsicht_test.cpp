// The worked solution's view: the link's value read and written, the
// commands of step by step and the parts, and the part cut out of the
// document.

#include "fenster/rechenweg/rechenwegsicht.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tests a small view state that travels from a link's text through commands to the sections shown
// or printed. Reading a text yields an optional view, and each command takes a view and returns
// the next one, so the tests thread one variable through a chain of calls. The commands know
// nothing of the document: the caller passes the number of steps in the current part, which limits
// stepping forward. The later tests build a document from the start values and check which
// sections and steps a view selects from it.
TEST(Rechenwegsicht, LinkwertHinUndZurueck) {
  struct Fall {
    const char* text;
    int teil;
    Stufe stufe;
    bool schrittweise;
    int schritte;
  };
  // A third field turns step by step on and gives the count, so "a.z.5" means five steps revealed;
  // without it the count stays at 1. 999 is the largest count read, as 1000 is among the rejected
  // texts below.
  const Fall faelle[] = {
      {"1.z", 1, Stufe::Formeln_mit_Zahlen, false, 1},
      {"0.f", 0, Stufe::Formeln, false, 1},
      {"g.e", teil_gesamt, Stufe::Ergebnisse, false, 1},
      {"a.z.5", teil_alles, Stufe::Formeln_mit_Zahlen, true, 5},
      {"4.e.999", 4, Stufe::Ergebnisse, true, 999},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    const auto sicht = rechenwegsicht_lesen(f.text);
    ASSERT_TRUE(sicht);
    EXPECT_TRUE(sicht->offen);
    EXPECT_EQ(sicht->teil, f.teil);
    EXPECT_EQ(sicht->stufe, f.stufe);
    EXPECT_EQ(sicht->schrittweise, f.schrittweise);
    EXPECT_EQ(sicht->schritte, f.schritte);
    EXPECT_EQ(rechenwegsicht_schreiben(*sicht), f.text);
  }
  // Each of these must be refused as a whole, with no fallback to a partial view. "1.z.01" is
  // refused too, so a count has a single spelling and reading then writing gives the same text.
  for (const char* falsch : {"", "1", "1.", "1.x", "5.z", "x.z", "1z", "1.z.", "1.z.0", "1.z.01",
                             "1.z.1000", "1.z.-1", "1.z.3a", "1.zz", "g.e.3.4"}) {
    SCOPED_TRACE(falsch);
    EXPECT_FALSE(rechenwegsicht_lesen(falsch));
  }
  // A default view is written as the empty text, which the loop above shows is not read back as a
  // view.
  EXPECT_EQ(rechenwegsicht_schreiben(Rechenwegsicht{}), "");
}

TEST(Rechenwegsicht, BefehleSchrittFuerSchritt) {
  Rechenwegsicht s;
  s.offen = true;
  s = schrittweise_waehlen(s, true);
  EXPECT_EQ(s.schritte, 1);
  s = befehl_anwenden(s, Rechenwegbefehl::zurueck, 3);
  EXPECT_EQ(s.schritte, 1) << "nie weniger als ein Schritt";
  // With three steps in the part, five commands take the count 1, 2, 3 and then leave it at 3.
  for (int i = 0; i < 5; ++i) s = befehl_anwenden(s, Rechenwegbefehl::weiter, 3);
  EXPECT_EQ(s.schritte, 3) << "nicht über das Ende des Teils hinaus";
  EXPECT_EQ(schrittanzeige(s, 3), "Schritt 3 von 3");
  s = stufe_waehlen(s, Stufe::Ergebnisse);
  EXPECT_EQ(s.schritte, 3) << "eine andere Stufe behält die gezeigten Schritte";
  // The step count passed is 0 from here on: changing part, showing all and closing must work
  // without it.
  s = befehl_anwenden(s, Rechenwegbefehl::naechster_teil, 0);
  EXPECT_EQ(s.teil, 2);
  EXPECT_EQ(s.schritte, 1) << "ein neuer Teil beginnt bei seinem ersten Schritt";
  s.teil = 0;
  s = befehl_anwenden(s, Rechenwegbefehl::voriger_teil, 0);
  EXPECT_EQ(s.teil, teil_alles) << "die Teile laufen im Kreis";
  s = befehl_anwenden(s, Rechenwegbefehl::alles, 0);
  EXPECT_FALSE(s.schrittweise);
  EXPECT_EQ(schrittanzeige(s, 3), "");
  s = befehl_anwenden(s, Rechenwegbefehl::schliessen, 0);
  EXPECT_FALSE(s.offen);
}

TEST(Rechenwegsicht, TastenOhneUndMitStrg) {
  EXPECT_EQ(befehl_fuer_taste(Rechenwegtaste::rechts, false), Rechenwegbefehl::weiter);
  EXPECT_EQ(befehl_fuer_taste(Rechenwegtaste::rechts, true), Rechenwegbefehl::naechster_teil);
  EXPECT_EQ(befehl_fuer_taste(Rechenwegtaste::links, true), Rechenwegbefehl::voriger_teil);
  EXPECT_EQ(befehl_fuer_taste(Rechenwegtaste::bild_auf, false), Rechenwegbefehl::zurueck);
  EXPECT_EQ(befehl_fuer_taste(Rechenwegtaste::ende, false), Rechenwegbefehl::alles);
  EXPECT_EQ(befehl_fuer_taste(Rechenwegtaste::escape, false), Rechenwegbefehl::schliessen);
}

// The part shown holds the chosen sections only, and step by step exactly
// the revealed steps counted over them.
TEST(Rechenwegsicht, GezeigterTeil) {
  Schaltungszustand z;
  startwerte_setzen(z);
  const Rechenweg rw = rechenweg_erstellen(z);
  Rechenwegsicht s;
  s.offen = true;
  s.teil = 2;
  Rechenweg t = gezeigter_teil(rw, s);
  ASSERT_EQ(t.abschnitte.size(), 1u);
  EXPECT_EQ(t.abschnitte[0].k, 2);
  s.teil = teil_gesamt;
  t = gezeigter_teil(rw, s);
  ASSERT_EQ(t.abschnitte.size(), 1u);
  EXPECT_LT(t.abschnitte[0].k, 0);
  s.teil = teil_alles;
  EXPECT_EQ(anzahl_schritte(gezeigter_teil(rw, s)), anzahl_schritte(rw));
  s = schrittweise_waehlen(s, true);
  // The limit is counted on the whole document; counting the cut part would give only the steps
  // already revealed.
  const int im_teil = schritte_im_teil(rw, s.teil);
  // Step by step starts at 1, so seven commands reveal eight steps.
  for (int i = 0; i < 7; ++i) s = befehl_anwenden(s, Rechenwegbefehl::weiter, im_teil);
  t = gezeigter_teil(rw, s);
  EXPECT_EQ(anzahl_schritte(t), 8);
  EXPECT_TRUE(t.abschnitte.back().plausibilitaet.empty()) << "erst am Ende des Abschnitts";

  const Rechenwegbild bild = rechenwegbild(z, s);
  EXPECT_EQ(bild.im_teil, anzahl_schritte(rw));
  EXPECT_EQ(bild.schrittanzeige, "Schritt 8 von " + std::to_string(anzahl_schritte(rw)));
}

// What is printed and copied: the shown part, and after a harmonic shown
// whole the total; step by step only the revealed steps and no total.
TEST(Rechenwegsicht, Druckfassung) {
  Schaltungszustand z;
  startwerte_setzen(z);
  const Rechenweg rw = rechenweg_erstellen(z);
  struct Fall {
    int teil;
    bool schrittweise;
    int schritte;
    std::vector<int> ks;  // the sections' k, -1 for the total
  };
  // Revealing exactly this many steps completes the section, so the total follows as if it were
  // shown whole; three steps do not.
  const int k1 = schritte_im_teil(rw, 1);
  const Fall faelle[] = {
      {1, false, 1, {1, -1}},
      {0, false, 1, {0, -1}},
      {1, true, 3, {1}},
      {1, true, k1, {1, -1}},
      {teil_gesamt, false, 1, {-1}},
      {teil_alles, false, 1, {0, 1, 2, 3, 4, -1}},
  };
  for (const Fall& f : faelle) {
    Rechenwegsicht s;
    s.offen = true;
    s.teil = f.teil;
    s.stufe = Stufe::Ergebnisse;
    s.schrittweise = f.schrittweise;
    s.schritte = f.schritte;
    const Rechenweg d = druckfassung(z, s);
    std::vector<int> ks;
    // The total is recognised by a negative k, so every negative value is mapped to the -1 used in
    // the table.
    for (const Abschnitt& a : d.abschnitte) ks.push_back(a.k < 0 ? -1 : a.k);
    EXPECT_EQ(ks, f.ks) << teil_name(f.teil) << " schrittweise " << f.schrittweise;
    const Rechenweg teil = gezeigter_teil(rw, s);
    // The part comes first, exactly as shown.
    ASSERT_FALSE(d.abschnitte.empty());
    EXPECT_EQ(d.abschnitte.front().schritte.size(), teil.abschnitte.front().schritte.size())
        << teil_name(f.teil);
  }
}

}  // namespace

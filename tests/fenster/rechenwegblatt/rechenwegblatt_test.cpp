// The typeset sheet of the worked solution: nothing drawn beyond its width or
// height at any level, steps in order without overlap, each page of the print
// within its height with no step cut and no text lost at a break, the
// schemes' colours, and a fault drawn as the last thing of the sheet.

#include "fenster/rechenwegblatt/rechenwegblatt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/raster/schrift.h"
#include "fenster/rechenweg/stufen.h"
#include "testhilfe.h"

namespace {

// A worked solution is built from the circuit state, cut down to a level and a number of steps,
// and set as a Blatt of a given width. The tests check that sheet twice: in its own geometry of
// steps, pieces and blocks, and in the calls recorded when blatt_zeichnen draws it whole or
// blattseite_zeichnen draws one page from blatt_seiten. Sheet rows count downwards, and the lower
// end of a step, piece or page is exclusive, so neighbours may share a value.
constexpr Stufe STUFEN[] = {Stufe::Formeln, Stufe::Formeln_mit_Zahlen, Stufe::Ergebnisse};

// The cut to level and step count comes before the setting, so the sheet holds only what is shown
// and its height fits that.
Blatt gesetzt(const Schaltungszustand& z, Stufe stufe, int breite, int schritte = -1) {
  return blatt_setzen(sichtbarer_teil(rechenweg_erstellen(z), stufe, schritte), breite);
}

int breite_von(const Zeichenbefehl& b) {
  // Each text is measured in the font of its own call, because indices use a smaller face, and by
  // characters instead of bytes: "Ω" is two bytes in UTF-8 but one glyph.
  return static_cast<int>(textbreite(schriftbild_fuer(b.font), utf8_zeichen(b.text)));
}

// Every text and line of the recording within 0..breite x 0..hoehe.
void alles_innerhalb(const LeinwandAufzeichnung& l, int breite, int hoehe) {
  for (const Zeichenbefehl& b : l.befehle) {
    switch (b.art) {
      case Befehlsart::TextOut:
        EXPECT_GE(b.x1, 0) << b.text;
        EXPECT_LE(b.x1 + breite_von(b), breite) << b.text;
        EXPECT_GE(b.y1, 0) << b.text;
        // y1 is the top of the text line, so this checks the height down to the baseline.
        EXPECT_LE(b.y1 + schriftbild_fuer(b.font).oberlaenge, hoehe) << b.text;
        break;
      case Befehlsart::MoveTo:
      case Befehlsart::LineTo:
        EXPECT_GE(b.x1, 0);
        EXPECT_LE(b.x1, breite);
        EXPECT_GE(b.y1, 0);
        EXPECT_LE(b.y1, hoehe);
        break;
      default:
        // Other calls, such as the Refresh that lays the ground, are not measured.
        break;
    }
  }
}

TEST(Rechenwegblatt, NichtsAusserhalbDesBlattsAufJederStufe) {
  const Schaltungszustand z = startzustand();
  for (const int breite : {a4_breite, 560}) {
    for (const Stufe stufe : STUFEN) {
      SCOPED_TRACE(std::string(stufe_name(stufe)) + " " + std::to_string(breite));
      const Blatt blatt = gesetzt(z, stufe, breite);
      LeinwandAufzeichnung l;
      blatt_zeichnen(l, blatt, z);
      // front() needs at least one call. The ground has to be the first of them, since laid later
      // it would cover what was already drawn.
      ASSERT_FALSE(l.befehle.empty());
      EXPECT_EQ(l.befehle.front().art, Befehlsart::Refresh) << "erst der Grund";
      alles_innerhalb(l, breite, blatt.hoehe);
    }
  }
  // The narrower sheet breaks formulas the wider one keeps in one line.
  EXPECT_GT(gesetzt(z, Stufe::Formeln_mit_Zahlen, 560).stuecke.size(),
            gesetzt(z, Stufe::Formeln_mit_Zahlen, a4_breite).stuecke.size());
}

TEST(Rechenwegblatt, SchritteGeordnetOhneUeberlappungMitIhremText) {
  Schaltungszustand z = startzustand();
  const Rechenweg rw = rechenweg_erstellen(z);
  for (const Stufe stufe : STUFEN) {
    for (const int schritte : {1, 7, 30, -1}) {
      SCOPED_TRACE(std::string(stufe_name(stufe)) + " " + std::to_string(schritte));
      const Rechenweg teil = sichtbarer_teil(rw, stufe, schritte);
      const Blatt blatt = blatt_setzen(teil, a4_breite);
      // These two counts must hold before the loop below, which uses the sheet's section and step
      // numbers as indices into the solution.
      ASSERT_EQ(static_cast<int>(blatt.schritte.size()), anzahl_schritte(teil));
      ASSERT_EQ(blatt.abschnitte.size(), teil.abschnitte.size());
      int vorher = 0;
      for (const Blattschritt& s : blatt.schritte) {
        EXPECT_LT(s.oben, s.unten);
        // A step may begin on the very row where the one before ended, but no higher.
        EXPECT_GE(s.oben, vorher);
        vorher = s.unten;
        // Steps count from 1 within their section, so step 3 is read at index 2.
        const Schritt& d = teil.abschnitte[s.abschnitt].schritte[s.nummer - 1];
        // rfind with position 0 looks only at the start of the text, so this checks that it begins
        // with the number and name.
        EXPECT_EQ(s.klartext.rfind(std::to_string(d.nummer) + ". " + d.name, 0), 0u);
        for (const Formel& f : sichtbare_formeln(d, stufe))
          EXPECT_NE(s.klartext.find(klartext(f)), std::string::npos) << klartext(f);
      }
      EXPECT_LE(vorher, blatt.hoehe);
      // Each piece lies wholly within a step or wholly outside every step.
      for (const Blattstueck& p : blatt.stuecke)
        for (const Blattschritt& s : blatt.schritte)
          EXPECT_TRUE(p.unten() <= s.oben || p.oben() >= s.unten ||
                      (p.oben() >= s.oben && p.unten() <= s.unten));
      for (std::size_t i = 1; i < blatt.abschnitte.size(); ++i)
        EXPECT_GT(blatt.abschnitte[i].oben, blatt.abschnitte[i - 1].oben);
    }
  }
}

TEST(Rechenwegblatt, SeitenTeilenKeinenSchrittUndVerlierenNichts) {
  const Schaltungszustand z = startzustand();
  // The low page of 300 forces many more breaks than the real one and so puts more steps close to
  // a page end.
  for (const int seitenhoehe : {a4_seitenhoehe, 300}) {
    for (const Stufe stufe : STUFEN) {
      SCOPED_TRACE(std::string(stufe_name(stufe)) + " " + std::to_string(seitenhoehe));
      const Blatt blatt = gesetzt(z, stufe, a4_breite);
      const std::vector<Blattseite> seiten = blatt_seiten(blatt, seitenhoehe);
      ASSERT_FALSE(seiten.empty());
      int vorher = 0;
      for (const Blattseite& s : seiten) {
        // A page may start below the end of the one before, leaving out rows between them; the
        // checks on steps and pieces below make sure nothing lies in such a gap.
        EXPECT_GE(s.oben, vorher);
        EXPECT_LE(s.unten - s.oben, seitenhoehe);
        vorher = s.unten;
      }
      // The rows must fit into one single page: with pages 0 to 300 and 300 to 600, a step from
      // 290 to 310 is in neither.
      const auto auf_einer_seite = [&](int oben, int unten) {
        return std::any_of(seiten.begin(), seiten.end(),
                           [&](const Blattseite& s) { return oben >= s.oben && unten <= s.unten; });
      };
      for (const Blattschritt& s : blatt.schritte)
        EXPECT_TRUE(auf_einer_seite(s.oben, s.unten)) << s.klartext;
      for (const Blattstueck& p : blatt.stuecke)
        EXPECT_TRUE(auf_einer_seite(p.oben(), p.unten())) << p.oben();
      // The pages together draw the texts of the whole sheet, in order.
      LeinwandAufzeichnung ganz;
      blatt_zeichnen(ganz, blatt, z, Blattausgabe::Papier);
      std::vector<std::string> texte;
      for (const Blattseite& s : seiten) {
        LeinwandAufzeichnung l;
        blattseite_zeichnen(l, blatt, s, z);
        // Each page is measured from row 0 whatever its place in the sheet, so blattseite_zeichnen
        // has to move the page's top up to the canvas edge.
        alles_innerhalb(l, blatt.breite, seitenhoehe);
        const std::vector<std::string> t = l.texte();
        texte.insert(texte.end(), t.begin(), t.end());
      }
      // Comparing the full lists catches a text that is lost, drawn on two pages or out of order.
      EXPECT_EQ(texte, ganz.texte());
    }
  }
}

// Pages lower than a step: each such block goes on pages of its own that
// together cover every one of its rows.
TEST(Rechenwegblatt, BlockHoeherAlsDieSeiteAufFolgendenSeiten) {
  const Blatt blatt = gesetzt(startzustand(), Stufe::Formeln_mit_Zahlen, a4_breite);
  // At this height whole steps no longer fit, so here only the order, the page height and full
  // coverage are asked for.
  const int seitenhoehe = 40;
  const std::vector<Blattseite> seiten = blatt_seiten(blatt, seitenhoehe);
  int vorher = 0;
  for (const Blattseite& s : seiten) {
    EXPECT_GE(s.oben, vorher);
    EXPECT_LE(s.unten - s.oben, seitenhoehe);
    vorher = s.unten;
  }
  for (const Blattblock& b : blatt.bloecke) {
    // bedeckt moves down to the end of each page that contains it. A block from 100 to 190 on
    // pages 100 to 140, 140 to 180 and 180 to 190 gives 140, 180, 190; a gap would leave it stuck
    // before the end. One pass is enough because the pages are in order.
    int bedeckt = b.oben;
    for (const Blattseite& s : seiten)
      if (s.oben <= bedeckt && s.unten > bedeckt) bedeckt = s.unten;
    EXPECT_GE(bedeckt, b.unten) << b.oben;
  }
}

TEST(Rechenwegblatt, FarbenDesSchemasAufPapierImmerHell) {
  const struct {
    bool invertiert;
    Blattausgabe ausgabe;
    Farbe grund, text;
  } faelle[] = {
      {false, Blattausgabe::Bildschirm, clBlack, clWhite},
      {true, Blattausgabe::Bildschirm, clWhite, clBlack},
      {false, Blattausgabe::Papier, clWhite, clBlack},
      {true, Blattausgabe::Papier, clWhite, clBlack},
  };
  for (const auto& f : faelle) {
    Schaltungszustand z = startzustand();
    // The scheme is read from the state when drawing, so it must be set before blatt_zeichnen.
    z.invertiert = f.invertiert;
    const Blatt blatt = gesetzt(z, Stufe::Ergebnisse, a4_breite);
    LeinwandAufzeichnung l;
    blatt_zeichnen(l, blatt, z, f.ausgabe);
    // The first call is the Refresh, which carries the ground colour.
    EXPECT_EQ(l.befehle.front().farbe, f.grund);
    const Zeichenbefehl* titel = l.text_suchen(rechenweg_erstellen(z).abschnitte[0].titel);
    ASSERT_NE(titel, nullptr);
    EXPECT_EQ(titel->font.Color, f.text);
  }
}

// The fault ends the sheet: its text in the fault colour is the last text,
// and nothing is drawn below it.
TEST(Rechenwegblatt, FehlerAlsLetztesInDerFehlerfarbe) {
  for (const bool invertiert : {false, true}) {
    Schaltungszustand z = startzustand();
    // A capacitance of zero makes the solution break off; the fault text then sits in the last
    // step of the last section.
    z.C = 0;
    z.invertiert = invertiert;
    const Rechenweg rw = rechenweg_erstellen(z);
    ASSERT_TRUE(rw.abgebrochen);
    const std::string fehler = rw.abschnitte.back().schritte.back().fehler;
    ASSERT_FALSE(fehler.empty());
    const Blatt blatt = blatt_setzen(rw, a4_breite);
    LeinwandAufzeichnung l;
    blatt_zeichnen(l, blatt, z);
    const Zeichenbefehl* f = l.text_suchen(fehler);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(l.texte().back(), fehler);
    const Blattfarben farben = blattfarben(z, Blattausgabe::Bildschirm);
    EXPECT_EQ(f->font.Color, farben.fehler);
    // In both schemes the fault must stand out from ordinary text and stay visible on the ground.
    EXPECT_NE(farben.fehler, farben.text);
    EXPECT_NE(farben.fehler, farben.grund);
    for (const Zeichenbefehl& b : l.befehle) {
      if (b.art != Befehlsart::Refresh) {
        // No text or line may start lower than the fault's text; the Refresh is not part of the
        // content and is left out.
        EXPECT_LE(b.y1, f->y1) << b.text;
      }
    }
    // The step's plain text must end with the fault: with 50 characters and a fault of 12, the
    // comparison starts at position 38.
    EXPECT_EQ(blatt.schritte.back().klartext.substr(blatt.schritte.back().klartext.size() -
                                                    fehler.size()),
              fehler);
  }
}

}  // namespace

// The worked solution as the page's HTML: its structure, the escaping of
// every text, and the cut of step by step (later steps not in it at all).

#include "fenster/rechenweg/rechenweg_html.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <tuple>

#include "fenster/rechenweg/formelschrift.h"

namespace {

int anzahl(const std::string& text, const std::string& teil) {
  int n = 0;
  for (auto i = text.find(teil); i != std::string::npos; i = text.find(teil, i + 1)) ++n;
  return n;
}

Schaltungszustand startzustand() {
  Schaltungszustand z;
  startwerte_setzen(z);
  return z;
}

Rechenwegsicht sicht(int teil, Stufe stufe, int schritte = -1) {
  Rechenwegsicht s;
  s.offen = true;
  s.teil = teil;
  s.stufe = stufe;
  s.schrittweise = schritte >= 0;
  s.schritte = schritte;
  return s;
}

// A document whose texts hold every character that HTML gives a meaning.
Rechenwegbild feindliches_bild() {
  Rechenwegbild bild;
  bild.sicht = sicht(1, Stufe::Formeln_mit_Zahlen);
  Abschnitt a;
  a.k = 1;
  a.titel = "k = 1 <b>\"fett\"</b>";
  a.plausibilitaet = "ω → 0: 'offen' & <i>";
  a.zeiger = Zeigersatz{{3, 4}, {0, -1}, {1, 0}, {0, 1}, {2, 3}, {1, 1}, {1, 2}};
  Schritt s;
  s.nummer = 7;
  s.name = "<script>alert('x')</script>";
  s.formel = folge({bezeichner("X", "L"), op("="), wort("a<b & \"c\"")});
  s.mit_zahlen = folge({bezeichner("X", "L"), op("="), ganze_zahl(5)});
  s.ergebnis = folge({bezeichner("X", "L"), op("="), ganze_zahl(5), einheit("Ω")});
  s.erlaeuterung = "R > 0 & L \"ideal\"";
  s.fehler = "Gleitkommafehler <überlauf>";
  a.schritte.push_back(s);
  // The phasor diagram's spoken text takes the phasors' steps' own values.
  for (const auto& [name, betrag, winkel] :
       {std::tuple{"Strom", 1.0L, -90.0L},
        std::tuple{"Zeiger der Eingangsspannung", 5.0L, 53.130102354155978703L}}) {
    Schritt z;
    z.nummer = ++s.nummer;
    z.name = name;
    z.art = Ergebnisart::Komplex;
    z.betrag = betrag;
    z.winkel_grad = winkel;
    a.schritte.push_back(z);
  }
  bild.gezeigt.abschnitte.push_back(a);
  return bild;
}

// A step's name as the writer sets it: the indices of "R_2" as subscripts
// (the names hold no comma in an index).
std::string mit_indizes(const std::string& name) {
  const auto index_zeichen = [](char c) { return std::isalnum(static_cast<unsigned char>(c)); };
  const std::string t = html_text(name);
  std::string aus;
  for (std::size_t i = 0; i < t.size();) {
    if (t[i] != '_') {
      aus += t[i++];
      continue;
    }
    std::size_t ende = i + 1;
    while (ende < t.size() && index_zeichen(t[ende])) ++ende;
    aus.append("<sub>").append(t, i + 1, ende - i - 1).append("</sub>");
    i = ende;
  }
  return aus;
}

TEST(RechenwegHtml, JederTextMaskiert) {
  const std::string html = rechenweg_html(feindliches_bild());
  for (const char* roh : {"<script", "<b>", "<i>", "<überlauf>", "'x'", "\"fett\"", "& L"}) {
    SCOPED_TRACE(roh);
    EXPECT_EQ(html.find(roh), std::string::npos);
  }
  for (const char* maskiert :
       {"&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt;",
        "k = 1 &lt;b&gt;&quot;fett&quot;&lt;/b&gt;", "ω → 0: &#39;offen&#39; &amp; &lt;i&gt;",
        "R &gt; 0 &amp; L &quot;ideal&quot;", "Gleitkommafehler &lt;überlauf&gt;"}) {
    SCOPED_TRACE(maskiert);
    EXPECT_EQ(anzahl(html, maskiert), 1);
  }
  // Outside the formulas every '<' opens one of the writer's own elements.
  std::string ohne_formeln = html;
  for (auto i = ohne_formeln.find("<math"); i != std::string::npos; i = ohne_formeln.find("<math"))
    ohne_formeln.erase(i, ohne_formeln.find("</math>", i) + 7 - i);
  for (auto i = ohne_formeln.find('<'); i != std::string::npos; i = ohne_formeln.find('<', i + 1)) {
    const std::string marke = ohne_formeln.substr(i, ohne_formeln.find_first_of(" >", i) - i);
    EXPECT_TRUE(marke == "<section" || marke == "</section" || marke == "<h3" || marke == "</h3" ||
                marke == "<ol" || marke == "</ol" || marke == "<li" || marke == "</li" ||
                marke == "<p" || marke == "</p" || marke == "<div" || marke == "</div" ||
                marke == "<canvas" || marke == "</canvas" || marke == "<sub" || marke == "</sub")
        << marke;
  }
}

TEST(RechenwegHtml, AufbauEinesAbschnitts) {
  const Rechenwegbild bild = feindliches_bild();
  const std::string html = rechenweg_html(bild);
  const Schritt& s = bild.gezeigt.abschnitte[0].schritte[0];
  const auto stelle = [&](const std::string& teil) {
    const auto i = html.find(teil);
    EXPECT_NE(i, std::string::npos) << teil;
    return i;
  };
  // Heading, the step with its number, name, formulas as the level shows
  // them, explanation and fault, then the diagram and the plausibility line.
  const std::size_t reihe[] = {
      stelle("<section class=\"abschnitt\" data-k=\"1\" aria-labelledby=\"rw-titel-1\">"),
      stelle("<h3 id=\"rw-titel-1\">"),
      stelle("<ol class=\"schritte\"><li class=\"schritt\" value=\"7\"><p class=\"schrittname\">"),
      stelle(mathml(s.formel)),
      stelle(mathml(s.mit_zahlen)),
      stelle(mathml(s.ergebnis)),
      stelle("<p class=\"erlaeuterung\">"),
      stelle("<p class=\"fehler\">"),
      stelle(
          "<canvas class=\"zeiger\" data-k=\"1\" role=\"img\" aria-label=\"Zeigerdiagramm k = 1: "
          "Î = 1,0000 A ∠ −90,000°, ÛE = 5,0000 V ∠ 53,130°"),
      stelle("<p class=\"plausibel\">"),
  };
  for (std::size_t i = 1; i < std::size(reihe); ++i) EXPECT_LT(reihe[i - 1], reihe[i]) << i;
  EXPECT_EQ(anzahl(html, "<math"), 3);
}

// The levels: each step shows the formulas its level shows, and no other.
TEST(RechenwegHtml, StufenZeigenIhreFormeln) {
  const Schaltungszustand z = startzustand();
  struct Fall {
    Stufe stufe;
    bool formel, mit_zahlen, ergebnis;
  };
  for (const Fall& f :
       {Fall{Stufe::Formeln, true, false, false}, Fall{Stufe::Formeln_mit_Zahlen, true, true, true},
        Fall{Stufe::Ergebnisse, false, false, true}}) {
    SCOPED_TRACE(stufe_name(f.stufe));
    const std::string html = rechenweg_html(rechenwegbild(z, sicht(1, f.stufe)));
    const Rechenwegbild alles = rechenwegbild(z, sicht(1, Stufe::Formeln_mit_Zahlen));
    // A formula is shown when each of its rows is; each row is one <math>.
    const auto gezeigt = [&html](const Formel& formel) {
      for (const Formel& zeile : formelzeilen(formel))
        if (html.find(mathml(zeile)) == std::string::npos) return false;
      return true;
    };
    int formeln = 0;
    for (const Schritt& s : alles.gezeigt.abschnitte[0].schritte) {
      SCOPED_TRACE(s.name);
      EXPECT_NE(html.find(mit_indizes(s.name)), std::string::npos);
      const std::pair<const Formel*, bool> teile[] = {
          {&s.formel, f.formel}, {&s.mit_zahlen, f.mit_zahlen}, {&s.ergebnis, f.ergebnis}};
      for (const auto& [formel, erwartet] : teile) {
        if (formel->teile.empty()) continue;
        EXPECT_EQ(gezeigt(*formel), erwartet) << klartext(*formel);
        if (erwartet) formeln += static_cast<int>(formelzeilen(*formel).size());
      }
    }
    EXPECT_EQ(anzahl(html, "<math"), formeln);
  }
}

// A chain of "=" is written as rows, each later one beginning with its "=";
// a formula with one "=" stays whole.
TEST(RechenwegHtml, KettenAlsZeilen) {
  const Formel einfach = folge({bezeichner("X", "L"), op("="), ganze_zahl(5)});
  ASSERT_EQ(formelzeilen(einfach).size(), 1u);
  EXPECT_EQ(formelzeilen(einfach)[0], einfach);
  const Formel kette =
      folge({bezeichner("Z"), op("="),
             folge({ganze_zahl(3), op("+"), j_einheit(), ganze_zahl(4), op("="), ganze_zahl(5)})});
  const std::vector<Formel> z = formelzeilen(kette);
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(klartext(z[0]), "Z = 3 + j4");
  EXPECT_EQ(klartext(z[1]), "= 5");
}

// Step by step: the revealed steps and nothing of the later ones, neither
// their names nor the diagram and the plausibility line that close the
// section; all of it once every step is revealed.
TEST(RechenwegHtml, SchrittFuerSchrittSchneidetAb) {
  const Schaltungszustand z = startzustand();
  const Rechenwegbild voll = rechenwegbild(z, sicht(1, Stufe::Formeln_mit_Zahlen));
  const std::vector<Schritt>& alle = voll.gezeigt.abschnitte.at(0).schritte;
  ASSERT_GT(alle.size(), 4u);
  const int n = static_cast<int>(alle.size());
  for (int gezeigt : {1, 3, n - 1, n}) {
    SCOPED_TRACE(gezeigt);
    const std::string html =
        rechenweg_html(rechenwegbild(z, sicht(1, Stufe::Formeln_mit_Zahlen, gezeigt)));
    EXPECT_EQ(anzahl(html, "<li class=\"schritt\""), gezeigt);
    for (int i = 0; i < n; ++i) {
      const std::string name = "<p class=\"schrittname\">" + mit_indizes(alle[i].name) + "</p>";
      EXPECT_EQ(anzahl(html, name), i < gezeigt ? 1 : 0) << alle[i].name;
    }
    const bool ganz = gezeigt == n;
    EXPECT_EQ(anzahl(html, "<canvas class=\"zeiger\" data-k=\"1\""), ganz ? 1 : 0);
    EXPECT_EQ(anzahl(html, "<p class=\"plausibel\">"), ganz ? 1 : 0);
  }
}

// "Alles": every section in order, a diagram for each harmonic present,
// none for the total.
TEST(RechenwegHtml, AlleAbschnitte) {
  const Rechenwegbild bild = rechenwegbild(startzustand(), sicht(teil_alles, Stufe::Ergebnisse));
  const std::string html = rechenweg_html(bild);
  std::size_t vorher = 0;
  for (const Abschnitt& a : bild.gezeigt.abschnitte) {
    const std::string k = a.k < 0 ? "g" : std::to_string(a.k);
    SCOPED_TRACE(k);
    const auto i = html.find("<section class=\"abschnitt\" data-k=\"" + k + "\"");
    ASSERT_NE(i, std::string::npos);
    EXPECT_GE(i, vorher);
    vorher = i;
    EXPECT_EQ(anzahl(html, "<canvas class=\"zeiger\" data-k=\"" + k + "\""), a.zeiger ? 1 : 0);
  }
  EXPECT_EQ(anzahl(html, "<section "), static_cast<int>(bild.gezeigt.abschnitte.size()));
  EXPECT_EQ(anzahl(html, "<canvas class=\"zeiger\" data-k=\"g\""), 0);
  EXPECT_GT(anzahl(html, "<canvas "), 0);
}

// The printout: a harmonic's part and the total after it, whole, at the
// same level; the total or everything as shown.
TEST(RechenwegHtml, DruckteilHaengtDieSummeAn) {
  const Schaltungszustand z = startzustand();
  const Rechenwegbild gesamt = rechenwegbild(z, sicht(teil_gesamt, Stufe::Ergebnisse));
  ASSERT_EQ(gesamt.gezeigt.abschnitte.size(), 1u);
  for (int teil : {0, 1, 3}) {
    SCOPED_TRACE(teil);
    const Rechenwegbild bild = rechenwegbild(z, sicht(teil, Stufe::Ergebnisse, 2));
    const Rechenwegbild druck = rechenweg_druckteil(bild);
    ASSERT_EQ(druck.gezeigt.abschnitte.size(), 2u);
    EXPECT_EQ(druck.gezeigt.abschnitte[0].schritte.size(), 2u);
    EXPECT_EQ(druck.gezeigt.abschnitte[0].k, teil);
    EXPECT_EQ(rechenweg_html(druck), rechenweg_html(bild) + rechenweg_html(gesamt));
  }
  for (int teil : {teil_gesamt, teil_alles}) {
    const Rechenwegbild bild = rechenwegbild(z, sicht(teil, Stufe::Formeln));
    EXPECT_EQ(rechenweg_html(rechenweg_druckteil(bild)), rechenweg_html(bild)) << teil;
  }
}

}  // namespace

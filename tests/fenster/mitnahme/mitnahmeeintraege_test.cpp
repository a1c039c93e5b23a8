/*
 * Checks which entries mitnahmemenue offers in the window and on the page, in which order, and
 * what an entry does instead when the browser withholds the clipboard. zeigen flattens the menu
 * into strings, so a test compares the complete list at once and looks at the reasons separately.
 * The last test covers seitenhinweis, the notice for the page as a whole.
 */
#include "fenster/mitnahme/mitnahmeeintraege.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The menu as "kennung:ausfuehrung", one entry each, and the reasons apart.
struct Gezeigt {
  // Both vectors are filled together, so an index means the same entry in each.
  std::vector<std::string> eintraege;
  std::vector<std::string> gruende;
};

Gezeigt zeigen(Mitnahmeort ort, const Mitnahmelage& lage) {
  // Indexed by the numeric value of ausfuehrung: the names must stand in the order of the
  // enumerators, and a new enumerator needs a name here, or the access runs past the end.
  static constexpr const char* namen[] = {"wie_benannt", "bild_speichern", "verweis_zeigen"};
  Gezeigt g;
  for (const Menuepunkt& p : mitnahmemenue(ort, lage)) {
    g.eintraege.push_back(std::string(p.eintrag->kennung) + ":" +
                          namen[static_cast<int>(p.ausfuehrung)]);
    g.gruende.push_back(p.hinweis);
  }
  return g;
}

TEST(Mitnahmemenue, DasFensterZeigtAllesAusserDemDruckUndFuehrtEsAusWieBenannt) {
  const Gezeigt g = zeigen(Mitnahmeort::fenster, Mitnahmelage{});
  EXPECT_EQ(g.eintraege,
            (std::vector<std::string>{"png:wie_benannt", "kopieren:wie_benannt", "csv:wie_benannt",
                                      "link:wie_benannt", "rechenweg:wie_benannt"}));
  for (const std::string& grund : g.gruende) EXPECT_EQ(grund, "");
}

// Per situation of the page: what copying the picture and the link do
// instead, and that the other entries stay as named.
TEST(Mitnahmemenue, DieSeiteErsetztNurWasDerBrowserVerwehrtUndSagtWarum) {
  struct Fall {
    // Filled in the order secure context, picture clipboard, text clipboard, which is also the
    // order of the digits in the trace: "Lage 101" is the case with text but no pictures.
    Mitnahmelage lage;
    const char* kopieren;
    const char* link;
    const char* grund_kopieren;  // a part of the reason shown
    const char* grund_link;
  };
  const Fall faelle[] = {
      {{true, true, true}, "wie_benannt", "wie_benannt", "", ""},
      // Firefox ESR: text to the clipboard, no picture.
      {{true, false, true}, "bild_speichern", "wie_benannt", "keine Bilder", ""},
      {{true, false, false}, "bild_speichern", "verweis_zeigen", "keine Bilder", "Strg+C"},
      // Plain http from a school server: the browser grants no clipboard,
      // whatever objects it has.
      {{false, true, true},
       "bild_speichern",
       "verweis_zeigen",
       "https oder von localhost",
       "https oder von localhost"},
      {{false, false, false},
       "bild_speichern",
       "verweis_zeigen",
       "das Bild wird gespeichert",
       "Strg+C kopiert ihn"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string("Lage ") + std::to_string(f.lage.sicherer_kontext) +
                 std::to_string(f.lage.bild_zwischenablage) +
                 std::to_string(f.lage.text_zwischenablage));
    const Gezeigt g = zeigen(Mitnahmeort::seite, f.lage);
    EXPECT_EQ(g.eintraege,
              (std::vector<std::string>{"png:wie_benannt", std::string("kopieren:") + f.kopieren,
                                        "csv:wie_benannt", std::string("link:") + f.link,
                                        "drucken:wie_benannt", "rechenweg:wie_benannt"}));
    // Fatal, because the indices up to 5 below would otherwise read past the end of a shorter
    // menu.
    ASSERT_EQ(g.gruende.size(), 6u);
    for (std::size_t i : {0u, 2u, 4u, 5u}) EXPECT_EQ(g.gruende[i], "");
    // find with an empty part succeeds on any string, so an empty expectation is handled apart and
    // demands that no reason is shown.
    const auto passt = [](const std::string& grund, const std::string& teil) {
      return teil.empty() ? grund.empty() : grund.find(teil) != std::string::npos;
    };
    EXPECT_TRUE(passt(g.gruende[1], f.grund_kopieren)) << g.gruende[1];
    EXPECT_TRUE(passt(g.gruende[3], f.grund_link)) << g.gruende[3];
  }
}

TEST(Mitnahmemenue, DieSeiteSagtNurAusserhalbEinesSicherenKontextsWasIhrFehlt) {
  // Both clipboards are missing here, yet the context is secure, so the page shows no notice; the
  // menu entries give their own reasons.
  EXPECT_EQ(seitenhinweis({true, false, false}), "");
  const std::string hinweis = seitenhinweis({false, true, true});
  // Checks for key words instead of the full sentence, so the wording may change as long as these
  // four remain.
  for (const char* teil : {"offline", "installieren", "https", "localhost"})
    EXPECT_NE(hinweis.find(teil), std::string::npos) << teil << " fehlt in: " << hinweis;
}

}  // namespace

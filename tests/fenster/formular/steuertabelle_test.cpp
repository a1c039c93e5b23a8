// The control table as the front-ends read it: which control of the form a
// row stands for, what it shows at creation and where it stands in the
// focus order.

#include "fenster/formular/steuertabelle.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "fenster/formular/fokusreihe.h"

namespace {

// Every field and button has exactly one row, of its kind and by its name;
// no other row stands for a control of the form.
TEST(Steuertabelle, JedeZeileEinesBedienelementsNenntEsMitSeinerArt) {
  std::map<std::string, int> gefunden;
  for (const Steuerzeile& zeile : steuertabelle()) {
    SCOPED_TRACE(zeile.name);
    const bool feld = zeile.art == Steuerart::Feld;
    const bool knopf = zeile.art == Steuerart::Knopf;
    ASSERT_EQ(zeile.element.has_value(), feld || knopf);
    if (!zeile.element) continue;
    EXPECT_EQ(std::holds_alternative<Feld>(*zeile.element), feld);
    EXPECT_EQ(std::holds_alternative<Knopf>(*zeile.element), knopf);
    EXPECT_EQ(elementname(*zeile.element), zeile.name);
    ++gefunden[zeile.name];
  }
  for (Feld f : alle_felder) EXPECT_EQ(gefunden[elementname(f)], 1) << elementname(f);
  for (Knopf k : alle_knoepfe) EXPECT_EQ(gefunden[elementname(k)], 1) << elementname(k);
  EXPECT_EQ(gefunden.size(), alle_felder.size() + alle_knoepfe.size());
}

TEST(Steuertabelle, AnfangstextJeArt) {
  std::map<std::string, std::string> texte;
  for (const Steuerzeile& zeile : steuertabelle()) texte[zeile.name] = anfangstext(zeile);
  EXPECT_EQ(texte.at("EA0"), "EA0");
  EXPECT_EQ(texte.at("E_c"), "E_c");
  EXPECT_EQ(texte.at("LU0eff"), wertlabel_platzhalter);
  EXPECT_EQ(texte.at("Label10"), "Wahl der Ausgangsspannung");
  EXPECT_EQ(texte.at("Bende"), "Beenden");
  EXPECT_EQ(texte.at("P_U"), "");
}

// The place in the focus order is the index in it; every item takes the
// place of the selected one, whichever that is.
TEST(Steuertabelle, ReihenplatzJedesItemsIstDerDesGewaehlten) {
  const auto reihe = fokusreihe(startitem);
  for (std::size_t i = 0; i < reihe.size(); ++i)
    EXPECT_EQ(reihenplatz(reihe[i]), static_cast<int>(i)) << elementname(reihe[i]);
  for (int item = 0; item < anzahl_ausgangsitems; ++item)
    EXPECT_EQ(reihenplatz(Ausgangsitem{item}), reihenplatz(Ausgangsitem{startitem})) << item;
}

}  // namespace

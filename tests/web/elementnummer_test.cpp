#include "web/elementnummer.h"

#include <gtest/gtest.h>

#include <set>

#include "fenster/formular/fokusreihe.h"

namespace {

// The page names controls by number: every control of the focus order and
// every item must come back as itself, and numbers beside the range as none.
TEST(Elementnummer, JedesBedienelementHinUndZurueck) {
  std::set<int> nummern;
  const auto reihe = fokusreihe(0);
  std::vector<Bedienelement> alle(reihe.begin(), reihe.end());
  for (int i = 1; i < anzahl_ausgangsitems; ++i) alle.push_back(Ausgangsitem{i});
  for (const Bedienelement& e : alle) {
    const int nummer = element_nummer(e);
    EXPECT_TRUE(nummern.insert(nummer).second) << elementname(e);
    EXPECT_EQ(element_aus_nummer(nummer), e) << elementname(e);
  }
  EXPECT_EQ(nummern.size(), 25u);
  EXPECT_EQ(*nummern.begin(), 0);
  EXPECT_EQ(*nummern.rbegin(), 24);
  for (int daneben : {-1, 25, 1000}) EXPECT_EQ(element_aus_nummer(daneben), std::nullopt);
}

}  // namespace

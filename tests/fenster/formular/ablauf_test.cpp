#include "fenster/formular/ablauf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A handler whose every step asks for a box, three boxes in a row: answered
// inside the box call or afterwards, the steps run in the same order, one
// after the other and never inside one another, and nothing else starts
// while a box is open.
TEST(Ablauf, BoxenNacheinanderOhneVerschachtelung) {
  for (const bool sofort : {true, false}) {
    SCOPED_TRACE(sofort ? "sofort" : "spaeter");
    std::vector<std::string> folge;
    int tiefe = 0;
    int groesste_tiefe = 0;
    Ablauf* ablauf_zeiger = nullptr;
    Ablauf ablauf([&](const Meldefenster& box) {
      folge.push_back("box " + box.text);
      if (sofort) ablauf_zeiger->beantwortet();
    });
    ablauf_zeiger = &ablauf;
    std::function<Ablauf::Arbeitsgang(int)> schritt = [&](int n) -> Ablauf::Arbeitsgang {
      return [&, n] {
        ++tiefe;
        groesste_tiefe = std::max(groesste_tiefe, tiefe);
        folge.push_back("schritt " + std::to_string(n));
        if (n < 3)
          ablauf.box({Meldeart::eingabefehler, "Fehler", std::to_string(n)}, schritt(n + 1));
        --tiefe;
      };
    };
    EXPECT_TRUE(ablauf.starten(schritt(1)));
    for (int n = 0; n < 2 && !sofort; ++n) {
      ASSERT_TRUE(ablauf.box_offen());
      EXPECT_FALSE(ablauf.starten([&] { folge.push_back("fremd"); }));
      ablauf.beantwortet();
    }
    EXPECT_FALSE(ablauf.box_offen());
    EXPECT_EQ(folge,
              (std::vector<std::string>{"schritt 1", "box 1", "schritt 2", "box 2", "schritt 3"}));
    EXPECT_EQ(groesste_tiefe, 1);
    // Answering without an open box changes nothing; the next event runs.
    ablauf.beantwortet();
    EXPECT_TRUE(ablauf.starten([&] { folge.push_back("weiter"); }));
    EXPECT_EQ(folge.back(), "weiter");
  }
}

}  // namespace

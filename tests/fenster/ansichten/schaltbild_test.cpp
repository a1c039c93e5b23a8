/*
 * Tests the circuit picture by comparing the whole list of recorded drawing calls, order included,
 * with a fixed list. The fixture prepares a palette and a canvas, draws through one helper and
 * turns the recorded calls into text with the colours under their own names. That list shows
 * choice 3 in the dark palette, and the expectations for other choices and for the light scheme
 * are derived from it by swapping colour names in the text. A deliberate change to the picture
 * therefore needs only the list and the arrow entries of the highlight test to follow.
 */
#include "fenster/ansichten/schaltbild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "plot_testhilfe.h"

namespace {

// The picture as recorded, colours by their own names.
std::vector<std::string> zeichnung(const std::vector<Zeichenbefehl>& befehle) {
  std::vector<std::string> t;
  // The unqualified farbname is not the one in plot_test, which takes the state as well and yields
  // roles such as "ue". Fixed names are needed here, because the tests check which colour each
  // role ends up as.
  for (const Zeichenbefehl& b : befehle) t.push_back(plot_test::beschreibung(b, farbname));
  return t;
}

// The whole picture in the dark palette with U R3 chosen: text white, input
// yellow, chosen output lime.
const std::vector<std::string> schaltbild_ur3 = {
    "M 275,510",
    "L 275,700 weiss/2/solid",
    "E 260,590,291,621 weiss/2/solid klar",
    "M 297,590",
    "L 297,620 gelb/1/solid",
    "M 297,620",
    "L 291,614 gelb/1/solid",
    "M 297,620",
    "L 303,614 gelb/1/solid",
    "T 305,600 U E | gelb",
    "M 274,510",
    "L 295,510 weiss/2/solid",
    "R 295,502,326,519 weiss/2/solid klar",
    "T 303,485 R1 | weiss",
    "M 295,530",
    "L 325,530 weiss/1/solid",
    "M 325,530",
    "L 319,524 weiss/1/solid",
    "M 325,530",
    "L 319,536 weiss/1/solid",
    "T 295,540 U R1 | weiss",
    "M 324,510",
    "L 345,510 weiss/2/solid",
    "R 345,502,376,519 weiss/2/solid voll weiss",
    "T 357,485 L | weiss",
    "M 345,530",
    "L 375,530 weiss/1/solid",
    "M 375,530",
    "L 369,524 weiss/1/solid",
    "M 375,530",
    "L 369,536 weiss/1/solid",
    "T 353,540 U L | weiss",
    "M 374,510",
    "L 475,510 weiss/2/solid",
    "R 467,590,484,621 weiss/2/solid klar",
    "M 475,510",
    "L 475,590 weiss/2/solid",
    "M 475,700",
    "L 475,620 weiss/2/solid",
    "T 445,600 R3 | weiss",
    "M 495,590",
    "L 495,620 gruen/1/solid",
    "M 495,620",
    "L 489,614 gruen/1/solid",
    "M 495,620",
    "L 501,614 gruen/1/solid",
    "T 505,600 U R3 | gruen",
    "M 415,510",
    "L 415,555 weiss/2/solid",
    "R 407,555,424,586 weiss/2/solid klar",
    "M 415,585",
    "L 415,660 weiss/2/solid",
    "T 428,565 R2 | weiss",
    "M 391,555",
    "L 391,585 weiss/1/solid",
    "M 391,585",
    "L 385,579 weiss/1/solid",
    "M 391,585",
    "L 397,579 weiss/1/solid",
    "T 357,564 U R2 | weiss",
    "M 399,660",
    "L 431,660 weiss/4/solid",
    "M 399,666",
    "L 431,666 weiss/4/solid",
    "M 415,666",
    "L 415,700 weiss/2/solid",
    "T 423,673 C | weiss",
    "M 391,650",
    "L 391,680 weiss/1/solid",
    "M 391,680",
    "L 385,674 weiss/1/solid",
    "M 391,680",
    "L 397,674 weiss/1/solid",
    "T 362,660 U C | weiss",
    "E 413,508,417,512 weiss/2/solid klar",
    "E 413,698,417,702 weiss/2/solid klar",
    "M 274,700",
    "L 475,700 weiss/2/solid",
};

// The caller's state as the redraw cycle leaves it: clear brush in another
// colour, solid pen in the text colour, a font face and size of its own.
class SchaltbildTest : public ::testing::Test {
 protected:
  void SetUp() override {
    z.farbe_text = clWhite;
    z.farbe_ue = clYellow;
    z.farbe_ua = clLime;
    z.farbe_fg = clBlue;
    z.farbe_gitter = clRed;
    z.ua_wahl = 3;
    // Pen width 3 and the red of brush and font occur nowhere in the expected picture, so a call
    // that relied on the state handed in would show up as a difference.
    l.Brush = Pinsel{clRed, Pinselstil::bsClear};
    l.Pen = Stift{clWhite, 3, Stiftstil::psSolid};
    l.Font = Schrift{"Testschrift", Schriftabstand::fpDefault, -20, clRed};
  }
  std::vector<std::string> zeichnen() {
    // Only the calls are dropped. Pen, brush and font stay as the last drawing left them, so a
    // second call within one test starts from that state and not from the one in SetUp.
    l.befehle.clear();
    schaltbild_zeichnen(l, z);
    return zeichnung(l.befehle);
  }

  Schaltungszustand z;
  LeinwandAufzeichnung l;
};

TEST_F(SchaltbildTest, ZeichnetDasNetzMitHervorgehobenemUR3) {
  EXPECT_EQ(zeichnen(), schaltbild_ur3);
}

TEST_F(SchaltbildTest, HinterlaesstStiftPinselUndSchriftWieVereinbart) {
  zeichnen();
  // The last line of the picture has width 2, so width 1 has to be set after it. The brush must be
  // clear again although the box of L was filled.
  EXPECT_EQ(l.Pen, (Stift{clWhite, 1, Stiftstil::psSolid}));
  EXPECT_EQ(l.Brush, (Pinsel{clWhite, Pinselstil::bsClear}));
  EXPECT_EQ(l.Font, (Schrift{"Testschrift", Schriftabstand::fpDefault, -20, clWhite}))
      << "face and size stay the caller's";
  // Looking at each call also catches a font that is changed for one text and put back before the
  // end.
  for (const Zeichenbefehl& b : l.befehle) {
    EXPECT_EQ(b.font.Name, "Testschrift");
    EXPECT_EQ(b.font.Height, -20);
  }
}

// Replaces every occurrence of one colour name in a recorded line.
std::string umgefaerbt(std::string s, const std::string& alt, const std::string& neu) {
  // The search goes on behind the inserted text, so a new name that contained the old one would
  // not be replaced again. Both names in "weiss/2/solid voll weiss" are changed. The old name must
  // not be empty, or the loop would never end.
  for (std::size_t p = s.find(alt); p != std::string::npos; p = s.find(alt, p + neu.size()))
    s.replace(p, alt.size(), neu);
  return s;
}

// Each choice turns exactly its own arrow and name lime; other values none.
TEST_F(SchaltbildTest, HebtNurDenPfeilDerGewaehltenSpannungHervor) {
  std::vector<std::string> ohne = schaltbild_ur3;
  // Green occurs only in the four entries of the U R3 arrow, so this gives the picture with no
  // voltage highlighted.
  for (std::string& s : ohne) s = umgefaerbt(s, "gruen", "weiss");

  struct Fall {
    // An int, since the trace would print a std::uint8_t as a character.
    int wahl;
    // Three lines and the name; the moves between them carry no colour. Each entry must match the
    // list letter for letter and occur there once, as only the first match is recoloured.
    std::vector<std::string> pfeil;  // as drawn without the highlight
  };
  const std::vector<Fall> faelle = {
      {1,
       {"L 325,530 weiss/1/solid", "L 319,524 weiss/1/solid", "L 319,536 weiss/1/solid",
        "T 295,540 U R1 | weiss"}},
      {2,
       {"L 391,585 weiss/1/solid", "L 385,579 weiss/1/solid", "L 397,579 weiss/1/solid",
        "T 357,564 U R2 | weiss"}},
      {3,
       {"L 495,620 weiss/1/solid", "L 489,614 weiss/1/solid", "L 501,614 weiss/1/solid",
        "T 505,600 U R3 | weiss"}},
      {4,
       {"L 375,530 weiss/1/solid", "L 369,524 weiss/1/solid", "L 369,536 weiss/1/solid",
        "T 353,540 U L | weiss"}},
      {5,
       {"L 391,680 weiss/1/solid", "L 385,674 weiss/1/solid", "L 397,674 weiss/1/solid",
        "T 362,660 U C | weiss"}},
      {0, {}},
      {6, {}},
      {255, {}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.wahl);
    // A fresh copy for each case, so that the highlight of one choice does not carry over into the
    // next.
    std::vector<std::string> erwartet = ohne;
    for (const std::string& teil : fall.pfeil) {
      auto it = std::find(erwartet.begin(), erwartet.end(), teil);
      // Ends the test before the end iterator could be dereferenced when an entry is misspelt or
      // the picture list has changed.
      ASSERT_NE(it, erwartet.end()) << teil;
      *it = umgefaerbt(teil, "weiss", "gruen");
    }
    z.ua_wahl = static_cast<std::uint8_t>(fall.wahl);
    EXPECT_EQ(zeichnen(), erwartet);
  }
}

TEST_F(SchaltbildTest, HellesSchemaAendertNurDieFarben) {
  z.farbe_text = clBlack;
  z.farbe_ue = clRed;
  z.farbe_ua = clPurple;
  std::vector<std::string> erwartet = schaltbild_ur3;
  for (std::string& s : erwartet) {
    // No new name contains an old one, so the order of the three swaps does not matter. The first
    // pair is written out because the bare braces after it take their type from it.
    for (auto [alt, neu] : {std::pair{"weiss", "schwarz"}, {"gelb", "rot"}, {"gruen", "lila"}})
      s = umgefaerbt(s, alt, neu);
  }
  EXPECT_EQ(zeichnen(), erwartet);
}

}  // namespace

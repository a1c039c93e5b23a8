#include "fenster/ansichten/schaltbild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "fenster/ansichten/leinwand_aufzeichnung.h"

namespace {

std::string farbname(Farbe f) {
  if (f == clWhite) return "weiss";
  if (f == clBlack) return "schwarz";
  if (f == clYellow) return "gelb";
  if (f == clLime) return "gruen";
  if (f == clRed) return "rot";
  if (f == clPurple) return "lila";
  if (f == clBlue) return "blau";
  return "?";
}

// A line as "linie x1 y1 x2 y2 width colour" (its move and its line merged);
// shapes with the brush ("klar", or "voll" and its colour); texts with the
// font colour.
std::vector<std::string> zeichnung(const std::vector<Zeichenbefehl>& befehle) {
  std::vector<std::string> t;
  for (std::size_t i = 0; i < befehle.size(); ++i) {
    const Zeichenbefehl& b = befehle[i];
    const std::string stift = " b" + std::to_string(b.pen.Width) + " " + farbname(b.pen.Color);
    const std::string pinsel =
        b.brush.Style == Pinselstil::bsClear ? " klar" : " voll " + farbname(b.brush.Color);
    const std::string kasten = std::to_string(b.x1) + " " + std::to_string(b.y1) + " " +
                               std::to_string(b.x2) + " " + std::to_string(b.y2);
    switch (b.art) {
      case Befehlsart::MoveTo:
        if (i + 1 < befehle.size() && befehle[i + 1].art == Befehlsart::LineTo) {
          const Zeichenbefehl& z = befehle[++i];
          t.push_back("linie " + std::to_string(b.x1) + " " + std::to_string(b.y1) + " " +
                      std::to_string(z.x1) + " " + std::to_string(z.y1) + " b" +
                      std::to_string(z.pen.Width) + " " + farbname(z.pen.Color));
        } else {
          t.push_back("move " + std::to_string(b.x1) + " " + std::to_string(b.y1));
        }
        break;
      case Befehlsart::LineTo:
        t.push_back("lineto " + std::to_string(b.x1) + " " + std::to_string(b.y1) + stift);
        break;
      case Befehlsart::Rectangle:
        t.push_back("rechteck " + kasten + stift + pinsel);
        break;
      case Befehlsart::Ellipse:
        t.push_back("ellipse " + kasten + stift + pinsel);
        break;
      case Befehlsart::TextOut:
        t.push_back("text " + std::to_string(b.x1) + " " + std::to_string(b.y1) + " " + b.text +
                    " " + farbname(b.font.Color));
        break;
      case Befehlsart::Refresh:
        t.push_back("refresh " + farbname(b.farbe));
        break;
    }
  }
  return t;
}

// The whole picture in the dark palette with U R3 chosen: text white, input
// yellow, chosen output lime.
const std::vector<std::string> schaltbild_ur3 = {
    "linie 275 510 275 700 b2 weiss",
    "ellipse 260 590 291 621 b2 weiss klar",
    "linie 297 590 297 620 b1 gelb",
    "linie 297 620 291 614 b1 gelb",
    "linie 297 620 303 614 b1 gelb",
    "text 305 600 U E gelb",
    "linie 274 510 295 510 b2 weiss",
    "rechteck 295 502 326 519 b2 weiss klar",
    "text 303 485 R1 weiss",
    "linie 295 530 325 530 b1 weiss",
    "linie 325 530 319 524 b1 weiss",
    "linie 325 530 319 536 b1 weiss",
    "text 295 540 U R1 weiss",
    "linie 324 510 345 510 b2 weiss",
    "rechteck 345 502 376 519 b2 weiss voll weiss",
    "text 357 485 L weiss",
    "linie 345 530 375 530 b1 weiss",
    "linie 375 530 369 524 b1 weiss",
    "linie 375 530 369 536 b1 weiss",
    "text 353 540 U L weiss",
    "linie 374 510 475 510 b2 weiss",
    "rechteck 467 590 484 621 b2 weiss klar",
    "linie 475 510 475 590 b2 weiss",
    "linie 475 700 475 620 b2 weiss",
    "text 445 600 R3 weiss",
    "linie 495 590 495 620 b1 gruen",
    "linie 495 620 489 614 b1 gruen",
    "linie 495 620 501 614 b1 gruen",
    "text 505 600 U R3 gruen",
    "linie 415 510 415 555 b2 weiss",
    "rechteck 407 555 424 586 b2 weiss klar",
    "linie 415 585 415 660 b2 weiss",
    "text 428 565 R2 weiss",
    "linie 391 555 391 585 b1 weiss",
    "linie 391 585 385 579 b1 weiss",
    "linie 391 585 397 579 b1 weiss",
    "text 357 564 U R2 weiss",
    "linie 399 660 431 660 b4 weiss",
    "linie 399 666 431 666 b4 weiss",
    "linie 415 666 415 700 b2 weiss",
    "text 423 673 C weiss",
    "linie 391 650 391 680 b1 weiss",
    "linie 391 680 385 674 b1 weiss",
    "linie 391 680 397 674 b1 weiss",
    "text 362 660 U C weiss",
    "ellipse 413 508 417 512 b2 weiss klar",
    "ellipse 413 698 417 702 b2 weiss klar",
    "linie 274 700 475 700 b2 weiss",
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
    l.Brush = Pinsel{clRed, Pinselstil::bsClear};
    l.Pen = Stift{clWhite, 3, Stiftstil::psSolid};
    l.Font = Schrift{"Testschrift", Schriftabstand::fpDefault, -20, clRed};
  }
  std::vector<std::string> zeichnen() {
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
  EXPECT_EQ(l.Pen, (Stift{clWhite, 1, Stiftstil::psSolid}));
  EXPECT_EQ(l.Brush, (Pinsel{clWhite, Pinselstil::bsClear}));
  EXPECT_EQ(l.Font, (Schrift{"Testschrift", Schriftabstand::fpDefault, -20, clWhite}))
      << "face and size stay the caller's";
  for (const Zeichenbefehl& b : l.befehle) {
    EXPECT_EQ(b.font.Name, "Testschrift");
    EXPECT_EQ(b.font.Height, -20);
  }
}

// Each choice turns exactly its own arrow and name lime; other values none.
TEST_F(SchaltbildTest, HebtNurDenPfeilDerGewaehltenSpannungHervor) {
  std::vector<std::string> ohne = schaltbild_ur3;
  for (std::string& s : ohne)
    if (s.ends_with(" gruen")) s.replace(s.size() - 5, 5, "weiss");

  struct Fall {
    int wahl;
    std::vector<std::string> pfeil;
  };
  const std::vector<Fall> faelle = {
      {1,
       {"linie 295 530 325 530 b1", "linie 325 530 319 524 b1", "linie 325 530 319 536 b1",
        "text 295 540 U R1"}},
      {2,
       {"linie 391 555 391 585 b1", "linie 391 585 385 579 b1", "linie 391 585 397 579 b1",
        "text 357 564 U R2"}},
      {3,
       {"linie 495 590 495 620 b1", "linie 495 620 489 614 b1", "linie 495 620 501 614 b1",
        "text 505 600 U R3"}},
      {4,
       {"linie 345 530 375 530 b1", "linie 375 530 369 524 b1", "linie 375 530 369 536 b1",
        "text 353 540 U L"}},
      {5,
       {"linie 391 650 391 680 b1", "linie 391 680 385 674 b1", "linie 391 680 397 674 b1",
        "text 362 660 U C"}},
      {0, {}},
      {6, {}},
      {255, {}},
  };
  for (const Fall& fall : faelle) {
    SCOPED_TRACE(fall.wahl);
    std::vector<std::string> erwartet = ohne;
    for (const std::string& teil : fall.pfeil) {
      const std::string weiss = teil + " weiss";
      auto it = std::find(erwartet.begin(), erwartet.end(), weiss);
      ASSERT_NE(it, erwartet.end()) << weiss;
      *it = teil + " gruen";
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
    for (auto [alt, neu] : {std::pair{"weiss", "schwarz"}, {"gelb", "rot"}, {"gruen", "lila"}}) {
      for (std::size_t p = s.find(alt); p != std::string::npos; p = s.find(alt, p + 1))
        s.replace(p, std::string(alt).size(), neu);
    }
  }
  EXPECT_EQ(zeichnen(), erwartet);
}

}  // namespace

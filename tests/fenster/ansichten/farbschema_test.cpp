#include "fenster/ansichten/farbschema.h"

#include <gtest/gtest.h>

#include "fenster/ansichten/ausgangsansicht.h"
#include "fenster/ansichten/eingabeansicht.h"
#include "fenster/ansichten/frequenzgang.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "plot_testhilfe.h"

using plot_test::OhneFelder;

namespace {

struct Schemafall {
  bool invertiert;
  Farbe fenster, ua, ue, fg, text, gitter;
};

TEST(Farbschema, SetztPaletteFensterfarbeUndLeinwandfarben) {
  const Schemafall faelle[] = {
      {false, clBlack, clLime, clYellow, clAqua, clWhite, clSilver},
      {true, clWhite, clPurple, clRed, clBlue, clBlack, clGray},
  };
  for (const Schemafall& f : faelle) {
    SCOPED_TRACE(f.invertiert);
    Schaltungszustand z;
    z.invertiert = f.invertiert;
    LeinwandAufzeichnung l;
    l.Pen.Color = clPurple;
    l.Font.Color = clPurple;
    l.Brush.Color = clPurple;
    palette_setzen(z, l);
    EXPECT_EQ(fensterfarbe(z), f.fenster);
    EXPECT_EQ(z.farbe_ua, f.ua);
    EXPECT_EQ(z.farbe_ue, f.ue);
    EXPECT_EQ(z.farbe_fg, f.fg);
    EXPECT_EQ(z.farbe_text, f.text);
    EXPECT_EQ(z.farbe_gitter, f.gitter);
    EXPECT_EQ(l.Pen.Color, f.text);
    EXPECT_EQ(l.Font.Color, f.text);
    EXPECT_EQ(l.Brush.Color, clPurple) << "the scheme leaves the brush alone";
  }
}

// The whole picture of one scheme: ground, input view, output view and the
// frequency response, as the redraw cycle and the two buttons draw them.
std::vector<Zeichenbefehl> bild(bool invertiert, int ua_wahl) {
  Schaltungszustand z;
  startwerte_setzen(z);
  z.invertiert = invertiert;
  z.ua_wahl = static_cast<std::uint8_t>(ua_wahl);
  LeinwandAufzeichnung l;
  OhneFelder felder;
  palette_setzen(z, l);
  grund_legen(l, fensterfarbe(z), z.farbe_text);
  ue_anz(l, z, felder);
  ua_anz(l, z);
  frequenzgang_zeichnen(l, z);
  return l.befehle;
}

// The dark picture turned light is, call by call, the picture the light
// scheme draws; a light picture stays as it is.
TEST(Farbschema, DasDunkleBildImHellenSchemaIstDasHelleBild) {
  for (int wahl = 1; wahl <= 5; ++wahl) {
    SCOPED_TRACE(wahl);
    const std::vector<Zeichenbefehl> dunkel = bild(false, wahl);
    const std::vector<Zeichenbefehl> hell = bild(true, wahl);
    ASSERT_NE(dunkel, hell);
    Schaltungszustand z;
    const std::vector<Zeichenbefehl> umgefaerbt = im_hellen_schema(dunkel, z);
    ASSERT_EQ(umgefaerbt.size(), hell.size());
    for (std::size_t i = 0; i < hell.size(); ++i)
      ASSERT_EQ(umgefaerbt[i], hell[i]) << "Aufruf " << i;
    z.invertiert = true;
    EXPECT_EQ(im_hellen_schema(hell, z), hell);
  }
}

}  // namespace

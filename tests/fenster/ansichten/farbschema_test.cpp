#include "fenster/ansichten/farbschema.h"

#include <gtest/gtest.h>

#include "fenster/ansichten/leinwand_aufzeichnung.h"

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

}  // namespace

// The input view and the schematic on the real window after a redraw: a few
// pixels of the ground, the schematic and the summary frame in both schemes,
// in the backing image and on the screen.

#include <QPushButton>

#include "form_testhilfe.h"

namespace {

struct Farbprobe {
  const char* was;
  int x, y;
  Farbe dunkel, hell;
};

// Ground beside the summary; inside L's filled body and inside R1's open one;
// the shafts of the input arrow and of the chosen output's arrow "U R3"; the
// top edge and the left edge of the summary's header frame (pen width 2).
const Farbprobe proben[] = {
    {"Grund", 600, 160, clBlack, clWhite},
    {"L gefuellt", 360, 506, clWhite, clBlack},
    {"R1 offen", 310, 506, clBlack, clWhite},
    {"Quelle: Draht im Kreis", 275, 600, clWhite, clBlack},
    {"Pfeil U E", 297, 600, clYellow, clRed},
    {"Pfeil U R3", 495, 600, clLime, clPurple},
    {"Pfeil U L nicht gewaehlt", 360, 530, clWhite, clBlack},
    {"Rahmen oben", 400, 5, clYellow, clRed},
    {"Rahmen links", 240, 60, clYellow, clRed},
};

class Fensterpixeltest : public Formtest {
 protected:
  void proben_pruefen(bool hell) {
    const QImage bild = form->bild().copy();
    const QImage schirm = formschirm();
    for (const Farbprobe& p : proben) {
      SCOPED_TRACE(p.was);
      const QRgb erwartet = rgb(hell ? p.hell : p.dunkel);
      EXPECT_EQ(bild.pixel(p.x, p.y), erwartet);
      // The controls cover the left of the window, not the probes.
      EXPECT_EQ(schirm.pixel(p.x, p.y), erwartet);
    }
  }
};

TEST_F(Fensterpixeltest, StartbildImDunklenSchema) {
  proben_pruefen(false);
}

TEST_F(Fensterpixeltest, InvertierenZeichnetInDenHellenFarben) {
  klick(form->steuerelemente().Binvertier);
  proben_pruefen(true);
  klick(form->steuerelemente().Binvertier);
  proben_pruefen(false);
}

}  // namespace

#include "fenster/ansichten/farbschema.h"

namespace {

// The colours of one scheme: the ground and the five palette colours. The
// canvas pen and font start in farbe_text.
struct Farbschema {
  Farbe fenster;
  Farbe ua;
  Farbe ue;
  Farbe fg;
  Farbe text;
  Farbe gitter;
};

constexpr Farbschema dunkel{clBlack, clLime, clYellow, clAqua, clWhite, clSilver};
constexpr Farbschema hell{clWhite, clPurple, clRed, clBlue, clBlack, clGray};

const Farbschema& schema(const Schaltungszustand& z) {
  return z.invertiert ? hell : dunkel;
}

}  // namespace

Farbe fensterfarbe(const Schaltungszustand& z) {
  return schema(z).fenster;
}

void palette_setzen(Schaltungszustand& z, Leinwand& leinwand) {
  const Farbschema& s = schema(z);
  z.farbe_ua = s.ua;
  z.farbe_ue = s.ue;
  z.farbe_fg = s.fg;
  z.farbe_text = s.text;
  z.farbe_gitter = s.gitter;
  leinwand.Pen.Color = s.text;
  leinwand.Font.Color = s.text;
}

void grund_legen(Leinwand& leinwand, Farbe fensterfarbe, Farbe textfarbe) {
  leinwand.Brush.Color = fensterfarbe;
  leinwand.Brush.Style = Pinselstil::bsSolid;
  leinwand.Pen.Color = fensterfarbe;
  // This rectangle never shows: the refresh below erases the whole surface
  // to the same colour at once. It stays as the cycle's own first drawing
  // step, which a recording canvas sees.
  leinwand.Rectangle(0, 0, 1020, 740);
  leinwand.Brush.Style = Pinselstil::bsClear;
  leinwand.Pen.Color = textfarbe;
  leinwand.Refresh(fensterfarbe);
}

std::vector<Zeichenbefehl> im_hellen_schema(std::vector<Zeichenbefehl> befehle,
                                            const Schaltungszustand& z) {
  if (z.invertiert) return befehle;
  const auto hell_von = [](Farbe& f) {
    const Farbe paare[][2] = {{dunkel.fenster, hell.fenster}, {dunkel.ua, hell.ua},
                              {dunkel.ue, hell.ue},           {dunkel.fg, hell.fg},
                              {dunkel.text, hell.text},       {dunkel.gitter, hell.gitter}};
    for (const auto& [d, h] : paare) {
      if (f == d) {
        f = h;
        return;
      }
    }
  };
  for (Zeichenbefehl& b : befehle) {
    if (b.art == Befehlsart::Refresh) hell_von(b.farbe);
    hell_von(b.pen.Color);
    hell_von(b.brush.Color);
    hell_von(b.font.Color);
  }
  return befehle;
}

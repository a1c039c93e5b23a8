#include "fenster/bilddatei/bilddatei.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "eingabe/felder.h"
#include "fenster/ansichten/eingabeansicht.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/formular/fensterdaten.h"
#include "fenster/formular/steuertabelle.h"
#include "fenster/mitnahme/png.h"

namespace {

// Where a control of the table stands in the window: its box with every
// container's offset added.
struct Platz {
  int links = 0, oben = 0, breite = 0, hoehe = 0;
};

const Steuerzeile& zeile(std::string_view name) {
  const std::vector<Steuerzeile>& t = steuertabelle();
  return *std::find_if(t.begin(), t.end(), [&](const Steuerzeile& z) { return z.name == name; });
}

Platz im_fenster(std::string_view name) {
  const Steuerzeile& z = zeile(name);
  Platz p{z.links, z.oben, z.breite, z.hoehe};
  for (std::string_view eltern = z.eltern; !eltern.empty();) {
    const Steuerzeile& e = zeile(eltern);
    p.links += e.links;
    p.oben += e.oben;
    eltern = e.eltern;
  }
  return p;
}

// The unit a field's panel label writes after it.
std::string_view einheit(Feld feld) {
  switch (feld) {
    case Feld::EP1:
    case Feld::EP2:
    case Feld::EP3:
    case Feld::EP4:
      return "°";
    case Feld::E_f1:
      return "Hz";
    case Feld::E_w1:
      return "1/sec";
    case Feld::E_r1:
    case Feld::E_r2:
    case Feld::E_r3:
      return "Ohm";
    case Feld::E_l:
      return "Henry";
    case Feld::E_c:
      return "Farad";
    default:
      break;
  }
  return "V";
}

// A field's short name, the part of its accessible name before the colon:
// "A0", "Phi 1", "f1", "R1", "L".
std::string_view kurzname(Feld feld) {
  const std::string_view name = feldbeschreibung(feld).zugangsname;
  return name.substr(0, name.find(':'));
}

constexpr int TEXTHOEHE = 16;

// One field's row at the height of the field: "A0 =" at the left, the field's
// text where the field stands, the unit after it.
void feldzeile(Leinwand& l, Feld feld, const Schaltungszustand& z) {
  const Platz p = im_fenster(feld_name(feld));
  const int y = p.oben + (p.hoehe - TEXTHOEHE) / 2;
  l.TextOut(8, y, std::string(kurzname(feld)).append(" ="));
  // The field shows its number after one blank. (Appending to the blank keeps
  // GCC 12 from a false -Wrestrict alarm.)
  std::string text = " ";
  text += feldtext(z, feld);
  l.TextOut(p.links + 2, y, text);
  l.TextOut(p.links + p.breite + 6, y, std::string(einheit(feld)));
}

// A panel's caption where its label stands, in `farbe`, with a line below it
// across the strip.
void ueberschrift(Leinwand& l, std::string_view label, Farbe farbe) {
  const Steuerzeile& z = zeile(label);
  const Platz p = im_fenster(label);
  l.Font.Color = farbe;
  l.TextOut(p.links, p.oben + 2, z.text);
  l.Pen.Color = farbe;
  l.Linie(4, p.oben + p.hoehe + 2, parametertafel_breite() - 4, p.oben + p.hoehe + 2);
}

}  // namespace

int parametertafel_breite() {
  return zeile("Panel1").breite;
}

void parametertafel_zeichnen(Leinwand& l, const Schaltungszustand& z) {
  l.Refresh(fensterfarbe(z));
  l.arial13();
  l.Brush.Style = Pinselstil::bsClear;
  l.Pen.Width = 1;
  l.Pen.Style = Stiftstil::psSolid;
  ueberschrift(l, "Label4", z.farbe_ue);
  l.Font.Color = z.farbe_text;
  for (Feld feld : alle_felder) {
    if (feld == Feld::E_r1) {
      ueberschrift(l, "Label3", z.farbe_text);
      l.Font.Color = z.farbe_text;
    }
    feldzeile(l, feld, z);
  }
  ueberschrift(l, "Label10", z.farbe_ua);
  const Platz gruppe = im_fenster("RG_Ua_Wahl");
  l.Font.Color = z.farbe_text;
  l.TextOut(gruppe.links, gruppe.oben + 6, "UA = " + z.ua_name);
  // The panels' right edge.
  l.Pen.Color = z.farbe_gitter;
  l.Linie(parametertafel_breite() - 1, 0, parametertafel_breite() - 1, fenstergroesse.hoehe);
}

std::vector<std::uint8_t> bilddatei(const Rasterleinwand& bild, const Schaltungszustand& z,
                                    const std::string& verweis) {
  Rasterleinwand tafel(parametertafel_breite(), fenstergroesse.hoehe, bild.massstab().skala());
  parametertafel_zeichnen(tafel, z);
  const std::size_t breite = static_cast<std::size_t>(bild.breite());
  const std::size_t hoehe = static_cast<std::size_t>(bild.hoehe());
  const std::size_t tafelbreite =
      std::min<std::size_t>(static_cast<std::size_t>(tafel.breite()), breite);
  const std::size_t zeilen = std::min<std::size_t>(static_cast<std::size_t>(tafel.hoehe()), hoehe);
  std::vector<std::uint8_t> pixel(bild.puffer().bytes(),
                                  bild.puffer().bytes() + bild.puffer().byteanzahl());
  for (std::size_t y = 0; y < zeilen; ++y)
    std::memcpy(&pixel[4 * y * breite],
                tafel.puffer().bytes() + 4 * y * static_cast<std::size_t>(tafel.breite()),
                4 * tafelbreite);
  return bild_png(bild.breite(), bild.hoehe(), pixel, verweis);
}

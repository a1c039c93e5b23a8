#include "web/tabelle_json.h"

#include <cstdio>
#include <map>
#include <optional>

#include "analyse/farbe.h"
#include "fenster/formular/fokusreihe.h"
#include "fenster/formular/steuertabelle.h"
#include "fenster/formular/zugangsnamen.h"
#include "web/elementnummer.h"

namespace {

// The desktop's text line of the output choice's font (13 pixels) and the
// height of its radio buttons, so that the items stand where they stand there.
constexpr int item_textzeile = 15;
constexpr int item_mindesthoehe = 21;

// A JSON string: quotes, backslashes and control characters escaped, every
// other byte (UTF-8 included) as it is.
std::string zitat(std::string_view text) {
  std::string aus = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      aus += '\\';
      aus += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char maske[8];
      std::snprintf(maske, sizeof maske, "\\u%04x", static_cast<unsigned>(c));
      aus += maske;
    } else {
      aus += c;
    }
  }
  return aus + "\"";
}

std::string feld(std::string_view name, const std::string& wert) {
  return zitat(name) + ":" + wert;
}

std::string zahl(int wert) {
  return std::to_string(wert);
}

std::string kasten(int links, int oben, int breite, int hoehe) {
  return "[" + zahl(links) + "," + zahl(oben) + "," + zahl(breite) + "," + zahl(hoehe) + "]";
}

std::string schrift_json(Schriftwahl wahl) {
  const Schriftangabe s = schriftangabe(wahl);
  return "{" + feld("name", zitat(s.name)) + "," + feld("pixel", zahl(s.pixel)) + "," +
         feld("blank", zahl(s.blankbreite)) + "}";
}

std::string zugang_json(const Zugangstext& z) {
  return feld("zugangsname", zitat(z.name)) + "," + feld("beschreibung", zitat(z.beschreibung));
}

// The control a row stands for, if it takes the focus.
std::optional<Bedienelement> bedienelement_der_zeile(const Steuerzeile& z) {
  if (z.feld) return *z.feld;
  for (Knopf k : {Knopf::Button1, Knopf::B_ua, Knopf::Binvertier, Knopf::Bende})
    if (z.name == elementname(k)) return k;
  return std::nullopt;
}

std::string zeile_json(const Steuerzeile& z, Schriftwahl schrift) {
  static const char* const arten[] = {"panel", "label", "wertlabel",
                                      "feld",  "knopf", "radiogruppe"};
  std::string aus = "{" + feld("name", zitat(z.name)) + "," +
                    feld("art", zitat(arten[static_cast<int>(z.art)])) + "," +
                    feld("eltern", zitat(z.eltern)) + "," +
                    feld("kasten", kasten(z.links, z.oben, z.breite, z.hoehe)) + "," +
                    feld("text", zitat(z.text)) + "," + feld("schrift", schrift_json(schrift));
  if (const std::optional<Bedienelement> e = bedienelement_der_zeile(z))
    aus += "," + feld("nummer", zahl(element_nummer(*e))) + "," + zugang_json(zugangstext(*e));
  if (z.art == Steuerart::Radiogruppe) aus += "," + zugang_json(zugangstext_ausgangswahl());
  return aus + "}";
}

std::string items_json(const Steuerzeile& gruppe) {
  std::string aus = "[";
  for (int i = 0; i < anzahl_ausgangsitems; ++i) {
    const Rechteck r =
        ausgangsitem_platz(i, gruppe.breite, gruppe.hoehe, item_textzeile, item_mindesthoehe);
    const Ausgangsitem item{i};
    if (i > 0) aus += ",";
    aus += "{" + feld("name", zitat(elementname(item))) + "," +
           feld("text", zitat(ausgangsitem_texte.at(static_cast<std::size_t>(i)))) + "," +
           feld("kasten", kasten(r.links, r.oben, r.breite, r.hoehe)) + "," +
           feld("nummer", zahl(element_nummer(item))) + "," + zugang_json(zugangstext(item)) + "}";
  }
  return aus + "]";
}

// The focus order by element numbers, the selected item standing for every
// item in its place.
std::string fokusreihe_json() {
  std::string aus = "[";
  for (const Bedienelement& e : fokusreihe(0)) {
    if (aus.size() > 1) aus += ",";
    aus += zahl(element_nummer(e));
  }
  return aus + "]";
}

std::string farbe_json(Farbe f) {
  return "[" + zahl(f.r) + "," + zahl(f.g) + "," + zahl(f.b) + "]";
}

}  // namespace

std::string steuertabelle_json() {
  // A row without a font of its own has its container's; the window's is
  // that of `geerbt`.
  std::map<std::string, Schriftwahl> schriften;
  std::string zeilen = "[";
  std::string items = "[]";
  for (const Steuerzeile& z : steuertabelle()) {
    Schriftwahl wahl = z.schrift;
    if (wahl == Schriftwahl::geerbt && !z.eltern.empty()) wahl = schriften.at(z.eltern);
    schriften[z.name] = wahl;
    if (zeilen.size() > 1) zeilen += ",";
    zeilen += zeile_json(z, wahl);
    if (z.art == Steuerart::Radiogruppe) items = items_json(z);
  }
  zeilen += "]";
  return "{" + feld("steuerelemente", zeilen) + "," + feld("ausgangsitems", items) + "," +
         feld("fokusreihe", fokusreihe_json()) + "," +
         feld("wertlabel_platzhalter", zitat(wertlabel_platzhalter)) + "," +
         feld("fensterschrift", schrift_json(Schriftwahl::geerbt)) + "," +
         feld("flaechenfarbe", farbe_json(clBtnFace)) + "}";
}

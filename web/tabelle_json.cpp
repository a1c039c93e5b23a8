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

std::string zahl(int wert) {
  return std::to_string(wert);
}

// A JSON object or array, its members appended one by one.
class Json {
 public:
  static Json objekt() { return Json('{', '}'); }
  static Json liste() { return Json('[', ']'); }

  Json& feld(std::string_view name, const std::string& wert) {
    trennen();
    aus_ += json_zitat(name);
    aus_ += ':';
    aus_ += wert;
    return *this;
  }
  Json& element(const std::string& wert) {
    trennen();
    aus_ += wert;
    return *this;
  }
  std::string fertig() const { return aus_ + ende_; }

 private:
  Json(char anfang, char ende) : aus_(1, anfang), ende_(ende) {}
  void trennen() {
    if (aus_.size() > 1) aus_ += ',';
  }
  std::string aus_;
  char ende_;
};

std::string kasten(int links, int oben, int breite, int hoehe) {
  return Json::liste()
      .element(zahl(links))
      .element(zahl(oben))
      .element(zahl(breite))
      .element(zahl(hoehe))
      .fertig();
}

std::string schrift_json(Schriftwahl wahl) {
  const Schriftangabe s = schriftangabe(wahl);
  return Json::objekt()
      .feld("name", json_zitat(s.name))
      .feld("pixel", zahl(s.pixel))
      .feld("blank", zahl(s.blankbreite))
      .fertig();
}

void zugang_json(Json& j, const Zugangstext& z) {
  j.feld("zugangsname", json_zitat(z.name)).feld("beschreibung", json_zitat(z.beschreibung));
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
  Json j = Json::objekt();
  j.feld("name", json_zitat(z.name))
      .feld("art", json_zitat(arten[static_cast<int>(z.art)]))
      .feld("eltern", json_zitat(z.eltern))
      .feld("kasten", kasten(z.links, z.oben, z.breite, z.hoehe))
      .feld("text", json_zitat(z.text))
      .feld("schrift", schrift_json(schrift));
  if (const std::optional<Bedienelement> e = bedienelement_der_zeile(z)) {
    j.feld("nummer", zahl(element_nummer(*e)));
    zugang_json(j, zugangstext(*e));
  }
  if (z.art == Steuerart::Radiogruppe) zugang_json(j, zugangstext_ausgangswahl());
  return j.fertig();
}

std::string items_json(const Steuerzeile& gruppe) {
  Json liste = Json::liste();
  for (int i = 0; i < anzahl_ausgangsitems; ++i) {
    const Rechteck r =
        ausgangsitem_platz(i, gruppe.breite, gruppe.hoehe, item_textzeile, item_mindesthoehe);
    const Ausgangsitem item{i};
    Json j = Json::objekt();
    j.feld("name", json_zitat(elementname(item)))
        .feld("text", json_zitat(ausgangsitem_texte.at(static_cast<std::size_t>(i))))
        .feld("kasten", kasten(r.links, r.oben, r.breite, r.hoehe))
        .feld("nummer", zahl(element_nummer(item)));
    zugang_json(j, zugangstext(item));
    liste.element(j.fertig());
  }
  return liste.fertig();
}

// The focus order by element numbers, the first item standing for the
// selected one.
std::string fokusreihe_json() {
  Json liste = Json::liste();
  for (const Bedienelement& e : fokusreihe(0)) liste.element(zahl(element_nummer(e)));
  return liste.fertig();
}

std::string farbe_json(Farbe f) {
  return Json::liste().element(zahl(f.r)).element(zahl(f.g)).element(zahl(f.b)).fertig();
}

}  // namespace

std::string json_zitat(std::string_view text) {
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
  aus += '"';
  return aus;
}

std::string steuertabelle_json() {
  // A row without a font of its own has its container's; the window's is
  // that of `geerbt`.
  std::map<std::string, Schriftwahl> schriften;
  Json zeilen = Json::liste();
  std::string items = "[]";
  for (const Steuerzeile& z : steuertabelle()) {
    Schriftwahl wahl = z.schrift;
    if (wahl == Schriftwahl::geerbt && !z.eltern.empty()) wahl = schriften.at(z.eltern);
    schriften[z.name] = wahl;
    zeilen.element(zeile_json(z, wahl));
    if (z.art == Steuerart::Radiogruppe) items = items_json(z);
  }
  return Json::objekt()
      .feld("steuerelemente", zeilen.fertig())
      .feld("ausgangsitems", items)
      .feld("fokusreihe", fokusreihe_json())
      .feld("wertlabel_platzhalter", json_zitat(wertlabel_platzhalter))
      .feld("fensterschrift", schrift_json(Schriftwahl::geerbt))
      .feld("flaechenfarbe", farbe_json(clBtnFace))
      .fertig();
}

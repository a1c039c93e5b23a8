/*
 * Writes the form's tables as JSON text from which the page can build its controls.
 * steuertabelle_json walks the control rows, settles each row's font and adds key names, texts and
 * measures; mitnahme_json does the same for the menu entries that fit a given state. Both assemble
 * their text with the small Json builder, which takes finished JSON values, so plain text has to
 * pass through json_zitat first. Nothing is kept between calls.
 */
#include "web/tabelle_json.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <utility>

#include "analyse/farbe.h"
#include "fenster/formular/fokusreihe.h"
#include "fenster/formular/formular.h"
#include "fenster/formular/steuertabelle.h"
#include "fenster/formular/zugangsnamen.h"
#include "fenster/mitnahme/mitnahmeeintraege.h"
#include "fenster/rechenweg/rechenwegsicht.h"
#include "fenster/rechenweg/rechenwegtexte.h"
#include "web/elementnummer.h"

namespace {

// For numbers that stand unquoted in the JSON.
std::string zahl(int wert) {
  return std::to_string(wert);
}

// A JSON object or array, its members appended one by one.
class Json {
 public:
  static Json objekt() { return Json('{', '}'); }
  static Json liste() { return Json('[', ']'); }

  // wert is inserted as it stands: it has to be finished JSON, such as the result of json_zitat,
  // zahl or another fertig(). Only the name is quoted here. A repeated name is not noticed and
  // would appear twice.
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
  // The closing bracket goes onto a copy, so the builder itself stays open and could take further
  // members.
  std::string fertig() const { return aus_ + ende_; }

 private:
  // aus_ starts as one character, the opening bracket; trennen relies on that.
  Json(char anfang, char ende) : aus_(1, anfang), ende_(ende) {}
  void trennen() {
    // A length above 1 means that something follows the bracket. With 3 and then 5 the text grows
    // from [ to [3 and, after a comma, to [3,5. An empty value in first place would leave the
    // length at 1 and the next comma out.
    if (aus_.size() > 1) aus_ += ',';
  }
  std::string aus_;
  char ende_;
};

// The page gets an array without names, so the order left, top, width, height is part of the
// format: 8, 16, 100, 20 gives [8,16,100,20].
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

// Appends to the caller's open object, so controls and the radio group carry the same two member
// names.
void zugang_json(Json& j, const Zugangstext& z) {
  j.feld("zugangsname", json_zitat(z.name)).feld("beschreibung", json_zitat(z.beschreibung));
}

// A control that takes the focus: its number, its place in the focus order
// as a tab index counted from 1, and its accessible texts.
void bedienelement_json(Json& j, const Bedienelement& e) {
  // reihenplatz counts from 0, so the first control gets 1. The shift matters because a tab index
  // of 0 would put a control behind all those with positive ones.
  j.feld("nummer", zahl(element_nummer(e))).feld("reihenplatz", zahl(reihenplatz(e) + 1));
  zugang_json(j, zugangstext(e));
}

// schrift is the font already settled by steuertabelle_json; z.schrift may still say geerbt and is
// not used here.
std::string zeile_json(const Steuerzeile& z, Schriftwahl schrift) {
  Json j = Json::objekt();
  j.feld("name", json_zitat(z.name))
      .feld("art", json_zitat(steuerart_name(z.art)))
      .feld("eltern", json_zitat(z.eltern))
      .feld("kasten", kasten(z.links, z.oben, z.breite, z.hoehe))
      .feld("text", json_zitat(anfangstext(z)))
      .feld("schrift", schrift_json(schrift));
  // Only rows with an element get a number and a tab index, so panels and labels without one stay
  // out of the focus order.
  if (z.element) bedienelement_json(j, *z.element);
  // The group as a whole gets accessible texts here; its items get their numbers and texts in
  // items_json.
  if (z.art == Steuerart::Radiogruppe) zugang_json(j, zugangstext_ausgangswahl());
  return j.fertig();
}

// The radio group's items are not rows of the control table; they are built from their index,
// which fixes name, text and place. The text lookup is checked and throws if there are fewer texts
// than items.
std::string items_json() {
  Json liste = Json::liste();
  for (int i = 0; i < anzahl_ausgangsitems; ++i) {
    const Rechteck r = ausgangsitem_platz(i);
    const Ausgangsitem item{i};
    Json j = Json::objekt();
    j.feld("name", json_zitat(elementname(item)))
        .feld("text", json_zitat(ausgangsitem_texte.at(static_cast<std::size_t>(i))))
        .feld("kasten", kasten(r.links, r.oben, r.breite, r.hoehe));
    bedienelement_json(j, item);
    liste.element(j.fertig());
  }
  return liste.fertig();
}

// The kinds of control by the names of Steuerart, each with the name the
// rows carry, so that the page names no kind itself.
std::string arten_json() {
  // Indexed by the value of Steuerart, so the order has to follow the enumeration. A value beyond
  // the six throws in at(), but swapped entries would go unnoticed and give a kind the wrong name.
  static constexpr std::array<std::string_view, 6> enumnamen{"Panel", "Label", "Wertlabel",
                                                             "Feld",  "Knopf", "Radiogruppe"};
  Json j = Json::objekt();
  for (Steuerart art : alle_steuerarten)
    j.feld(enumnamen.at(static_cast<std::size_t>(art)), json_zitat(steuerart_name(art)));
  return j.fertig();
}

// The browser's names of the arrow keys with the number ow_pfeiltaste takes.
std::string pfeiltasten_json() {
  static constexpr std::array<std::pair<std::string_view, Pfeil>, 4> tasten{{
      {"ArrowUp", Pfeil::hoch},
      {"ArrowDown", Pfeil::runter},
      {"ArrowLeft", Pfeil::links},
      {"ArrowRight", Pfeil::rechts},
  }};
  Json j = Json::objekt();
  // The number is the enumerator's own value, so a change to Pfeil reaches the page through this
  // table.
  for (const auto& [name, pfeil] : tasten) j.feld(name, zahl(static_cast<int>(pfeil)));
  return j.fertig();
}

// The browser's names of the keys that step a field's value, with the number
// ow_wert_schritt takes.
std::string schritttasten_json() {
  // Up and down occur here as well as among the arrow keys, but with the numbers of Schrittaste,
  // which belong to a different call.
  static constexpr std::array<std::pair<std::string_view, Schrittaste>, 4> tasten{{
      {"ArrowUp", Schrittaste::hoch},
      {"ArrowDown", Schrittaste::runter},
      {"PageUp", Schrittaste::bild_hoch},
      {"PageDown", Schrittaste::bild_runter},
  }};
  Json j = Json::objekt();
  for (const auto& [name, taste] : tasten) j.feld(name, zahl(static_cast<int>(taste)));
  return j.fertig();
}

// The worked solution's controls: the part and level names in the order of
// their numbers, the texts, the commands of the buttons and the browser's
// names of the keys the view answers, each with the number that
// ow_rechenweg_befehl and ow_rechenweg_taste take.
std::string rechenweg_json() {
  Json teile = Json::liste();
  // The position in the array is the part's number, counted from 0, as js_rechenweg_zeigen passes
  // it in teil.
  for (int t = 0; t < anzahl_teile; ++t) teile.element(json_zitat(teil_name(t)));
  Json stufen = Json::liste();
  // The order has to follow the values of Stufe, because the page is told the current level as
  // that number.
  for (Stufe s : {Stufe::Formeln, Stufe::Formeln_mit_Zahlen, Stufe::Ergebnisse})
    stufen.element(json_zitat(stufe_name(s)));
  // Several names may share a number: Backspace goes back like the left arrow, and Esc is the name
  // older browsers give to Escape. The single blank is the browser's name of the space bar.
  static constexpr std::array<std::pair<std::string_view, Rechenwegtaste>, 10> tasten{{
      {"ArrowRight", Rechenwegtaste::rechts},
      {"ArrowLeft", Rechenwegtaste::links},
      {" ", Rechenwegtaste::leertaste},
      {"Enter", Rechenwegtaste::eingabe},
      {"PageDown", Rechenwegtaste::bild_ab},
      {"PageUp", Rechenwegtaste::bild_auf},
      {"Backspace", Rechenwegtaste::links},
      {"End", Rechenwegtaste::ende},
      {"Escape", Rechenwegtaste::escape},
      {"Esc", Rechenwegtaste::escape},
  }};
  Json t = Json::objekt();
  for (const auto& [name, taste] : tasten) t.feld(name, zahl(static_cast<int>(taste)));
  // The member names are the ones the page looks up; the numbers come from Rechenwegbefehl.
  static constexpr std::array<std::pair<std::string_view, Rechenwegbefehl>, 3> befehle{{
      {"weiter", Rechenwegbefehl::weiter},
      {"zurueck", Rechenwegbefehl::zurueck},
      {"schliessen", Rechenwegbefehl::schliessen},
  }};
  Json b = Json::objekt();
  for (const auto& [name, befehl] : befehle) b.feld(name, zahl(static_cast<int>(befehl)));
  Json texte = Json::objekt();
  // The texts are plain C strings and are quoted in the loop; the names are keys for the page and
  // are never shown by this code.
  for (const auto& [name, text] : std::initializer_list<std::pair<std::string_view, const char*>>{
           {"titel", rechenwegtext::titel},
           {"teil", rechenwegtext::teil},
           {"stufe", rechenwegtext::stufe},
           {"schrittweise", rechenwegtext::schrittweise},
           {"zurueck", rechenwegtext::zurueck},
           {"weiter", rechenwegtext::weiter},
           {"drucken", rechenwegtext::drucken},
           {"latex", rechenwegtext::latex},
           {"schliessen", rechenwegtext::schliessen},
           {"lernen", rechenwegtext::lernen},
       })
    texte.feld(name, json_zitat(text));
  return Json::objekt()
      .feld("teile", teile.fertig())
      .feld("stufen", stufen.fertig())
      .feld("tasten", t.fertig())
      .feld("befehle", b.fertig())
      .feld("texte", texte.fertig())
      .fertig();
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
      // Where char is signed, the bytes of an umlaut are negative and would count as below 0x20
      // without the cast.
      aus += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // The escape takes six characters and the closing zero, seven of the eight bytes.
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
  // Stays an empty array if the table has no radio group, so that the member ausgangsitems is
  // valid JSON either way.
  std::string items = "[]";
  for (const Steuerzeile& z : steuertabelle()) {
    Schriftwahl wahl = z.schrift;
    // A container has to stand before its children in the table, otherwise at() throws. A row with
    // no container keeps geerbt, which schriftangabe resolves to the window's font.
    if (wahl == Schriftwahl::geerbt && !z.eltern.empty()) wahl = schriften.at(z.eltern);
    // The settled font is stored, not the row's own entry, so it passes down through several
    // levels: a label in a panel within a panel gets the outer panel's font if neither inner row
    // names one.
    schriften[z.name] = wahl;
    zeilen.element(zeile_json(z, wahl));
    if (z.art == Steuerart::Radiogruppe) items = items_json();
  }
  return Json::objekt()
      .feld("titel", json_zitat(formname))
      .feld("groesse", Json::liste()
                           .element(zahl(fenstergroesse.breite))
                           .element(zahl(fenstergroesse.hoehe))
                           .fertig())
      .feld("arten", arten_json())
      .feld("steuerelemente", zeilen.fertig())
      .feld("ausgangsitems", items)
      .feld("startitem", zahl(startitem))
      .feld("pfeiltasten", pfeiltasten_json())
      .feld("schritttasten", schritttasten_json())
      .feld("feld_hoechstlaenge", zahl(static_cast<int>(feld_hoechstlaenge)))
      .feld("fensterschrift", schrift_json(Schriftwahl::geerbt))
      .feld("flaechenfarbe", farbe_json(flaechenfarbe))
      .feld("rechenweg", rechenweg_json())
      .fertig();
}

std::string mitnahme_json(const Mitnahmelage& lage) {
  // Indexed by the numeric value of ausfuehrung, for the menu entries and for the LaTeX copy
  // alike, so the order has to follow that enumeration; a value beyond the four throws in at().
  static constexpr std::array<std::string_view, 4> ausfuehrungen{"wie_benannt", "bild_speichern",
                                                                 "verweis_zeigen", "text_zeigen"};
  Json eintraege = Json::liste();
  // The menu is asked for the page as its place and for the current state, so the result describes
  // lage alone and has to be fetched again when that changes.
  for (const Menuepunkt& p : mitnahmemenue(Mitnahmeort::seite, lage))
    eintraege.element(Json::objekt()
                          .feld("kennung", json_zitat(p.eintrag->kennung))
                          .feld("text", json_zitat(p.eintrag->text))
                          .feld("ausfuehrung", json_zitat(ausfuehrungen.at(
                                                   static_cast<std::size_t>(p.ausfuehrung))))
                          .feld("hinweis", json_zitat(p.hinweis))
                          .feld("ansicht", p.eintrag->ansicht ? "true" : "false")
                          .fertig());
  // The LaTeX copy is reported beside the menu entries, with its own way of execution and its own
  // note.
  const Textkopie latex = latex_kopie(lage);
  return Json::objekt()
      .feld("eintraege", eintraege.fertig())
      .feld("hinweis", json_zitat(seitenhinweis(lage)))
      .feld("bilddatei", json_zitat(bilddatei_name))
      .feld("wertedatei", json_zitat(wertedatei_name))
      .feld("latex",
            Json::objekt()
                .feld("ausfuehrung",
                      json_zitat(ausfuehrungen.at(static_cast<std::size_t>(latex.ausfuehrung))))
                .feld("hinweis", json_zitat(latex.hinweis))
                .fertig())
      .fertig();
}

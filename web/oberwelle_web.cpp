// The browser edition's core: the one Schaltungszustand, the rasteriser's
// canvas and the form, driven by the page. The page builds its controls from
// ow_steuertabelle, then reports every user action through one of the
// exported functions below; the form answers through Seitenoberflaeche.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analyse/zustand.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/bilddatei/bilddatei.h"
#include "fenster/formular/fensterlage.h"
#include "fenster/formular/formular.h"
#include "fenster/formular/menueort.h"
#include "fenster/formular/seitenlage.h"
#include "fenster/mitnahme/druckwerte.h"
#include "fenster/mitnahme/verweis.h"
#include "fenster/raster/bildleinwand.h"
#include "fenster/raster/massstab.h"
#include "fenster/raster/rasterleinwand.h"
#include "fenster/rechenweg/formelschrift.h"
#include "web/elementnummer.h"
#include "web/seitenoberflaeche.h"
#include "web/tabelle_json.h"

namespace {

// The form draws onto the core's canvas, which keeps the picture as drawing
// calls, so that a new scale (another size of the page or another screen)
// draws it again natively.
struct Programm {
  Schaltungszustand zustand;
  Bildleinwand leinwand;
  Seitenoberflaeche seite;
  Formular formular{zustand, leinwand, seite};

  explicit Programm(double skala, double pixelverhaeltnis)
      : leinwand(fenstergroesse.breite, fenstergroesse.hoehe, skala) {
    seite.pixelverhaeltnis_setzen(pixelverhaeltnis);
    seite.leinwand_setzen(leinwand);
    seite.formular_setzen(formular, zustand);
  }
};

std::unique_ptr<Programm> programm;

// The last file made for the page to take away (ow_png, ow_csv).
std::vector<std::uint8_t> ausgabe;

// Events before ow_starten or for a number that names no such control are
// ignored, as the form ignores events while a box is open.
Formular* formular() {
  return programm ? &programm->formular : nullptr;
}

// The picture for the printout, while the page prints.
std::unique_ptr<Rasterleinwand> druckraster;

std::string json_zahl(double wert) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", wert);
  return text;
}

std::string json_zeile(const std::array<std::string, 3>& zeile) {
  return '[' + json_zitat(zeile[0]) + ',' + json_zitat(zeile[1]) + ',' + json_zitat(zeile[2]) + ']';
}

std::string json_zeilen(const std::vector<std::array<std::string, 3>>& zeilen) {
  std::string aus = "[";
  for (const auto& zeile : zeilen) {
    if (aus.size() > 1) aus += ',';
    aus += json_zeile(zeile);
  }
  return aus + ']';
}

std::optional<Feld> feld_aus_nummer(int nummer) {
  const std::optional<Bedienelement> e = element_aus_nummer(nummer);
  if (!e || !std::holds_alternative<Feld>(*e)) return std::nullopt;
  return std::get<Feld>(*e);
}

}  // namespace

extern "C" {

// The control table as JSON; the text lives as long as the module.
EMSCRIPTEN_KEEPALIVE const char* ow_steuertabelle() {
  static const std::string json = steuertabelle_json();
  return json.c_str();
}

// Creates the state, the canvas and the form once the page's controls exist,
// the canvas at `skala` device pixels per form pixel, the worked solution's
// diagrams at the page's device pixels per CSS pixel.
EMSCRIPTEN_KEEPALIVE void ow_starten(double skala, double pixelverhaeltnis) {
  if (!programm) programm = std::make_unique<Programm>(skala, pixelverhaeltnis);
}

// The page's size or the screen changed: the picture at the new scale.
EMSCRIPTEN_KEEPALIVE void ow_skala_setzen(double skala) {
  if (programm && programm->leinwand.skala_setzen(skala)) programm->seite.bild_zeigen();
}

// The page's layout (seitenlage.h) in its space (CSS pixels), at the
// browser's pixel ratio, zoom and pinch magnification, with the worked
// solution's panel open (1) or not, as JSON: {"formskala", "links", "oben",
// "bildskala", "rollen", "leiste", "tafel": {"ort", "links", "oben",
// "breite", "hoehe"}} with "ort" one of "keiner", "rechts", "unten",
// "darueber". A new pixel ratio draws the open panel's diagrams anew.
EMSCRIPTEN_KEEPALIVE const char* ow_formlage(double breite, double hoehe, double pixelverhaeltnis,
                                             double zoom, double lupe, int tafel_offen) {
  static std::string json;
  static constexpr const char* orte[] = {"keiner", "rechts", "unten", "darueber"};
  const Seitenlage s = seitenlage({breite, hoehe, pixelverhaeltnis, zoom, lupe}, tafel_offen != 0);
  const Formlage& l = s.form;
  const Tafellage& t = s.tafel;
  json = "{\"formskala\":" + json_zahl(l.formskala) + ",\"links\":" + json_zahl(l.links) +
         ",\"oben\":" + json_zahl(l.oben) + ",\"bildskala\":" + json_zahl(l.bildskala) +
         ",\"rollen\":" + (l.rollen ? "true" : "false") + ",\"leiste\":" + json_zahl(s.leiste);
  json.append(",\"tafel\":{\"ort\":\"")
      .append(orte[static_cast<int>(t.ort)])
      .append("\",\"links\":")
      .append(json_zahl(t.links))
      .append(",\"oben\":")
      .append(json_zahl(t.oben))
      .append(",\"breite\":")
      .append(json_zahl(t.breite))
      .append(",\"hoehe\":")
      .append(json_zahl(t.hoehe))
      .append("}}");
  if (programm && pixelverhaeltnis != programm->seite.pixelverhaeltnis()) {
    programm->seite.pixelverhaeltnis_setzen(pixelverhaeltnis);
    if (programm->seite.rechenweg()) programm->formular.rechenweg_oeffnen();
  }
  return json.c_str();
}

// The link the page was opened with (its address's fragment), for the
// activation to apply.
EMSCRIPTEN_KEEPALIVE void ow_verweis_vormerken(const char* fragment) {
  if (Formular* f = formular(); f != nullptr && fragment != nullptr) f->verweis_vormerken(fragment);
}

// The page's fragment changed in the open tab (typed, pasted, Back or
// Forward): applied as opening the page with it would be.
EMSCRIPTEN_KEEPALIVE void ow_verweis_oeffnen(const char* fragment) {
  if (Formular* f = formular(); f != nullptr && fragment != nullptr) f->verweis_oeffnen(fragment);
}

// The page has the focus for the first time: the form's start-up.
EMSCRIPTEN_KEEPALIVE void ow_aktivieren() {
  if (Formular* f = formular()) f->aktivieren();
}

EMSCRIPTEN_KEEPALIVE void ow_tab(int rueckwaerts) {
  if (Formular* f = formular())
    f->tab(rueckwaerts != 0 ? Richtung::rueckwaerts : Richtung::vorwaerts);
}

EMSCRIPTEN_KEEPALIVE void ow_ext_key(int nummer) {
  const std::optional<Feld> feld = feld_aus_nummer(nummer);
  if (Formular* f = formular(); f != nullptr && feld) f->ext_key(*feld);
}

// A mouse press on a control, before the browser moves the focus: 1 when the
// press may reach the control, 0 when the page must swallow it.
EMSCRIPTEN_KEEPALIVE int ow_mausdruck(int nummer) {
  const std::optional<Bedienelement> ziel = element_aus_nummer(nummer);
  Formular* f = formular();
  if (f == nullptr || !ziel) return 0;
  return f->mausdruck(*ziel) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void ow_click_focus(int nummer) {
  const std::optional<Feld> feld = feld_aus_nummer(nummer);
  if (Formular* f = formular(); f != nullptr && feld) f->click_focus(*feld);
}

EMSCRIPTEN_KEEPALIVE void ow_knopf(int nummer) {
  const std::optional<Bedienelement> e = element_aus_nummer(nummer);
  if (Formular* f = formular(); f != nullptr && e && std::holds_alternative<Knopf>(*e))
    f->knopf_gedrueckt(std::get<Knopf>(*e));
}

EMSCRIPTEN_KEEPALIVE void ow_item_gewaehlt(int index) {
  if (Formular* f = formular()) f->item_gewaehlt(index);
}

// The number of a Pfeil, as the control table's "pfeiltasten" gives it.
EMSCRIPTEN_KEEPALIVE void ow_pfeiltaste(int pfeil) {
  if (Formular* f = formular(); f != nullptr && pfeil >= 0 && pfeil <= 3)
    f->pfeiltaste(static_cast<Pfeil>(pfeil));
}

// A key that steps a value (the number of a Schrittaste, as the control
// table's "schritttasten" gives it; a notch of the wheel as Up or Down) in
// the field of number `nummer`: 1 when the field holds the focus, so that the
// key or notch is the field's and the page keeps its default action from it.
EMSCRIPTEN_KEEPALIVE int ow_wert_schritt(int nummer, int taste, int umschalt) {
  const std::optional<Feld> feld = feld_aus_nummer(nummer);
  Formular* f = formular();
  if (f == nullptr || !feld || taste < 0 || taste > 3) return 0;
  return f->wert_schritt(*feld, static_cast<Schrittaste>(taste), umschalt != 0) ? 1 : 0;
}

// The field lost the focus to the control of number `neu` (-1: to none of them).
EMSCRIPTEN_KEEPALIVE void ow_fokus_verloren(int nummer, int neu) {
  const std::optional<Feld> feld = feld_aus_nummer(nummer);
  if (Formular* f = formular(); f != nullptr && feld)
    f->fokus_verloren(*feld, element_aus_nummer(neu));
}

// A paste or drop would make the field's text `laenge` characters long: 1
// when the field may take it, 0 when the page must drop it; the form has then
// shown the "Fehler" box.
EMSCRIPTEN_KEEPALIVE int ow_einfuegen(int nummer, int laenge) {
  const std::optional<Feld> feld = feld_aus_nummer(nummer);
  if (laenge < 0 || passt_ins_feld(static_cast<std::size_t>(laenge))) return 1;
  if (Formular* f = formular(); f != nullptr && feld)
    f->einfuegung_abgelehnt(*feld, static_cast<std::size_t>(laenge));
  return 0;
}

EMSCRIPTEN_KEEPALIVE void ow_box_beantwortet() {
  if (Formular* f = formular()) f->box_beantwortet();
}

// The picture file (bilddatei: the picture as shown, at the resolution it is
// drawn at on the screen, with the parameters in the strip behind the panels)
// carrying the whole link: the page's address without its fragment
// (`adresse`) and the fragment of the setup. 1 when made.
EMSCRIPTEN_KEEPALIVE int ow_png(const char* adresse) {
  if (!programm) return 0;
  ausgabe =
      bilddatei(programm->leinwand.raster(), programm->zustand,
                verweis_adresse(adresse != nullptr ? adresse : "", programm->formular.verweis()));
  return 1;
}

// The values of the setup as the CSV table, computed by the form as one step:
// 1 when made, 0 when not, the form then having shown a fault in its box.
EMSCRIPTEN_KEEPALIVE int ow_csv() {
  Formular* f = formular();
  if (f == nullptr) return 0;
  const std::optional<std::string> csv = f->werte();
  if (!csv) return 0;
  ausgabe.assign(csv->begin(), csv->end());
  return 1;
}

// The context menu as JSON (mitnahme_json) for what the page reports: 1 or 0
// for a secure context, a clipboard for pictures and one for text.
EMSCRIPTEN_KEEPALIVE const char* ow_mitnahme(int sicher, int bild, int text) {
  static std::string json;
  json = mitnahme_json({.sicherer_kontext = sicher != 0,
                        .bild_zwischenablage = bild != 0,
                        .text_zwischenablage = text != 0});
  return json.c_str();
}

// Whether the context menu opens (mitnahmemenue_oeffnet): asked from the
// keyboard (1) or with the pointer (0), on the control of the number, or on
// none of them for -1.
EMSCRIPTEN_KEEPALIVE int ow_menue_oeffnet(int tastatur, int nummer) {
  return mitnahmemenue_oeffnet(tastatur != 0 ? Menueanlass::tastatur : Menueanlass::zeiger,
                               element_aus_nummer(nummer))
             ? 1
             : 0;
}

// The link to copy: the page's address without its fragment, and the link of
// the setup after it. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* ow_verweis_adresse(const char* basis) {
  static std::string adresse;
  if (!programm || basis == nullptr) return "";
  adresse = verweis_adresse(basis, programm->formular.verweis());
  return adresse.c_str();
}

// The picture for paper: the picture as it stands, in the light scheme
// whatever the screen shows, drawn at the print scale. Gives its RGBA pixels
// (ow_druckbild_breite x ow_druckbild_hoehe), valid until
// ow_druckbild_freigeben, or nothing before the start.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* ow_druckbild() {
  if (!programm) return nullptr;
  druckraster =
      std::make_unique<Rasterleinwand>(fenstergroesse.breite, fenstergroesse.hoehe, druckskala);
  wiedergeben(im_hellen_schema(programm->leinwand.befehle(), programm->zustand), *druckraster);
  return druckraster->puffer().bytes();
}

EMSCRIPTEN_KEEPALIVE int ow_druckbild_breite() {
  return druckraster ? druckraster->breite() : 0;
}

EMSCRIPTEN_KEEPALIVE int ow_druckbild_hoehe() {
  return druckraster ? druckraster->hoehe() : 0;
}

EMSCRIPTEN_KEEPALIVE void ow_druckbild_freigeben() {
  druckraster.reset();
}

// The parameters printed below the picture (druckwerte.h) as JSON:
// {"kopf": [3 texts], "harmonische": [[k, amplitude, phase], ...],
//  "schaltung": [[name, value, unit], ...]}.
EMSCRIPTEN_KEEPALIVE const char* ow_druckwerte() {
  static std::string json;
  if (!programm) return "";
  const Druckwerte d = druckwerte(programm->zustand);
  json = "{\"kopf\":" + json_zeile(d.spannungskopf) +
         ",\"harmonische\":" + json_zeilen(d.harmonische) +
         ",\"schaltung\":" + json_zeilen(d.schaltung) + "}";
  return json.c_str();
}

// The worked solution's view: each call one step of the form
// (Formular::rechenweg_*), which shows the result through the page's panel.
EMSCRIPTEN_KEEPALIVE void ow_rechenweg_oeffnen() {
  if (Formular* f = formular()) f->rechenweg_oeffnen();
}

// A command by the number the control table's "rechenweg.befehle" gives.
EMSCRIPTEN_KEEPALIVE void ow_rechenweg_befehl(int befehl) {
  if (Formular* f = formular();
      f != nullptr && befehl >= 0 && befehl <= static_cast<int>(Rechenwegbefehl::schliessen))
    f->rechenweg_befehl(static_cast<Rechenwegbefehl>(befehl));
}

// A key by the number of "rechenweg.tasten", with Ctrl down or not: 1 when
// the view took it, 0 when the page lets it do its default (scrolling).
EMSCRIPTEN_KEEPALIVE int ow_rechenweg_taste(int taste, int strg) {
  Formular* f = formular();
  if (f == nullptr || taste < 0 || taste > static_cast<int>(Rechenwegtaste::escape)) return 0;
  return f->rechenweg_taste(static_cast<Rechenwegtaste>(taste), strg != 0) ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE void ow_rechenweg_teil(int teil) {
  if (Formular* f = formular(); f != nullptr && teil >= 0 && teil < anzahl_teile)
    f->rechenweg_teil(teil);
}

// The level by its place in "rechenweg.stufen".
EMSCRIPTEN_KEEPALIVE void ow_rechenweg_stufe(int stufe) {
  if (Formular* f = formular(); f != nullptr && stufe >= 0 && stufe <= 2)
    f->rechenweg_stufe(static_cast<Stufe>(stufe));
}

EMSCRIPTEN_KEEPALIVE void ow_rechenweg_schrittweise(int schrittweise) {
  if (Formular* f = formular()) f->rechenweg_schrittweise(schrittweise != 0);
}

// "Als LaTeX kopieren": the part as shown as a LaTeX document at its level;
// "" while the view is closed. The text lives until the next call.
EMSCRIPTEN_KEEPALIVE const char* ow_rechenweg_latex() {
  static std::string text;
  text.clear();
  if (programm && programm->seite.rechenweg()) {
    const Rechenwegbild& bild = *programm->seite.rechenweg();
    text = latex_dokument(bild.gezeigt, bild.sicht.stufe);
  }
  return text.c_str();
}

// "Rechenweg drucken": the printout's part into the page's print section, its
// diagrams in the light scheme; 0 while the view is closed.
EMSCRIPTEN_KEEPALIVE int ow_rechenweg_druck() {
  return programm && programm->seite.rechenweg_druck_zeigen() ? 1 : 0;
}

// The bytes that ow_png or ow_csv left, valid until the next call of either.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* ow_ausgabe() {
  return ausgabe.data();
}

EMSCRIPTEN_KEEPALIVE int ow_ausgabe_laenge() {
  return static_cast<int>(ausgabe.size());
}

}  // extern "C"

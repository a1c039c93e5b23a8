// The browser edition's core: the one Schaltungszustand, the rasteriser's
// canvas and the form, driven by the page. The page builds its controls from
// ow_steuertabelle, then reports every user action through one of the
// exported functions below; the form answers through Seitenoberflaeche.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analyse/zustand.h"
#include "fenster/ansichten/bildmitschrift.h"
#include "fenster/formular/formular.h"
#include "fenster/mitnahme/png.h"
#include "fenster/mitnahme/werte_csv.h"
#include "fenster/raster/massstab.h"
#include "fenster/raster/rasterleinwand.h"
#include "web/elementnummer.h"
#include "web/seitenoberflaeche.h"
#include "web/tabelle_json.h"

namespace {

// The form draws onto the Bildmitschrift, which passes every call on to the
// rasteriser and keeps the picture as drawing calls, so that a new scale
// (another size of the page or another screen) draws it again natively.
struct Programm {
  Schaltungszustand zustand;
  std::unique_ptr<Rasterleinwand> raster;
  Bildmitschrift mitschrift;
  Seitenoberflaeche seite;
  Formular formular{zustand, mitschrift, seite};

  explicit Programm(double skala)
      : raster(
            std::make_unique<Rasterleinwand>(fenstergroesse.breite, fenstergroesse.hoehe, skala)),
        mitschrift(*raster) {
    seite.mitschrift_setzen(mitschrift);
    puffer_melden();
  }

  void puffer_melden() {
    seite.bildpuffer_setzen(raster->puffer().bytes(), raster->breite(), raster->hoehe());
  }

  // Draws the picture as it stands anew at the scale and shows it.
  void skala_setzen(double skala) {
    skala = std::clamp(skala, kleinste_skala, groesste_skala);
    if (skala == raster->massstab().skala()) return;
    raster = neu_zeichnen(mitschrift, fenstergroesse.breite, fenstergroesse.hoehe, skala);
    puffer_melden();
    seite.bild_zeigen();
  }
};

std::unique_ptr<Programm> programm;

// The last file made for the page to take away (ow_png, ow_csv), or the text
// of the fault that kept it from being made.
std::vector<std::uint8_t> ausgabe;

// Events before ow_starten or for a number that names no such control are
// ignored, as the form ignores events while a box is open.
Formular* formular() {
  return programm ? &programm->formular : nullptr;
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
// the canvas at `skala` device pixels per form pixel.
EMSCRIPTEN_KEEPALIVE void ow_starten(double skala) {
  if (!programm) programm = std::make_unique<Programm>(skala);
}

// The page's size or the screen changed: the picture at the new scale.
EMSCRIPTEN_KEEPALIVE void ow_skala_setzen(double skala) {
  if (programm) programm->skala_setzen(skala);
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

// The picture as shown, at the resolution it is drawn at on the screen, as a
// PNG carrying the link of the setup; 1 when made.
EMSCRIPTEN_KEEPALIVE int ow_png() {
  if (!programm) return 0;
  const Rasterleinwand& l = *programm->raster;
  const std::span<const std::uint8_t> pixel(
      l.puffer().bytes(),
      static_cast<std::size_t>(l.breite()) * static_cast<std::size_t>(l.hoehe()) * 4);
  ausgabe = bild_png(l.breite(), l.hoehe(), pixel, programm->formular.verweis());
  return 1;
}

// The values of the setup as the CSV table: 1 when made, 0 when the analysis
// faulted and ow_ausgabe holds the text of the fault box.
EMSCRIPTEN_KEEPALIVE int ow_csv() {
  if (!programm) return 0;
  try {
    const std::string csv = werte_csv(programm->zustand);
    ausgabe.assign(csv.begin(), csv.end());
    return 1;
  } catch (const std::exception& fehler) {
    const std::string text = std::string(fehler.what()) + ".";
    ausgabe.assign(text.begin(), text.end());
    return 0;
  }
}

// The bytes that ow_png or ow_csv left, valid until the next call of either.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* ow_ausgabe() {
  return ausgabe.data();
}

EMSCRIPTEN_KEEPALIVE int ow_ausgabe_laenge() {
  return static_cast<int>(ausgabe.size());
}

}  // extern "C"

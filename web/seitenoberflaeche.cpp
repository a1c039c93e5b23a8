/*
 * Carries the form's output to the page's JavaScript object and reads field contents and focus
 * back. Each method turns its arguments into numbers and C strings and hands them to one of the
 * js_ functions, which decode them and call Module.seite. The canvas, form and state are borrowed
 * pointers set from outside, and bild_zeigen sends no picture until the canvas is set. The last
 * worked solution is kept as a copy, so that the printout can be built later from rechenweg_,
 * without the caller's object.
 */
#include "web/seitenoberflaeche.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "fenster/ansichten/bildansage.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/formular/formular.h"
#include "fenster/formular/steuertabelle.h"
#include "fenster/formular/zugangsnamen.h"
#include "fenster/rechenweg/rechenweg_html.h"
#include "fenster/rechenweg/zeigerbild.h"
#include "web/elementnummer.h"

// The calls into the page. Strings cross as UTF-8 in the wasm heap; a string
// the page hands back is allocated there and freed by the caller.
// clang-format off
EM_JS(void, js_text_setzen, (const char* name, const char* text), {
  Module.seite.textSetzen(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, js_feldfarbe_setzen, (int nummer, int r, int g, int b), {
  Module.seite.feldfarbeSetzen(nummer, r, g, b);
});
// allocateUTF8 takes its memory with malloc, so the result has to go back through free and not
// through delete.
EM_JS(char*, js_feldinhalt, (int nummer), {
  return allocateUTF8(Module.seite.feldinhalt(nummer));
});
EM_JS(int, js_fokus, (), {
  return Module.seite.fokus();
});
// Truth values cross as 0 or 1, since wasm passes numbers; the comparison with 0 gives the page a
// real boolean.
EM_JS(void, js_fokus_geben, (int nummer, int tastatur), {
  Module.seite.fokusGeben(nummer, tastatur !== 0);
});
EM_JS(void, js_text_markieren, (int nummer), {
  Module.seite.textMarkieren(nummer);
});
EM_JS(void, js_item_waehlen, (int index), {
  Module.seite.itemWaehlen(index);
});
EM_JS(void, js_titel_setzen, (const char* titel), {
  Module.seite.titelSetzen(UTF8ToString(titel));
});
// The array is a view into the wasm heap and not a copy: its pixels hold only while the canvas
// buffer lives and stays unchanged. Its length is four bytes per pixel, so 400 by 320 pixels make
// 512000 bytes.
EM_JS(void, js_bild_zeigen, (const unsigned char* daten, int breite, int hoehe), {
  Module.seite.bildZeigen(new Uint8ClampedArray(HEAPU8.buffer, daten, breite * hoehe * 4), breite, hoehe);
});
EM_JS(void, js_bildtext_setzen, (const char* text), {
  Module.seite.bildtextSetzen(UTF8ToString(text));
});
EM_JS(void, js_bildansage, (const char* text), {
  Module.seite.bildAnsagen(UTF8ToString(text));
});
EM_JS(void, js_gedrueckt_setzen, (int nummer, int gedrueckt), {
  Module.seite.gedruecktSetzen(nummer, gedrueckt !== 0);
});
EM_JS(void, js_zugangsname_setzen, (int nummer, const char* name), {
  Module.seite.zugangsnameSetzen(nummer, UTF8ToString(name));
});
EM_JS(void, js_box_zeigen, (int fehler, const char* titel, const char* text), {
  Module.seite.boxZeigen(fehler !== 0, UTF8ToString(titel), UTF8ToString(text));
});
EM_JS(void, js_schliessen, (), {
  Module.seite.schliessen();
});
EM_JS(void, js_verweis_zeigen, (const char* fragment), {
  Module.seite.verweisZeigen(UTF8ToString(fragment));
});
EM_JS(void, js_rechenweg_zeigen, (const char* html, int teil, int stufe, int schrittweise, const char* anzeige), {
  Module.seite.rechenwegZeigen(UTF8ToString(html), teil, stufe, schrittweise !== 0, UTF8ToString(anzeige));
});
EM_JS(void, js_rechenweg_schliessen, (), {
  Module.seite.rechenwegSchliessen();
});
EM_JS(void, js_rechenweg_druck, (const char* html), {
  Module.seite.rechenwegDruck(UTF8ToString(html));
});
// breite and hoehe count the buffer's pixels and fix the length of the view; form_breite and
// form_hoehe are the size the diagram was laid out in, so a denser buffer can still be shown at
// that size.
EM_JS(void, js_zeigerbild_zeigen, (int druck, const char* k, const unsigned char* daten, int breite, int hoehe, int form_breite, int form_hoehe), {
  Module.seite.zeigerbildZeigen(druck !== 0, UTF8ToString(k),
                                new Uint8ClampedArray(HEAPU8.buffer, daten, breite * hoehe * 4), breite, hoehe,
                                form_breite, form_hoehe);
});
// clang-format on

namespace {

// A string_view need not end in a zero byte, but UTF8ToString reads up to one. The temporary
// string lives until the end of the calling statement, so its c_str() stays valid throughout the
// js_ call.
std::string kette(std::string_view text) {
  return std::string(text);
}

// The phasor diagram's size in CSS pixels; the page lets it shrink with a
// narrow panel.
constexpr int zeigerbild_breite = 400;
constexpr int zeigerbild_hoehe = 320;
// The printout draws it at twice the screen's resolution at least.
constexpr double druckbild_skala = 2;

// Every complete harmonic section's diagram, drawn in z's scheme onto a
// canvas of the page's size and handed to the page's canvas of that section.
void zeigerbilder_zeigen(const Rechenwegbild& bild, Schaltungszustand z, double skala, bool druck) {
  for (const Abschnitt& a : bild.gezeigt.abschnitte) {
    // A section without phasor data gets no call, so the page hears nothing about its canvas.
    if (!a.zeiger) continue;
    Bildleinwand l(zeigerbild_breite, zeigerbild_hoehe, skala);
    // The palette comes before any drawing, then the ground, then the diagram on top of it.
    palette_setzen(z, l);
    grund_legen(l, fensterfarbe(z), z.farbe_text);
    zeigerbild_zeichnen(l, *a.zeiger, z, {0, 0, zeigerbild_breite, zeigerbild_hoehe});
    // p refers into l, which ends with this pass of the loop, so the page has to take the pixels
    // over during the call below.
    const Pixelpuffer& p = l.puffer();
    js_zeigerbild_zeigen(druck ? 1 : 0, std::to_string(a.k).c_str(), p.bytes(), p.breite(),
                         p.hoehe(), zeigerbild_breite, zeigerbild_hoehe);
  }
}

}  // namespace

// Texts address a control by its name, while colour, content, focus and marking go by
// element_nummer.
void Seitenoberflaeche::feld_text(Feld feld, const std::string& text) {
  js_text_setzen(kette(feld_name(feld)).c_str(), text.c_str());
}

void Seitenoberflaeche::feld_farbe(Feld feld, Farbe farbe) {
  js_feldfarbe_setzen(element_nummer(feld), farbe.r, farbe.g, farbe.b);
}

void Seitenoberflaeche::label_text(Wertlabel label, const std::string& text) {
  js_text_setzen(kette(wertlabel_name(label)).c_str(), text.c_str());
}

std::string Seitenoberflaeche::feldinhalt(Feld feld) const {
  // The deleter frees the page's copy on return, after its characters have been copied into the
  // result. A null pointer gives an empty string.
  const std::unique_ptr<char, decltype(&std::free)> text(js_feldinhalt(element_nummer(feld)),
                                                         &std::free);
  return text ? std::string(text.get()) : std::string();
}

std::optional<Bedienelement> Seitenoberflaeche::fokus() const {
  // The page answers with the same numbers that element_nummer hands out, turned back into a
  // control here.
  return element_aus_nummer(js_fokus());
}

void Seitenoberflaeche::fokus_geben(const Bedienelement& ziel, Fokusart art) {
  js_fokus_geben(element_nummer(ziel), art == Fokusart::tastatur ? 1 : 0);
}

void Seitenoberflaeche::text_markieren(Feld feld) {
  js_text_markieren(element_nummer(feld));
}

void Seitenoberflaeche::item_waehlen(int index) {
  js_item_waehlen(index);
}

// The output button's caption names the output; its accessible name follows
// the caption as the core names it.
void Seitenoberflaeche::aufschrift_setzen(Aufschrift aufschrift, const std::string& text) {
  js_text_setzen(kette(aufschrift_name(aufschrift)).c_str(), text.c_str());
  // Other captions leave the accessible name as it is.
  if (aufschrift == Aufschrift::B_ua)
    js_zugangsname_setzen(element_nummer(Knopf::B_ua), zugangsname(text).c_str());
}

void Seitenoberflaeche::titel_setzen(const std::string& titel) {
  js_titel_setzen(titel.c_str());
}

// A page has no outer window to size or place: the form fills its area of
// fenstergroesse wherever the browser shows it.
void Seitenoberflaeche::aussengroesse_setzen(Groesse groesse) {
  // Only remembered, so that aussengroesse returns what was last set; before the first call that
  // is fenstergroesse.
  aussengroesse_ = groesse;
}

Groesse Seitenoberflaeche::aussengroesse() const {
  return aussengroesse_;
}

std::optional<Groesse> Seitenoberflaeche::bildschirmgroesse() const {
  return std::nullopt;
}

void Seitenoberflaeche::lage_setzen(Fensterlage) {}

void Seitenoberflaeche::bild_zeigen() {
  // Without a canvas there is neither a picture nor a record to read.
  if (leinwand_ == nullptr) return;
  const Pixelpuffer& p = leinwand_->puffer();
  js_bild_zeigen(p.bytes(), p.breite(), p.hoehe());
  // The pixels are sent first, then the section of the record is closed; the picture's text and
  // the announcement are read after that.
  leinwand_->abschnitt_beenden();
  js_bildtext_setzen(leinwand_->bildtext().c_str());
  // The picture and its text need only the canvas; the announcement and the button states also
  // need the form and its state.
  if (formular_ == nullptr || zustand_ == nullptr) return;
  js_bildansage(bildansage(leinwand_->befehle(), zustand_->ua_name).c_str());
  // An empty optional means that the button shows no pressed state and is skipped, whereas false
  // is sent as 0 and releases the button on the page.
  for (Knopf knopf : {Knopf::Button1, Knopf::B_ua, Knopf::Binvertier, Knopf::Bende})
    if (const std::optional<bool> gedrueckt = formular_->gedrueckt(knopf))
      js_gedrueckt_setzen(element_nummer(knopf), *gedrueckt ? 1 : 0);
}

void Seitenoberflaeche::box_zeigen(const Meldefenster& meldung) {
  // The page cannot wait: it reports the answer later with ow_box_beantwortet.
  js_box_zeigen(meldung.art == Meldeart::gleitkommafehler ? 1 : 0, meldung.titel.c_str(),
                anzeigetext(meldung).c_str());
}

void Seitenoberflaeche::schliessen() {
  js_schliessen();
}

void Seitenoberflaeche::verweis_geaendert(const std::string& fragment) {
  js_verweis_zeigen(fragment.c_str());
}

void Seitenoberflaeche::rechenweg_zeigen(const Rechenwegbild* bild) {
  // Dropping the copy along with the panel makes rechenweg_druck_zeigen return false from here on.
  if (bild == nullptr) {
    rechenweg_.reset();
    js_rechenweg_schliessen();
    return;
  }
  rechenweg_ = *bild;
  js_rechenweg_zeigen(rechenweg_html(*bild).c_str(), bild->sicht.teil,
                      static_cast<int>(bild->sicht.stufe), bild->sicht.schrittweise ? 1 : 0,
                      bild->schrittanzeige.c_str());
  // The diagrams follow the HTML because each one goes to the canvas of its section, found by k.
  zeigerbilder_zeigen(*bild, bild->zustand, pixelverhaeltnis_, false);
}

bool Seitenoberflaeche::rechenweg_druck_zeigen() {
  if (!rechenweg_) return false;
  // Built from the stored solution, so the printout matches what was last shown, even if the form
  // has changed since.
  const Rechenwegbild druck = rechenweg_druckteil(*rechenweg_);
  js_rechenweg_druck(rechenweg_html(druck).c_str());
  // A copy, so that the switch to the light scheme touches neither druck nor the stored solution.
  Schaltungszustand hell = druck.zustand;
  hell.invertiert = true;  // the light scheme
  // A page ratio of 1 or 1.5 is raised to 2, while a ratio of 3 stays 3.
  zeigerbilder_zeigen(druck, hell, std::max(druckbild_skala, pixelverhaeltnis_), true);
  return true;
}

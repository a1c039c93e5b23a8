#pragma once

// A front-end without any toolkit for the form's tests: it keeps what the
// form writes (texts, colours, captions, focus, selection, the selected item,
// title, size and position), records every call in order, and answers boxes
// either at once, inside box_zeigen as a modal box does, or later, when the
// test says so, as a page that cannot wait. It also plays the user and the
// toolkit: typing, keys, and a mouse click on a control, which reaches the
// control and gives it the focus only when the form lets the press through.

#include <array>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "fenster/ansichten/leinwand.h"
#include "fenster/formular/formular.h"
#include "fenster/formular/oberflaeche.h"

// A canvas that draws nothing, for the many redraws of the randomized test.
class StummeLeinwand : public Leinwand {
 public:
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
  void Rectangle(int, int, int, int) override {}
  void Ellipse(int, int, int, int) override {}
  void TextOut(int, int, const std::string&) override {}
  void Refresh(Farbe) override {}
};

enum class Antwort { sofort, spaeter };

inline void PrintTo(Antwort antwort, std::ostream* aus) {
  *aus << (antwort == Antwort::sofort ? "sofort" : "spaeter");
}

class Attrappe : public Oberflaeche {
 public:
  explicit Attrappe(Antwort antwort = Antwort::sofort) : antwort_(antwort) {
    for (Feld f : alle_felder) texte[static_cast<std::size_t>(f)] = std::string(feld_name(f));
  }

  // The form this front-end reports to; set once both exist.
  Formular* formular = nullptr;

  // --- what the form wrote ------------------------------------------------
  std::array<std::string, 16> texte{};
  std::array<Farbe, 16> farben{};
  std::array<std::string, 5> wertlabel{};
  std::map<Aufschrift, std::string> aufschriften;
  std::optional<Bedienelement> fokusziel;
  std::optional<Feld> markiert;  // the field whose whole text is selected
  int item = 2;                  // the item shown as selected, as created
  std::string titel = "Form1";
  Groesse groesse{1024, 715};
  std::optional<Groesse> bildschirm = Groesse{1920, 1080};
  std::optional<Fensterlage> lage;
  bool geschlossen = false;
  std::vector<Meldefenster> boxen;
  int bilder = 0;
  std::vector<std::string> protokoll;

  std::string& text(Feld f) { return texte[static_cast<std::size_t>(f)]; }

  // --- Oberflaeche --------------------------------------------------------
  void feld_text(Feld feld, const std::string& t) override {
    protokoll.push_back("text " + std::string(feld_name(feld)) + " " + t);
    text(feld) = t;
    // Writing a text drops its selection, as in every toolkit.
    if (markiert == feld) markiert.reset();
  }
  void feld_farbe(Feld feld, Farbe farbe) override {
    farben[static_cast<std::size_t>(feld)] = farbe;
  }
  void label_text(Wertlabel label, const std::string& t) override {
    wertlabel[static_cast<std::size_t>(label)] = t;
  }
  Farbe inaktiv_farbe() const override { return Farbe{240, 240, 240}; }
  std::string feldinhalt(Feld feld) const override { return texte[static_cast<std::size_t>(feld)]; }
  std::optional<Bedienelement> fokus() const override { return fokusziel; }
  void fokus_geben(const Bedienelement& ziel, Fokusart art) override {
    protokoll.push_back("fokus " + elementname(ziel) +
                        (art == Fokusart::tastatur ? " tastatur" : " maus"));
    fokusziel = ziel;
    // No selection of its own: the form selects explicitly, as a page must.
    markiert.reset();
  }
  void text_markieren(Feld feld) override {
    protokoll.push_back("markieren " + std::string(feld_name(feld)));
    if (fokusziel == Bedienelement{feld}) markiert = feld;
  }
  void item_waehlen(int index) override {
    protokoll.push_back("item " + std::to_string(index));
    item = index;
  }
  void aufschrift_setzen(Aufschrift a, const std::string& t) override {
    protokoll.push_back("aufschrift " + t);
    aufschriften[a] = t;
  }
  void titel_setzen(const std::string& t) override { titel = t; }
  void aussengroesse_setzen(Groesse g) override { groesse = g; }
  Groesse aussengroesse() const override { return groesse; }
  std::optional<Groesse> bildschirmgroesse() const override { return bildschirm; }
  void lage_setzen(Fensterlage l) override { lage = l; }
  void bild_zeigen() override {
    protokoll.push_back("bild");
    ++bilder;
  }
  void box_zeigen(const Meldefenster& box) override {
    protokoll.push_back("box " + box.titel + ": " + box.text);
    boxen.push_back(box);
    offene_box_ = true;
    if (antwort_ == Antwort::sofort) beantworten();
  }
  void schliessen() override {
    protokoll.push_back("schliessen");
    geschlossen = true;
  }

  // --- the user and the toolkit -------------------------------------------
  bool box_offen() const { return offene_box_; }
  void beantworten() {
    offene_box_ = false;
    formular->box_beantwortet();
  }

  // Replaces the focused field's text, as typing over it does.
  void tippen(const std::string& t) {
    if (!fokusziel || !std::holds_alternative<Feld>(*fokusziel)) return;
    text(std::get<Feld>(*fokusziel)) = t;
    markiert.reset();
  }
  void tab() { formular->tab(Richtung::vorwaerts); }
  void shift_tab() { formular->tab(Richtung::rueckwaerts); }
  // Enter: in a field the form moves on; on a button it presses the button.
  void enter() {
    if (!fokusziel) return;
    if (const auto* f = std::get_if<Feld>(&*fokusziel)) formular->ext_key(*f);
    if (const auto* k = std::get_if<Knopf>(&*fokusziel)) formular->knopf_gedrueckt(*k);
  }

  // Press and release on a control. The press reaches the control only when
  // the form lets it through; the toolkit then gives the control the focus
  // (without selecting anything), and the release is the control's click.
  void klicken(const Bedienelement& ziel) {
    if (!formular->mausdruck(ziel)) return;
    if (fokusziel != ziel) {
      fokusziel = ziel;
      markiert.reset();
    }
    if (const auto* f = std::get_if<Feld>(&ziel)) formular->click_focus(*f);
    if (const auto* k = std::get_if<Knopf>(&ziel)) formular->knopf_gedrueckt(*k);
    if (const auto* i = std::get_if<Ausgangsitem>(&ziel); i != nullptr && i->index != item) {
      item = i->index;
      formular->item_gewaehlt(i->index);
    }
  }

 private:
  Antwort antwort_;
  bool offene_box_ = false;
};

// The desktop's side of the browser test: runs a script of user actions
// (clicks, typing, keys) on the form with the native core and rasteriser
// through the fake front-end of the form tests, and writes, for every picture
// the script asks for, one JSON line: the picture's hash, what the controls
// show and the picture's texts as screen readers get them. The browser test runs the same script in
// the page and compares line by line.
//
//   seitenreferenz SKRIPT [ROHORDNER]
//   seitenreferenz --zugang
//
// Script lines: "klick NAME", "tippe TEXT" (replaces the focused field's
// text, as typing over a selected text does), "einfuegen N" (pastes N zeros
// into the focused field, over its text when that is selected), "taste Tab|
// ShiftTab|Enter|Leer|Hoch|Runter|Links|Rechts|ShiftHoch|ShiftRunter|BildHoch|
// BildRunter", "rad NAME N" (the wheel turned N notches over the control,
// away from the user for N > 0), "skala S" (draws the picture
// anew at S device pixels per form pixel, as the page does on another size or
// screen), "bild NAME", and as the first line "verweis FRAGMENT": the program
// started with that link, as the page opened at an address with it. Boxes are
// answered at once;
// each picture line lists the boxes shown since the one before. With
// ROHORDNER every picture is also written there as NAME.rgba (raw bytes) and
// as the picture file NAME.png (bilddatei, carrying the fragment).
// With --zugang it writes, for every control that can take the focus and for
// the output choice, one JSON line with the name and description a screen
// reader announces on the desktop.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analyse/zustand.h"
#include "attrappe.h"
#include "fenster/bilddatei/bilddatei.h"
#include "fenster/formular/fensterdaten.h"
#include "fenster/formular/formular.h"
#include "fenster/formular/zugangsnamen.h"
#include "fenster/raster/bildleinwand.h"
#include "seitenhash.h"
#include "web/tabelle_json.h"

namespace {

template <typename Liste>
std::string json_liste(const Liste& texte) {
  std::string aus = "[";
  for (const auto& t : texte) {
    if (aus.size() > 1) aus += ',';
    aus += json_zitat(t);
  }
  return aus + "]";
}

std::optional<Bedienelement> element_namens(const std::string& name) {
  for (Feld f : alle_felder)
    if (elementname(f) == name) return f;
  for (Knopf k : alle_knoepfe)
    if (elementname(k) == name) return k;
  for (int i = 0; i < anzahl_ausgangsitems; ++i)
    if (elementname(Ausgangsitem{i}) == name) return Ausgangsitem{i};
  return std::nullopt;
}

void zugang_zeile(const std::string& element, const Zugangstext& z) {
  std::cout << "{\"element\":" << json_zitat(element) << ",\"name\":" << json_zitat(z.name)
            << ",\"beschreibung\":" << json_zitat(z.beschreibung) << "}\n";
}

// The names as they stand after the start-up: the output button's follows
// the caption the first picture gave it (`ausgangsknopf`).
void zugangstexte_schreiben(const std::string& ausgangsknopf) {
  std::vector<Bedienelement> elemente(alle_felder.begin(), alle_felder.end());
  for (Knopf k : alle_knoepfe) elemente.push_back(k);
  for (int i = 0; i < anzahl_ausgangsitems; ++i) elemente.push_back(Ausgangsitem{i});
  for (const Bedienelement& e : elemente) {
    Zugangstext z = zugangstext(e);
    if (e == Bedienelement{Knopf::B_ua}) z.name = zugangsname(ausgangsknopf);
    zugang_zeile(elementname(e), z);
  }
  zugang_zeile("RG_Ua_Wahl", zugangstext_ausgangswahl());
}

// The fake front-end, ending a section of the picture's record after every
// shown picture, as the page does.
class Referenzoberflaeche : public Attrappe {
 public:
  Referenzoberflaeche(Antwort antwort, Bildleinwand& leinwand)
      : Attrappe(antwort), leinwand_(leinwand) {}
  void bild_zeigen() override {
    Attrappe::bild_zeigen();
    leinwand_.abschnitt_beenden();
  }

 private:
  Bildleinwand& leinwand_;
};

class Lauf {
 public:
  explicit Lauf(std::string rohordner) : rohordner_(std::move(rohordner)) {
    ui_.formular = &formular_;
  }

  // The output button's caption after the start-up.
  std::string ausgangsknopf() {
    if (!formular_.aktiviert()) formular_.aktivieren();
    return ui_.aufschriften[Aufschrift::B_ua];
  }

  // Returns false for a line it does not understand.
  bool ausfuehren(const std::string& zeile) {
    const std::size_t blank = zeile.find(' ');
    const std::string befehl = zeile.substr(0, blank);
    const std::string rest = blank == std::string::npos ? "" : zeile.substr(blank + 1);
    if (befehl == "verweis") {
      // Only before the start-up, which the first other line brings.
      if (formular_.aktiviert()) return false;
      formular_.verweis_vormerken(rest);
      return true;
    }
    if (!formular_.aktiviert()) formular_.aktivieren();
    if (befehl == "klick") {
      const std::optional<Bedienelement> ziel = element_namens(rest);
      if (!ziel) return false;
      ui_.klicken(*ziel);
    } else if (befehl == "tippe") {
      ui_.tippen(rest);
    } else if (befehl == "einfuegen") {
      return einfuegen(rest);
    } else if (befehl == "taste") {
      return taste(rest);
    } else if (befehl == "rad") {
      return rad(rest);
    } else if (befehl == "skala") {
      return skala(rest);
    } else if (befehl == "bild") {
      bild(rest);
    } else {
      return zeile.empty();
    }
    return true;
  }

 private:
  // A paste as the page weighs it: the length the text would have, refused
  // by the form when the field cannot hold it.
  bool einfuegen(const std::string& anzahl) {
    if (anzahl.empty() || anzahl.find_first_not_of("0123456789") != std::string::npos) return false;
    const std::string einfuegung(std::stoul(anzahl), '0');
    const auto* feld = ui_.fokusziel ? std::get_if<Feld>(&*ui_.fokusziel) : nullptr;
    if (feld == nullptr) return true;
    const bool ersetzt = ui_.markiert == *feld;
    const std::string neu = (ersetzt ? std::string() : ui_.text(*feld)) + einfuegung;
    if (passt_ins_feld(neu.size()))
      ui_.tippen(neu);
    else
      formular_.einfuegung_abgelehnt(*feld, neu.size());
    return true;
  }

  bool taste(const std::string& name) {
    const std::optional<Bedienelement> fokus = ui_.fokusziel;
    if (name == "Tab") {
      ui_.tab();
    } else if (name == "ShiftTab") {
      ui_.shift_tab();
    } else if (name == "Enter") {
      ui_.enter();
    } else if (name == "Leer") {
      // Space presses a focused button, and chooses a focused item.
      if (const auto* k = fokus ? std::get_if<Knopf>(&*fokus) : nullptr)
        formular_.knopf_gedrueckt(*k);
      if (const auto* i = fokus ? std::get_if<Ausgangsitem>(&*fokus) : nullptr;
          i != nullptr && i->index != ui_.item) {
        ui_.item = i->index;
        formular_.item_gewaehlt(i->index);
      }
    } else if (const auto* f = fokus ? std::get_if<Feld>(&*fokus) : nullptr;
               f != nullptr && schritttaste(name)) {
      // In a field Up, Down, Page Up and Page Down step its value.
      formular_.wert_schritt(*f, schritttaste(name)->first, schritttaste(name)->second);
    } else if (name == "Hoch" || name == "Runter" || name == "Links" || name == "Rechts") {
      const Pfeil pfeil = name == "Hoch"     ? Pfeil::hoch
                          : name == "Runter" ? Pfeil::runter
                          : name == "Links"  ? Pfeil::links
                                             : Pfeil::rechts;
      formular_.pfeiltaste(pfeil);
    } else {
      return false;
    }
    return true;
  }

  // The keys that step a field: the key and whether Shift is held.
  static std::optional<std::pair<Schrittaste, bool>> schritttaste(const std::string& name) {
    if (name == "Hoch") return std::pair{Schrittaste::hoch, false};
    if (name == "Runter") return std::pair{Schrittaste::runter, false};
    if (name == "ShiftHoch") return std::pair{Schrittaste::hoch, true};
    if (name == "ShiftRunter") return std::pair{Schrittaste::runter, true};
    if (name == "BildHoch") return std::pair{Schrittaste::bild_hoch, false};
    if (name == "BildRunter") return std::pair{Schrittaste::bild_runter, false};
    return std::nullopt;
  }

  // The wheel turned over a control by whole notches, away from the user for
  // a positive number: each notch a step of the field, when it holds the
  // focus; anywhere else nothing happens to the form.
  bool rad(const std::string& rest) {
    const std::size_t blank = rest.find(' ');
    if (blank == std::string::npos) return false;
    const std::optional<Bedienelement> ziel = element_namens(rest.substr(0, blank));
    const int kerben = std::stoi(rest.substr(blank + 1));
    const auto* f = ziel ? std::get_if<Feld>(&*ziel) : nullptr;
    if (f == nullptr) return false;
    const Schrittaste taste = kerben > 0 ? Schrittaste::hoch : Schrittaste::runter;
    for (int i = 0; i < std::abs(kerben); ++i) formular_.wert_schritt(*f, taste, false);
    return true;
  }

  bool skala(const std::string& wert) {
    char* ende = nullptr;
    const double s = std::strtod(wert.c_str(), &ende);
    if (wert.empty() || *ende != '\0' || !(s >= kleinste_skala && s <= groesste_skala))
      return false;
    leinwand_.skala_setzen(s);
    return true;
  }

  void bild(const std::string& name) {
    const Pixelpuffer& p = leinwand_.puffer();
    std::vector<std::string> boxen;
    for (std::size_t i = gemeldete_boxen_; i < ui_.boxen.size(); ++i)
      boxen.push_back(ui_.boxen[i].titel + ": " + ui_.boxen[i].text);
    gemeldete_boxen_ = ui_.boxen.size();
    std::cout << "{\"name\":" << json_zitat(name)
              << ",\"hash\":" << json_zitat(seitenhash(p.bytes(), p.byteanzahl()))
              << ",\"felder\":" << json_liste(ui_.texte)
              << ",\"werte\":" << json_liste(ui_.wertlabel)
              << ",\"knopf\":" << json_zitat(ui_.aufschriften[Aufschrift::B_ua])
              << ",\"item\":" << ui_.item
              << ",\"fokus\":" << json_zitat(ui_.fokusziel ? elementname(*ui_.fokusziel) : "")
              << ",\"titel\":" << json_zitat(ui_.titel)
              << ",\"geschlossen\":" << (ui_.geschlossen ? "true" : "false")
              << ",\"verweis\":" << json_zitat(formular_.verweis())
              << ",\"boxen\":" << json_liste(boxen)
              << ",\"bildtext\":" << json_zitat(leinwand_.bildtext()) << "}\n";
    if (rohordner_.empty()) return;
    std::ofstream roh(rohordner_ + "/" + name + ".rgba", std::ios::binary);
    roh.write(reinterpret_cast<const char*>(p.bytes()),
              static_cast<std::streamsize>(p.byteanzahl()));
    const std::vector<std::uint8_t> png =
        bilddatei(leinwand_.raster(), zustand_, formular_.verweis());
    std::ofstream(rohordner_ + "/" + name + ".png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  std::string rohordner_;
  Schaltungszustand zustand_;
  Bildleinwand leinwand_{fenstergroesse.breite, fenstergroesse.hoehe};
  Referenzoberflaeche ui_{Antwort::sofort, leinwand_};
  Formular formular_{zustand_, leinwand_, ui_};
  std::size_t gemeldete_boxen_ = 0;
};

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 2 && std::string(argv[1]) == "--zugang") {
    zugangstexte_schreiben(Lauf("").ausgangsknopf());
    return 0;
  }
  if (argc < 2 || argc > 3) {
    std::cerr << "Aufruf: seitenreferenz SKRIPT [ROHORDNER] | seitenreferenz --zugang\n";
    return 2;
  }
  std::ifstream skript(argv[1]);
  if (!skript) {
    std::cerr << "Skript nicht lesbar: " << argv[1] << "\n";
    return 2;
  }
  Lauf lauf(argc == 3 ? argv[2] : "");
  std::string zeile;
  int nummer = 0;
  while (std::getline(skript, zeile)) {
    if (zeile.empty()) continue;
    ++nummer;
    if (!lauf.ausfuehren(zeile)) {
      std::cerr << "Zeile " << nummer << " unverständlich: " << zeile << "\n";
      return 2;
    }
  }
  return 0;
}

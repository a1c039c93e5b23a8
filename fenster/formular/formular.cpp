#include "fenster/formular/formular.h"

#include <algorithm>
#include <array>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "analyse/uefkt.h"
#include "eingabe/felder.h"
#include "eingabe/uebernahme.h"
#include "fenster/ansichten/ausgangsansicht.h"
#include "fenster/ansichten/eingabeansicht.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/ansichten/frequenzgang.h"
#include "fenster/formular/aufschriften.h"
#include "fenster/mitnahme/werte_csv.h"

Formular::Formular(Schaltungszustand& zustand, Leinwand& leinwand, Oberflaeche& oberflaeche)
    : zustand_(zustand),
      leinwand_(leinwand),
      ui_(oberflaeche),
      ablauf_([this](const Meldefenster& meldung) { ui_.box_zeigen(meldung); }) {
  // Until the activation sets the scheme the window shows its face colour.
  leinwand_.Refresh(fensterfarbe_);
}

// ---------------------------------------------------------------------------
// Handlers and fault reporting

bool Formular::ereignis(std::function<void()> handler) {
  return ablauf_.starten(arbeitsgang(std::move(handler)));
}

// One step of a handler. Whatever it drew is shown when it ends. A fault
// ends it: the picture shows what was drawn up to the fault, and the fault
// box follows with the fault's text and a point, then what the handler set
// to follow a fault. Gleitkommafehler brings its German text; any other
// exception is reported the same way rather than leaving the front-end's
// event loop.
Ablauf::Arbeitsgang Formular::arbeitsgang(std::function<void()> handler) {
  return [this, handler = std::move(handler)] {
    nach_fehler_ = nullptr;
    std::optional<std::string> fehlertext;
    try {
      handler();
    } catch (const std::exception& fehler) {
      fehlertext = fehler.what();
    } catch (...) {
      fehlertext = "Unbekannter Fehler";
    }
    const bool bild_neu = bild_geaendert_;
    if (bild_geaendert_) ui_.bild_zeigen();
    bild_geaendert_ = false;
    verweis_melden();
    rechenweg_melden(bild_neu);
    if (!fehlertext) return;
    Ablauf::Arbeitsgang danach = nach_fehler_ ? arbeitsgang(std::move(nach_fehler_)) : nullptr;
    ablauf_.box({Meldeart::gleitkommafehler, programmtitel(), *fehlertext + "."},
                std::move(danach));
  };
}

void Formular::aktivieren() {
  if (aktiviert_) return;
  ereignis([this] {
    // Once per program run: boxes and other applications give the window
    // the focus again later, but never run the start-up again.
    aktiviert_ = true;
    // The pairs of a link refused so far are named after a fault box too.
    auto abgelehnt = std::make_shared<std::vector<AbgelehntesPaar>>();
    nach_fehler_ = [this, abgelehnt] {
      ins_feld(Feld::EA0);
      abgelehnt_melden(*abgelehnt);
    };
    FormActivate();
    if (vorgemerkter_verweis_)
      verweis_anwenden(*std::exchange(vorgemerkter_verweis_, std::nullopt), *abgelehnt);
    ins_feld(Feld::EA0);
    abgelehnt_melden(*abgelehnt);
  });
}

void Formular::FormActivate() {
  ui_.titel_setzen(programmtitel());
  farbschema_setzen();
  // Every number text has "." as its decimal separator whatever the locale,
  // since the number texts take only digits from the C library; nothing
  // needs setting here.
  ui_.aussengroesse_setzen(fenstergroesse);
  lage_setzen();
  for (const auto& [aufschrift, text] : aktivierungsaufschriften())
    ui_.aufschrift_setzen(aufschrift, text);
  // Already selected at creation; selecting it raises no event.
  gewaehlt_ = startitem;
  ui_.item_waehlen(gewaehlt_);
  startwerte_setzen(zustand_);
  alles_zeichnen();
}

// ---------------------------------------------------------------------------
// The link

void Formular::verweis_vormerken(std::string fragment) {
  if (!aktiviert_) vorgemerkter_verweis_ = std::move(fragment);
}

namespace {

std::string_view ohne_raute(std::string_view fragment) {
  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  return fragment;
}

}  // namespace

void Formular::verweis_oeffnen(std::string fragment) {
  if (!aktiviert_) {
    verweis_vormerken(std::move(fragment));
    return;
  }
  if (ohne_raute(fragment) == ohne_raute(gemeldeter_verweis_.value_or(""))) return;
  auto abgelehnt = std::make_shared<std::vector<AbgelehntesPaar>>();
  const bool gestartet = ereignis([this, fragment, abgelehnt] {
    nach_fehler_ = [this, abgelehnt] {
      ins_feld(Feld::EA0);
      abgelehnt_melden(*abgelehnt);
    };
    // Told again at the end of the step even when it is the one told last,
    // so that the front-end's address shows the link as written, not as typed.
    gemeldeter_verweis_.reset();
    startwerte_zeigen();
    verweis_anwenden(fragment, *abgelehnt);
    ins_feld(Feld::EA0);
    abgelehnt_melden(*abgelehnt);
  });
  if (!gestartet) wartender_verweis_ = std::move(fragment);
}

// The start values as the activation leaves them before a link: the sixteen
// parameters, the output item, the dark scheme, and the picture drawn anew
// with the canvas's pen, brush and font as a new canvas has them (the first
// picture's schematic writes with that font).
void Formular::startwerte_zeigen() {
  leinwand_.Pen = Stift{};
  leinwand_.Brush = Pinsel{};
  leinwand_.Font = Schrift{};
  // startwerte_setzen leaves f1, w1 and the components to the state's own
  // start values, which a new state has.
  Schaltungszustand start;
  startwerte_setzen(start);
  startwerte_setzen(zustand_);
  for (Feld feld : alle_felder)
    feldbeschreibung(feld).parameter(zustand_) = feldbeschreibung(feld).parameter(start);
  getippt_.fill(std::nullopt);
  rechenweg_ = {};
  gewaehlt_ = startitem;
  ui_.item_waehlen(gewaehlt_);
  zustand_.invertiert = false;
  farbschema_setzen();
  alles_zeichnen();
}

// Only the pairs that differ from the start values, each parameter as the
// shortest text that gives it back to the last bit (verweisfelder).
std::string Formular::verweis() const {
  Verweis v;
  v.felder = verweisfelder(zustand_, getippt_);
  if (gewaehlt_ != startitem) v.ua_wahl = gewaehlt_ + 1;
  if (zustand_.invertiert) v.ansicht.hell = true;
  if (ausgang_gezeigt_) v.ansicht.ausgang = true;
  if (frequenzgang_gezeigt_) v.ansicht.frequenzgang = true;
  if (rechenweg_.offen) v.rechenweg = rechenweg_;
  return verweis_schreiben(v);
}

void Formular::verweis_melden() {
  if (!aktiviert_) return;
  std::string aktuell = verweis();
  if (aktuell == gemeldeter_verweis_) return;
  gemeldeter_verweis_ = aktuell;
  ui_.verweis_geaendert(aktuell);
}

std::optional<std::string> Formular::werte() {
  std::optional<std::string> csv;
  ereignis([this, &csv] { csv = werte_csv(zustand_); });
  return csv;
}

// Applies a link in the order of its pairs and collects what is refused.
void Formular::verweis_anwenden(const std::string& fragment,
                                std::vector<AbgelehntesPaar>& abgelehnt) {
  const Verweis v = verweis_lesen(fragment);
  abgelehnt = v.abgelehnt;
  if (v.ganz_abgelehnt) return;
  for (const auto& [feld, text] : v.felder) verweisfeld_anwenden(feld, text, abgelehnt);
  if (v.ua_wahl && *v.ua_wahl - 1 != gewaehlt_) {
    gewaehlt_ = *v.ua_wahl - 1;
    ui_.item_waehlen(gewaehlt_);
    RG_Ua();
  }
  if (v.ansicht.hell && *v.ansicht.hell != zustand_.invertiert) BinvertierClick();
  if (v.ansicht.frequenzgang.value_or(false)) uefkt_anz();
  if (v.ansicht.ausgang.value_or(false)) B_uaClick();
  if (v.rechenweg) rechenweg_ = *v.rechenweg;
}

// The text into the field and taken over as leaving the field does; refused,
// the field gets back the text it had.
void Formular::verweisfeld_anwenden(Feld feld, const std::string& text,
                                    std::vector<AbgelehntesPaar>& abgelehnt) {
  const std::string vorher = ui_.feldinhalt(feld);
  ui_.feld_text(feld, text);
  const Uebernahmeergebnis ergebnis = feld_uebernehmen(feld, ui_.feldinhalt(feld), zustand_);
  if (!ergebnis.angenommen) {
    ui_.feld_text(feld, vorher);
    abgelehnt.push_back(verweisfeld_abgelehnt(feld, text));
    return;
  }
  if (ergebnis.neuer_feldtext) ui_.feld_text(feld, *ergebnis.neuer_feldtext);
  angenommen(feld, text);
  alles_zeichnen();
}

void Formular::angenommen(Feld feld, const std::string& eingabe) {
  const auto platz = std::find(alle_felder.begin(), alle_felder.end(), feld);
  getippt_[static_cast<std::size_t>(platz - alle_felder.begin())] = eingabe;
}

// One "Fehler" box for every refused pair; afterwards the focus is in EA0
// again, ready to be typed over.
void Formular::abgelehnt_melden(const std::vector<AbgelehntesPaar>& abgelehnt) {
  if (abgelehnt.empty()) return;
  ablauf_.box({Meldeart::eingabefehler, "Fehler", verweis_meldung(abgelehnt)},
              arbeitsgang([this] { ins_feld(Feld::EA0); }));
}

// ---------------------------------------------------------------------------
// Handlers of the buttons and the output choice

void Formular::BendeClick() {
  ui_.schliessen();
}

void Formular::BinvertierClick() {
  zustand_.invertiert = !zustand_.invertiert;
  farbschema_setzen();
  alles_zeichnen();
}

void Formular::RG_Ua() {
  zustand_.ua_wahl = static_cast<std::uint8_t>(gewaehlt_ + 1);
  alles_zeichnen();
}

void Formular::uefkt_anz() {
  frequenzgang_anz();
}

void Formular::B_uaClick() {
  bild_geaendert_ = true;
  ua_anz(leinwand_, zustand_);
  ausgang_gezeigt_ = true;
}

void Formular::tab(Richtung richtung) {
  ereignis([this, richtung] { fokus_bewegen(richtung); });
}

void Formular::ext_key(Feld) {
  ereignis([this] { fokus_bewegen(Richtung::vorwaerts); });
}

void Formular::click_focus(Feld feld) {
  ereignis([this, feld] {
    // Forward and straight back: the field is taken over and ends with its
    // whole text selected. A refused text has put the focus back into the
    // field with its one message; the move back would leave the field once
    // more and repeat the message for the same click, so the click ends there.
    // A fault in a redraw ends the click too, after the move forward: the
    // focus still goes back into the clicked field, so that what the user
    // types next goes where the user clicked.
    nach_fehler_ = [this, feld] { ins_feld(feld); };
    if (fokus_bewegen(Richtung::vorwaerts) == Wechsel::verweigert) return;
    fokus_bewegen(Richtung::rueckwaerts);
  });
}

void Formular::knopf_gedrueckt(Knopf knopf) {
  ereignis([this, knopf] {
    if (ui_.fokus() != Bedienelement{knopf}) return;
    switch (knopf) {
      case Knopf::Button1:
        uefkt_anz();
        break;
      case Knopf::B_ua:
        B_uaClick();
        break;
      case Knopf::Binvertier:
        BinvertierClick();
        break;
      case Knopf::Bende:
        BendeClick();
        break;
    }
  });
}

void Formular::item_gewaehlt(int index) {
  bool angenommen = false;
  ereignis([this, index, &angenommen] {
    // Choosing the item already selected changes nothing and redraws nothing.
    if (index == gewaehlt_) return;
    // An item acts only if it holds the focus, as a button does.
    if (index < 0 || index >= anzahl_ausgangsitems ||
        ui_.fokus() != Bedienelement{Ausgangsitem{index}})
      return;
    angenommen = true;
    gewaehlt_ = index;
    RG_Ua();
  });
  if (!angenommen) ui_.item_waehlen(gewaehlt_);
}

void Formular::pfeiltaste(Pfeil pfeil) {
  ereignis([this, pfeil] {
    const std::optional<Bedienelement> fokus = ui_.fokus();
    const auto* item = fokus ? std::get_if<Ausgangsitem>(&*fokus) : nullptr;
    if (item == nullptr) return;
    const bool zurueck = pfeil == Pfeil::hoch || pfeil == Pfeil::links;
    const int neu = (item->index + (zurueck ? anzahl_ausgangsitems - 1 : 1)) % anzahl_ausgangsitems;
    ui_.item_waehlen(neu);
    ui_.fokus_geben(Ausgangsitem{neu}, Fokusart::tastatur);
    // The focus may have stood on an item the user pressed without choosing
    // it; the next one can then be the selected one.
    if (neu == gewaehlt_) return;
    gewaehlt_ = neu;
    RG_Ua();
  });
}

bool Formular::wert_schritt(Feld feld, Schrittaste taste, bool umschalt) {
  bool im_fokus = false;
  ereignis([this, feld, taste, umschalt, &im_fokus] {
    if (fokusfeld() != feld) return;
    im_fokus = true;
    // A text other than the one the input view wrote is the user's: taken
    // over first, as leaving the field would take it over.
    bool geaendert = false;
    if (ui_.feldinhalt(feld) != gezeigter_text(feld)) {
      if (eingabe_uebernehmen(feld) == Uebernahme::abgelehnt) return;
      geaendert = true;
    }
    const std::optional<std::string> neu = schrittwert(
        feld, feldbeschreibung(feld).parameter(zustand_), tastenschritt(taste, umschalt));
    if (neu) {
      ui_.feld_text(feld, *neu);
      if (eingabe_uebernehmen(feld) == Uebernahme::abgelehnt) return;
      geaendert = true;
    }
    if (!geaendert) return;
    try {
      alles_zeichnen();
    } catch (...) {
      ui_.text_markieren(feld);
      throw;
    }
    ui_.text_markieren(feld);
  });
  return im_fokus;
}

// The text the input view writes into a field for what the state holds.
std::string Formular::gezeigter_text(Feld feld) const {
  std::string text = " ";
  text += feldtext(zustand_, feld);
  return text;
}

void Formular::fokus_verloren(Feld feld, const std::optional<Bedienelement>& neu) {
  if (!neu || *neu == Bedienelement{feld}) return;
  ereignis([this, feld] {
    if (ext_exit(feld) == Uebernahme::angenommen) alles_zeichnen();
  });
}

void Formular::einfuegung_abgelehnt(Feld, std::size_t laenge) {
  ereignis([this, laenge] {
    ablauf_.box({Meldeart::eingabefehler, "Fehler", meldung_zu_lang(laenge, feld_hoechstlaenge)},
                nullptr);
  });
}

bool Formular::mausdruck(const Bedienelement& ziel) {
  bool zulassen = false;
  // A fault in the redraw leaves zulassen false: the press is swallowed,
  // since a box came between.
  ereignis([this, &ziel, &zulassen] { zulassen = mausdruck_zulassen(ziel); });
  return zulassen;
}

void Formular::box_beantwortet() {
  ablauf_.beantwortet();
  if (wartender_verweis_ && !ablauf_.box_offen())
    verweis_oeffnen(*std::exchange(wartender_verweis_, std::nullopt));
}

// ---------------------------------------------------------------------------
// Colour scheme, window position and redraw cycle

void Formular::farbschema_setzen() {
  palette_setzen(zustand_, leinwand_);
  fensterfarbe_ = ::fensterfarbe(zustand_);
  bild_geaendert_ = true;
}

void Formular::lage_setzen() {
  const std::optional<Groesse> bildschirm = ui_.bildschirmgroesse();
  if (!bildschirm) return;
  const Groesse aussen = ui_.aussengroesse();
  ui_.lage_setzen(
      fensterlage_berechnen(bildschirm->breite, bildschirm->hoehe, aussen.breite, aussen.hoehe));
}

void Formular::alles_zeichnen() {
  ++zeichenlaeufe_begonnen_;
  ausgang_gezeigt_ = false;
  frequenzgang_gezeigt_ = false;
  grund_legen(leinwand_, fensterfarbe_, zustand_.farbe_text);
  bild_geaendert_ = true;
  ue_anz(leinwand_, zustand_, ui_);
  zustand_.ua_wahl = static_cast<std::uint8_t>(gewaehlt_ + 1);
  uefkt_berechnen(zustand_, zustand_.ua_wahl);
  ui_.aufschrift_setzen(Aufschrift::B_ua, zustand_.ua_name + "  anzeigen");
  ++zeichenlaeufe_vollendet_;
}

void Formular::frequenzgang_anz() {
  alles_zeichnen();
  bild_geaendert_ = true;
  frequenzgang_zeichnen(leinwand_, zustand_);
  frequenzgang_gezeigt_ = true;
}

// ---------------------------------------------------------------------------
// Focus and taking fields over

std::optional<Feld> Formular::fokusfeld() const {
  const std::optional<Bedienelement> fokus = ui_.fokus();
  if (!fokus || !std::holds_alternative<Feld>(*fokus)) return std::nullopt;
  return std::get<Feld>(*fokus);
}

Formular::Wechsel Formular::fokus_bewegen(Richtung richtung) {
  return fokus_setzen(fokusnachbar(ui_.fokus(), gewaehlt_, richtung), Fokusart::tastatur);
}

// Moves the focus to `ziel`. A field being left is taken over first: refused,
// the focus stays in it; accepted, the focus moves and the window is redrawn.
// A field reached by keyboard or by a focus move gets its whole text selected
// (after the redraw, which rewrites every field's text), one reached by a
// mouse press does not.
Formular::Wechsel Formular::fokus_setzen(const Bedienelement& ziel, Fokusart art) {
  const std::optional<Feld> verlassen = fokusfeld();
  const bool uebernehmen = verlassen.has_value() && Bedienelement{*verlassen} != ziel;
  if (uebernehmen && ext_exit(*verlassen) == Uebernahme::abgelehnt) return Wechsel::verweigert;
  ui_.fokus_geben(ziel, art);
  const auto markieren = [this, &ziel, art] {
    if (art == Fokusart::tastatur && std::holds_alternative<Feld>(ziel))
      ui_.text_markieren(std::get<Feld>(ziel));
  };
  try {
    if (uebernehmen) alles_zeichnen();
  } catch (...) {
    // A fault in the redraw still leaves the field ready to be typed over.
    markieren();
    throw;
  }
  markieren();
  return Wechsel::erfolgt;
}

// The exit event of a field: whenever another control of the window is to
// take the focus from it, the field is taken over.
Formular::Uebernahme Formular::ext_exit(Feld feld) {
  return eingabe_uebernehmen(feld);
}

// Reads the field's text and stores it when it is acceptable, with its
// canonical text written back; the caller redraws. A refused text is answered
// with the "Fehler" box, after which the field has the focus with its whole
// text selected; the handler ends with the box.
Formular::Uebernahme Formular::eingabe_uebernehmen(Feld feld) {
  const std::string eingabe = ui_.feldinhalt(feld);
  const Uebernahmeergebnis ergebnis = feld_uebernehmen(feld, eingabe, zustand_);
  if (ergebnis.neuer_feldtext) ui_.feld_text(feld, *ergebnis.neuer_feldtext);
  if (ergebnis.angenommen) {
    angenommen(feld, eingabe);
    return Uebernahme::angenommen;
  }
  ablauf_.box({Meldeart::eingabefehler, "Fehler", ergebnis.meldung},
              arbeitsgang([this, feld] { ins_feld(feld); }));
  return Uebernahme::abgelehnt;
}

// The focus into a field with its whole text selected, ready to be typed over.
void Formular::ins_feld(Feld feld) {
  ui_.fokus_geben(feld, Fokusart::tastatur);
  ui_.text_markieren(feld);
}

// A press on a control other than the focused field takes the field over
// before the control gets the focus.
bool Formular::mausdruck_zulassen(const Bedienelement& ziel) {
  if (!fokusfeld() || ui_.fokus() == ziel) return true;
  return fokus_setzen(ziel, Fokusart::maus) == Wechsel::erfolgt;
}

// ---------------------------------------------------------------------------
// The worked solution's view

void Formular::rechenweg_melden(bool bild_neu) {
  if (!rechenweg_.offen) {
    if (gezeigter_rechenweg_) ui_.rechenweg_zeigen(nullptr);
    gezeigter_rechenweg_.reset();
    return;
  }
  if (!bild_neu && gezeigter_rechenweg_ == rechenweg_) return;
  gezeigter_rechenweg_ = rechenweg_;
  const Rechenwegbild bild = rechenwegbild(zustand_, rechenweg_);
  ui_.rechenweg_zeigen(&bild);
}

void Formular::rechenweg_aendern(Rechenwegsicht neu) {
  ereignis([this, neu] { rechenweg_ = neu; });
}

void Formular::rechenweg_oeffnen() {
  ereignis([this] {
    rechenweg_.offen = true;
    // Shown anew even when it is open already, so that a front-end that
    // lost its window gets it back.
    gezeigter_rechenweg_.reset();
  });
}

void Formular::rechenweg_befehl(Rechenwegbefehl befehl) {
  ereignis([this, befehl] {
    const int im_teil = befehl == Rechenwegbefehl::weiter
                            ? schritte_im_teil(rechenweg_erstellen(zustand_), rechenweg_.teil)
                            : 0;
    rechenweg_ = befehl_anwenden(rechenweg_, befehl, im_teil);
  });
}

bool Formular::rechenweg_taste(Rechenwegtaste taste, bool strg) {
  const auto befehl = befehl_fuer_taste(taste, strg);
  if (!befehl) return false;
  // Outside step by step only the part's keys and Escape do something.
  const bool wirkt = rechenweg_.schrittweise || *befehl == Rechenwegbefehl::naechster_teil ||
                     *befehl == Rechenwegbefehl::voriger_teil ||
                     *befehl == Rechenwegbefehl::schliessen;
  if (!wirkt) return false;
  rechenweg_befehl(*befehl);
  return true;
}

void Formular::rechenweg_teil(int teil) {
  rechenweg_aendern(teil_waehlen(rechenweg_, teil));
}

void Formular::rechenweg_stufe(Stufe stufe) {
  rechenweg_aendern(stufe_waehlen(rechenweg_, stufe));
}

void Formular::rechenweg_schrittweise(bool schrittweise) {
  rechenweg_aendern(schrittweise_waehlen(rechenweg_, schrittweise));
}

#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "analyse/zustand.h"
#include "eingabe/schritt.h"
#include "fenster/ansichten/leinwand.h"
#include "fenster/formular/ablauf.h"
#include "fenster/formular/bedienelement.h"
#include "fenster/formular/fokusreihe.h"
#include "fenster/formular/knopfzustand.h"
#include "fenster/formular/oberflaeche.h"
#include "fenster/mitnahme/verweis.h"

// The arrow keys in the output choice.
enum class Pfeil { hoch, runter, links, rechts };

// The rules of the main window, free of any toolkit: the focus order and its
// moves, the take-over of an entry field when it is left, the refusal of a
// bad text, the handlers of the buttons and the output choice, the one-time
// activation, the colour scheme, the redraw cycle and the fault report.
//
// A front-end creates the controls, implements Oberflaeche with them and
// reports the user's actions as the events below. The form owns no state of
// the circuit: the front-end owns the one Schaltungszustand and the canvas and
// hands both in. Every event runs as one handler (see Ablauf): a fault raised
// in it ends the handler, reported in the fault box; the picture stays as far
// as it was drawn and the state keeps what was stored.
class Formular {
 public:
  Formular(Schaltungszustand& zustand, Leinwand& leinwand, Oberflaeche& oberflaeche);
  Formular(const Formular&) = delete;
  Formular& operator=(const Formular&) = delete;

  // A link (a fragment as verweis_lesen reads it) for the activation to apply;
  // only a call before the activation counts. After its first picture the
  // activation goes through the link as a user would, step by step: each
  // field's text is written into the field and taken over as leaving the
  // field does (its canonical text written back, a redraw after it); a text
  // the take-over refuses leaves the field with its start value and text.
  // Then the output item is chosen (UA), then the view state is set as its
  // buttons do: hell as "Invertieren" (when the scheme differs), fg as
  // "Frequenzgang", ausgang as the output button. No focus move is left
  // visible: the focus ends on EA0 with its text selected. The refused pairs,
  // or the fragment refused whole, are named in one "Fehler" box after the
  // picture. A fault while applying is reported in the fault box like any
  // fault and ends the activation: the rest of the link is not applied, and
  // the pairs refused before the fault are named after the fault box.
  void verweis_vormerken(std::string fragment);

  // The setup shown as a fragment (verweis_schreiben), "" at the start values:
  // the fields whose parameters differ from their start values, each as the
  // shortest text that gives the stored value back to the last bit
  // (verweisfelder; of E_f1 and E_w1 the one that gives both), the selected
  // item unless it is the start item, the light scheme, and the output view
  // and frequency response as far as they are on the picture, that is drawn
  // since the last redraw cycle. A text refused in a field is not in it: the
  // value stored is.
  std::string verweis() const;

  // --- Events. While a box is open or a handler runs, each is ignored. ---

  // The values of the setup as werte_csv writes them, computed as one step:
  // nothing while a box is open or a handler runs, nor when the computation
  // faults, which the fault box then reports as it does for the picture.
  std::optional<std::string> werte();

  // The window received the focus. The first time only: FormActivate, then
  // EA0 gets the focus with its text selected.
  void aktivieren();
  // Tab (vorwaerts) or Shift+Tab (rueckwaerts) on the focused control.
  void tab(Richtung richtung);
  // Enter in a field; the field never receives the key.
  void ext_key(Feld feld);
  // A mouse press on a control, before the toolkit moves the focus for it.
  // A focused field is taken over first. Returns whether the press may reach
  // the control: not when the field refused, nor when a box came between.
  // When it may, the front-end lets the toolkit give the control the focus.
  bool mausdruck(const Bedienelement& ziel);
  // The click (the left button released) in a field the press reached.
  void click_focus(Feld feld);
  // A button was pressed; it acts only if it holds the focus.
  void knopf_gedrueckt(Knopf knopf);
  // An item of the output choice was chosen. The front-end has shown it as
  // selected already; when the form does not take the choice, it shows the
  // selected item again.
  void item_gewaehlt(int index);
  // An arrow key on an item of the output choice: Up and Left choose the
  // previous item, Down and Right the next, in the order of the items and
  // wrapping round; the chosen item takes the focus.
  void pfeiltaste(Pfeil pfeil);
  // A key that steps a value (Up, Down, Page Up, Page Down, with or without
  // Shift), or a notch of the mouse wheel, in the focused field `feld`; in
  // any other field it does nothing. A text the user typed there is taken
  // over first as leaving the field takes it over: refused, its box comes and
  // the value does not step. Then the value steps (schrittwert): the new
  // value's text is written into the field and taken over, and the window is
  // redrawn once, the field's text selected. At the end of the field's range
  // nothing happens, without a box, so that a held key stops there quietly.
  // Returns whether `feld` holds the focus: then the key or notch is the
  // field's, and the front-end keeps it from doing anything else (a page
  // does not scroll).
  bool wert_schritt(Feld feld, Schrittaste taste, bool umschalt);
  // A field lost the focus, and `neu` holds it now (nothing when the focus
  // went to no control of the window: another window, a box, a menu). The
  // field counts as left only when another control of the window took the
  // focus: a press that reached its control without passing mausdruck (a
  // toolkit may replay the press that closed a popup), or assistive software
  // that moved the focus. It is taken over then; a refusal takes the focus
  // back. Moves the form makes itself come while its handler runs and are
  // ignored like any event then.
  void fokus_verloren(Feld feld, const std::optional<Bedienelement>& neu);
  // A paste or a drop into the field was refused, since with it the text
  // would have had `laenge` characters (see passt_ins_feld): the "Fehler"
  // box says so. Nothing is taken over; the field keeps its text.
  void einfuegung_abgelehnt(Feld feld, std::size_t laenge);
  // The user closed the open box.
  void box_beantwortet();
  // The link of an open window changed (a page's fragment typed, pasted, or
  // reached by Back or Forward). Applied as opening the window with it is:
  // the start values, the dark scheme and the start item, drawn anew, then the
  // link as the activation applies it, with the same box for what is refused;
  // the link is then told again. Before the activation the link is set aside
  // for it (verweis_vormerken); a fragment that is the link told last (with or
  // without "#") changes nothing; while a box is open the link waits until
  // the boxes are answered.
  void verweis_oeffnen(std::string fragment);

  // --- The worked solution's view (see Rechenwegsicht). Each is one step:
  // ignored while a box is open or a handler runs, shown through
  // Oberflaeche::rechenweg_zeigen at its end, and written into the link. ---
  // Opens it (from the context menu or the visible control) as it was last
  // left; open already, it is shown anew.
  void rechenweg_oeffnen();
  void rechenweg_befehl(Rechenwegbefehl befehl);
  // A key in the view; false when the view does not answer it (the front-end
  // then lets the key do what it does there).
  bool rechenweg_taste(Rechenwegtaste taste, bool strg);
  void rechenweg_teil(int teil);
  void rechenweg_stufe(Stufe stufe);
  void rechenweg_schrittweise(bool schrittweise);
  const Rechenwegsicht& rechenwegsicht() const { return rechenweg_; }

  // The redraw cycle: clears the surface, draws the input view, computes the
  // transfer function of the selected output and sets the output button's
  // caption. A routine of the handlers, not an event: it throws
  // Gleitkommafehler, and the caller shows the picture.
  void alles_zeichnen();

  // Whether a button that shows a state stands pressed (knopf_gedrueckt for
  // the state shown now); nothing for "Beenden", which shows no state.
  std::optional<bool> gedrueckt(Knopf knopf) const {
    return ::knopf_gedrueckt(knopf, ansichtsstand());
  }
  // What the picture and the scheme show, for the buttons' pressed state
  // (knopf_gedrueckt); it changes only with a new picture.
  Ansichtsstand ansichtsstand() const {
    return {ausgang_gezeigt_, frequenzgang_gezeigt_, zustand_.invertiert};
  }
  bool aktiviert() const { return aktiviert_; }
  bool box_offen() const { return ablauf_.box_offen(); }
  Farbe fensterfarbe() const { return fensterfarbe_; }
  int gewaehltes_item() const { return gewaehlt_; }
  // How many redraw cycles began and how many ran to their end.
  int zeichenlaeufe_begonnen() const { return zeichenlaeufe_begonnen_; }
  int zeichenlaeufe_vollendet() const { return zeichenlaeufe_vollendet_; }

 private:
  enum class Uebernahme { angenommen, abgelehnt };
  enum class Wechsel { erfolgt, verweigert };

  bool ereignis(std::function<void()> handler);
  Ablauf::Arbeitsgang arbeitsgang(std::function<void()> handler);

  // The handlers the events run, and the routines only they use.
  void FormActivate();
  void BendeClick();
  void BinvertierClick();
  void RG_Ua();
  void uefkt_anz();
  void B_uaClick();
  void startwerte_zeigen();
  void verweis_anwenden(const std::string& fragment, std::vector<AbgelehntesPaar>& abgelehnt);
  void verweisfeld_anwenden(Feld feld, const std::string& text,
                            std::vector<AbgelehntesPaar>& abgelehnt);
  void angenommen(Feld feld, const std::string& eingabe);
  void abgelehnt_melden(const std::vector<AbgelehntesPaar>& abgelehnt);
  // Tells the front-end the link when it differs from the one told last.
  void verweis_melden();
  // Shows the worked solution when it is open and the step changed what it
  // shows, or tells the front-end it closed.
  void rechenweg_melden(bool bild_neu);
  void rechenweg_aendern(Rechenwegsicht neu);
  // The palette and window colour of the scheme that zustand.invertiert selects.
  void farbschema_setzen();
  // The redraw cycle followed by the frequency-response view.
  void frequenzgang_anz();
  void lage_setzen();
  std::optional<Feld> fokusfeld() const;
  Wechsel fokus_bewegen(Richtung richtung);
  Wechsel fokus_setzen(const Bedienelement& ziel, Fokusart art);
  Uebernahme ext_exit(Feld feld);
  Uebernahme eingabe_uebernehmen(Feld feld);
  void ins_feld(Feld feld);
  std::string gezeigter_text(Feld feld) const;
  bool mausdruck_zulassen(const Bedienelement& ziel);

  Schaltungszustand& zustand_;
  Leinwand& leinwand_;
  Oberflaeche& ui_;
  Ablauf ablauf_;
  // What follows the fault box when the running handler faults; set by the
  // handler, cleared at the start of every step.
  Ablauf::Arbeitsgang nach_fehler_;
  // Set by whatever draws or changes the window colour; the end of the step
  // shows the picture.
  bool bild_geaendert_ = false;
  Farbe fensterfarbe_ = clBtnFace;
  // The selected item of the output choice.
  int gewaehlt_ = startitem;
  bool aktiviert_ = false;
  // The link the activation applies, the one last told to the front-end, and
  // one that came while a box was open.
  std::optional<std::string> vorgemerkter_verweis_;
  std::optional<std::string> gemeldeter_verweis_;
  std::optional<std::string> wartender_verweis_;
  // The worked solution's view, and the one last shown (closed: nothing).
  Rechenwegsicht rechenweg_;
  std::optional<Rechenwegsicht> gezeigter_rechenweg_;
  // What was drawn over the picture since the last redraw cycle.
  bool ausgang_gezeigt_ = false;
  bool frequenzgang_gezeigt_ = false;
  // Per field the text last taken over, as the user typed it, in the order
  // of alle_felder: the link writes it where it is shorter than the value's
  // own shortest text and gives the same bits.
  std::array<std::optional<std::string>, alle_felder.size()> getippt_;
  int zeichenlaeufe_begonnen_ = 0;
  int zeichenlaeufe_vollendet_ = 0;
};

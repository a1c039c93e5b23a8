#pragma once

#include <array>
#include <optional>
#include <string>

#include "fenster/ansichten/anzeigefelder.h"
#include "fenster/formular/bedienelement.h"
#include "fenster/formular/fensterdaten.h"
#include "fenster/formular/fensterlage.h"
#include "fenster/formular/meldefenster.h"
#include "fenster/rechenweg/rechenwegsicht.h"

// Captions the form writes besides the value labels: the formula and phase
// labels that the activation sets, and the output button's caption, which
// every redraw sets.
enum class Aufschrift { Lu1, Lu2, Lu3, Lu8, Lu11, Lu14, Lu15, B_ua };

inline constexpr std::array alle_aufschriften{Aufschrift::Lu1,  Aufschrift::Lu2,  Aufschrift::Lu3,
                                              Aufschrift::Lu8,  Aufschrift::Lu11, Aufschrift::Lu14,
                                              Aufschrift::Lu15, Aufschrift::B_ua};

// How a control receives the focus: from the keyboard or a focus move, or
// from a mouse press. The toolkit draws a focus frame only for the first.
enum class Fokusart { tastatur, maus };

// What a front-end supplies to the form: its controls, the two boxes, the
// window and a place to show the picture. The form decides everything and
// acts only through these calls; the front-end reports the user's actions to
// the form and decides nothing itself. Writing a control here starts no
// event: setting a text, a caption, the focus or the selected item never
// comes back to the form as the user's action.
//
// Inherited from Anzeigefelder: the texts and colours that the input view
// writes on every redraw.
class Oberflaeche : public Anzeigefelder {
 public:
  // The text a field holds, as the user typed it (UTF-8).
  virtual std::string feldinhalt(Feld feld) const = 0;

  // Fields of absent harmonics take the panels' face colour.
  Farbe inaktiv_farbe() const override { return flaechenfarbe; }

  // The control that holds the keyboard focus in the window, if any.
  virtual std::optional<Bedienelement> fokus() const = 0;
  virtual void fokus_geben(const Bedienelement& ziel, Fokusart art) = 0;
  // Selects a field's whole text, so that typing replaces it.
  virtual void text_markieren(Feld feld) = 0;
  // Shows the item as the selected one of the output choice.
  virtual void item_waehlen(int index) = 0;

  virtual void aufschrift_setzen(Aufschrift aufschrift, const std::string& text) = 0;
  virtual void titel_setzen(const std::string& titel) = 0;

  // The window's outer size (any system frame included), the primary
  // screen's size if known, and the position of the top-left corner.
  virtual void aussengroesse_setzen(Groesse groesse) = 0;
  virtual Groesse aussengroesse() const = 0;
  virtual std::optional<Groesse> bildschirmgroesse() const = 0;
  virtual void lage_setzen(Fensterlage lage) = 0;

  // The canvas the form draws on holds a new picture (complete, or as far as
  // a handler got before a fault); the window colour may have changed too.
  virtual void bild_zeigen() = 0;

  // Shows a modal box with its anzeigetext. The front-end reports its answer
  // with Formular::box_beantwortet, either before this call returns (a box
  // with its own event loop) or later; until then the form ignores every event.
  virtual void box_zeigen(const Meldefenster& meldung) = 0;

  // Closes the window, which ends the program.
  virtual void schliessen() = 0;

  // The setup shown has a new link (Formular::verweis; empty at the start
  // values, for the bare address), told at the end of the step that changed
  // it; a page puts it into its address.
  virtual void verweis_geaendert(const std::string& /*fragment*/) {}

  // The worked solution's window or panel: the picture of the view, shown at
  // the end of every step that changed the view, the values or the scheme
  // while it is open (a front-end shows it at once, so the view follows the
  // form within the same frame); nullptr once when it closes.
  virtual void rechenweg_zeigen(const Rechenwegbild* /*bild*/) {}
};

#pragma once

#include "fenster/formular/fensterdaten.h"

// Where the window's top-left corner goes on a screen of the given size, for
// an outer window size: left = (screen width - window width) div 2 and
// top = (screen height - 28 - window height) div 2, div truncating toward
// zero. The 28 pixels lift the window 14 pixels above the true centre; on a
// screen smaller than the window the values become negative and are used as
// they are.
struct Fensterlage {
  int links = 0;
  int oben = 0;
  friend bool operator==(const Fensterlage&, const Fensterlage&) = default;
};

Fensterlage fensterlage_berechnen(int bildschirm_breite, int bildschirm_hoehe, int fenster_breite,
                                  int fenster_hoehe);

// The part of a screen that windows may cover (without panels and docks).
struct Flaeche {
  int links = 0;
  int oben = 0;
  int breite = 0;
  int hoehe = 0;
  friend bool operator==(const Flaeche&, const Flaeche&) = default;
};

// The form scale (screen pixels per form pixel) stays within these limits;
// the picture is drawn at no fewer than kleinste_formskala device pixels per
// form pixel either.
inline constexpr double kleinste_formskala = 0.5;
inline constexpr double groesste_formskala = 4.0;

// The scale the printout draws the picture at: 3072 x 2220 pixels, about 280
// dots per inch across an A4 landscape page.
inline constexpr double druckskala = 3.0;

// The space a front-end has for the form, in its own pixels (the page's CSS
// pixels, the window's logical pixels), the device pixels per such pixel,
// the zoom the user asked for on top of the fitted size (the browser's zoom)
// and the magnification the screen shows the whole space at without laying
// it out anew (a pinch on a touch screen).
struct Anzeigeraum {
  double breite = 0;
  double hoehe = 0;
  double pixelverhaeltnis = 1;
  double zoom = 1;
  double lupe = 1;
};

// Where a space larger than the form leaves it vertically: the window keeps
// it at the top of its client area, the page centres it.
enum class Senkrecht { oben, mitte };

// How the form stands in its space: its scale, its top-left corner in the
// space's pixels, the scale the picture is drawn at in device pixels per form
// pixel, and whether the form is larger than the space, so that it scrolls.
struct Formlage {
  double formskala = 1;
  double links = 0;
  double oben = 0;
  double bildskala = 1;
  bool rollen = false;
  friend bool operator==(const Formlage&, const Formlage&) = default;
};

// The form fitted to the space (the largest scale at which it fits whole)
// times the zoom, within kleinste_formskala (in device pixels) ..
// groesste_formskala; centred where the space is larger, on whole device
// pixels, and at the left or top edge where it is smaller. The picture is
// drawn at the form scale times the pixel ratio times the magnification,
// within kleinste_formskala .. groesste_formskala, so that one canvas pixel
// covers one device pixel wherever that is possible. A space of exactly the
// form's size at ratio 1 gives scale 1 at (0, 0).
Formlage formlage(const Anzeigeraum& raum, Senkrecht senkrecht = Senkrecht::mitte,
                  Groesse form = fenstergroesse);

// Half the room a form of `groesse` leaves in `platz`, taken down to a device
// pixel's edge; none where the form is larger.
double formversatz(double platz, double groesse, double pixelverhaeltnis = 1);

// The form scale the window opens at: 1 where the outer size (frame included)
// fits the available area, else the largest scale at which it fits, but not
// below kleinste_formskala.
double startskala(Groesse verfuegbar, Groesse aussen = fenstergroesse);

// The outer size at a form scale, rounded down so that a size that fits at
// that scale still fits.
Groesse skalierte_groesse(double formskala, Groesse aussen = fenstergroesse);

// The position moved, where needed, so that the window's top-left corner and
// with it the start of its title bar lie in the available area.
Fensterlage auf_flaeche_halten(Fensterlage lage, const Flaeche& verfuegbar);

// Where the worked solution's window goes beside the form: its frame's
// rectangle in the available area, for the form's frame rectangle. It is
// rechenweg_breite wide (narrower only on a narrower area) and as tall as the
// form (at most the area's height), level with the form's top; it stands right
// of the form with rechenweg_abstand between them where the area has room
// there, else left of it; where neither side has room (a form centred on a
// screen of 1920 pixels) it goes to the side with more room (the right one
// of two alike) and at the area's edge, so that it covers as little of the
// form as it can. It always lies within the area as far as its size allows.
inline constexpr int rechenweg_breite = 620;
inline constexpr int rechenweg_abstand = 8;
Flaeche rechenweg_lage(const Flaeche& form, const Flaeche& verfuegbar);

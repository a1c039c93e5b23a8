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
};

// The form scale the window opens at: 1 where the outer size (frame included)
// fits the available area, else the largest scale at which it fits, but not
// below 0.5, the smallest the picture is drawn at.
double startskala(Groesse verfuegbar, Groesse aussen = fenstergroesse);

// The outer size at a form scale, rounded down so that a size that fits at
// that scale still fits.
Groesse skalierte_groesse(double formskala, Groesse aussen = fenstergroesse);

// The form scale for an outer window size chosen by the user (a resized or
// maximised window): the largest at which the form fits it, within 0.5 .. 4.
double formskala_fuer(Groesse aussen, Groesse form = fenstergroesse);

// The position moved, where needed, so that the window's top-left corner and
// with it the start of its title bar lie in the available area.
Fensterlage auf_flaeche_halten(Fensterlage lage, const Flaeche& verfuegbar);

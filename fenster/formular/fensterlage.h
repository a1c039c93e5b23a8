#pragma once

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

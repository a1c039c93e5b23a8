#include "fenster/formular/fensterlage.h"

Fensterlage fensterlage_berechnen(int bildschirm_breite, int bildschirm_hoehe, int fenster_breite,
                                  int fenster_hoehe) {
  // C++ integer division truncates toward zero, as the formula asks.
  return {(bildschirm_breite - fenster_breite) / 2, (bildschirm_hoehe - 28 - fenster_hoehe) / 2};
}

/*
 * Maps a button to the one flag it mirrors; Bende leaves the switch and yields nullopt rather than
 * false.
 */
#include "fenster/formular/knopfzustand.h"

std::optional<bool> knopf_gedrueckt(Knopf knopf, const Ansichtsstand& stand) {
  switch (knopf) {
    case Knopf::Button1:
      return stand.frequenzgang_gezeigt;
    case Knopf::B_ua:
      return stand.ausgang_gezeigt;
    case Knopf::Binvertier:
      return stand.invertiert;
    case Knopf::Bende:
      break;
  }
  return std::nullopt;
}

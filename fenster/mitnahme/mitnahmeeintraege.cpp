#include "fenster/mitnahme/mitnahmeeintraege.h"

namespace {

constexpr Mitnahmeeintrag eintraege[] = {
    {Mitnahme::bild_speichern, "png", "Bild speichern (PNG)", false},
    {Mitnahme::bild_kopieren, "kopieren", "Bild kopieren", false},
    {Mitnahme::werte_speichern, "csv", "Werte speichern (CSV)", false},
    {Mitnahme::verweis_kopieren, "link", "Link kopieren", false},
    {Mitnahme::drucken, "drucken", "Drucken", true},
};

}  // namespace

std::span<const Mitnahmeeintrag> mitnahmeeintraege() {
  return eintraege;
}

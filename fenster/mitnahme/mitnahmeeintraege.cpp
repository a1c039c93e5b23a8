/*
 * Decides what the context menu offers and how each entry is carried out with the clipboard rights
 * reported in Mitnahmelage. mitnahmemenue filters the fixed table by place and lets punkt choose
 * between the named action and a substitute with its reason. latex_kopie and seitenhinweis apply
 * the same rights outside the menu.
 */
#include "fenster/mitnahme/mitnahmeeintraege.h"

namespace {

// The order here is the order in the menu.
constexpr Mitnahmeeintrag eintraege[] = {
    {Mitnahme::bild_speichern, "png", "Bild speichern (PNG)", false},
    {Mitnahme::bild_kopieren, "kopieren", "Bild kopieren", false},
    {Mitnahme::werte_speichern, "csv", "Werte speichern (CSV)", false},
    {Mitnahme::verweis_kopieren, "link", "Link kopieren", false},
    {Mitnahme::drucken, "drucken", "Drucken", true},
    {Mitnahme::rechenweg, "rechenweg", "Rechenweg", false, true},
};

// Has no final point, because the callers append a colon and what happens instead.
constexpr const char* nur_sicher =
    "Die Zwischenablage gibt der Browser nur Seiten über https oder "
    "von localhost frei";

Menuepunkt punkt(const Mitnahmeeintrag& e, const Mitnahmelage& lage) {
  switch (e.aktion) {
    case Mitnahme::bild_kopieren:
      // The insecure context is tested first, so its reason is the one shown even when the
      // clipboard is reported missing as well.
      if (!lage.sicherer_kontext)
        return {&e, Ausfuehrung::bild_speichern,
                std::string(nur_sicher) + ": das Bild wird gespeichert."};
      if (!lage.bild_zwischenablage)
        return {
            &e, Ausfuehrung::bild_speichern,
            "Dieser Browser legt keine Bilder in die Zwischenablage: das Bild wird gespeichert."};
      break;
    case Mitnahme::verweis_kopieren:
      if (!lage.sicherer_kontext)
        return {&e, Ausfuehrung::verweis_zeigen,
                std::string(nur_sicher) + ": der Link wird markiert gezeigt, Strg+C kopiert ihn."};
      if (!lage.text_zwischenablage)
        return {
            &e, Ausfuehrung::verweis_zeigen,
            "Dieser Browser gibt die Zwischenablage nicht frei: der Link wird markiert gezeigt, "
            "Strg+C kopiert ihn."};
      break;
    case Mitnahme::bild_speichern:
    case Mitnahme::werte_speichern:
    case Mitnahme::drucken:
    case Mitnahme::rechenweg:
      break;
  }
  return {&e, Ausfuehrung::wie_benannt, {}};
}

}  // namespace

// The span views a static table, so it and the entry pointers in a Menuepunkt stay valid for the
// whole run.
std::span<const Mitnahmeeintrag> mitnahmeeintraege() {
  return eintraege;
}

std::vector<Menuepunkt> mitnahmemenue(Mitnahmeort ort, const Mitnahmelage& lage) {
  std::vector<Menuepunkt> menue;
  for (const Mitnahmeeintrag& e : eintraege) {
    // Away from the page this leaves out "Drucken", the one entry marked for the page only.
    if (e.nur_seite && ort != Mitnahmeort::seite) continue;
    menue.push_back(punkt(e, lage));
  }
  return menue;
}

Textkopie latex_kopie(const Mitnahmelage& lage) {
  constexpr const char* zeigen = "der LaTeX-Text wird markiert gezeigt, Strg+C kopiert ihn.";
  if (!lage.sicherer_kontext)
    return {Ausfuehrung::text_zeigen, std::string(nur_sicher) + ": " + zeigen};
  if (!lage.text_zwischenablage)
    return {Ausfuehrung::text_zeigen,
            std::string("Dieser Browser gibt die Zwischenablage nicht frei: ") + zeigen};
  // The defaults of Textkopie mean copying as named, without a hint.
  return {};
}

std::string seitenhinweis(const Mitnahmelage& lage) {
  if (lage.sicherer_kontext) return {};
  return "Diese Seite kommt über http: offline nutzen und installieren lässt sie sich nur über "
         "https oder von localhost.";
}

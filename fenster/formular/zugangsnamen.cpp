/*
 * Gives the controls of the form the name and description that a screen reader announces.
 * zugangstext hands the element to a visitor, which picks the texts by the kind of control. Names
 * taken from visible captions pass through zugangsname, which drops the blanks that only serve the
 * layout.
 */
#include "fenster/formular/zugangsnamen.h"

#include <array>
#include <cstddef>

#include "fenster/formular/steuertabelle.h"

namespace {

constexpr const char* feldhinweis =
    "Eingabefeld. Die Zahl wird beim Verlassen des Feldes übernommen; "
    "Komma oder Punkt trennen die Nachkommastellen.";

// The components whose voltage each item chooses, in index order.
constexpr std::array<const char*, 5> bauteile{"R1", "R2", "R3", "L", "C"};

// A button's caption at creation, from the control table.
std::string startaufschrift(Knopf knopf) {
  for (const Steuerzeile& zeile : steuertabelle())
    if (zeile.element == Bedienelement{knopf}) return zeile.text;
  // With no row for the button the caption, and so the announced name, is empty.
  return {};
}

struct Beschreiber {
  Zugangstext operator()(Feld feld) const {
    return {std::string(feldbeschreibung(feld).zugangsname), feldhinweis};
  }
  Zugangstext operator()(Knopf knopf) const {
    switch (knopf) {
      case Knopf::Button1:
        return {"Frequenzgang",
                "Zeigt Verstärkung und Phasenverschiebung der gewählten Ausgangsspannung über "
                "der Frequenz."};
      case Knopf::B_ua:
        return {zugangsname(startaufschrift(Knopf::B_ua)),
                "Zeigt die gewählte Ausgangsspannung als Formel und im Zeitverlauf."};
      case Knopf::Binvertier:
        return {"Invertieren", "Wechselt zwischen dunklem und hellem Farbschema."};
      // Bende takes the return after the switch, so every path yields a text.
      case Knopf::Bende:
        break;
    }
    return {"Beenden", "Beendet das Programm."};
  }
  Zugangstext operator()(Ausgangsitem item) const {
    // at() throws std::out_of_range for an index outside 0 to 4; a negative one becomes huge in
    // the cast and throws too.
    const std::string bauteil = bauteile.at(static_cast<std::size_t>(item.index));
    return {zugangsname(ausgangsitem_texte.at(static_cast<std::size_t>(item.index))),
            "Wählt die Spannung an " + bauteil + " als Ausgangsspannung."};
  }
};

}  // namespace

Zugangstext zugangstext(const Bedienelement& element) {
  return std::visit(Beschreiber{}, element);
}

Zugangstext zugangstext_ausgangswahl() {
  return {"Wahl der Ausgangsspannung",
          "Bauteil, dessen Spannung als Ausgangsspannung gezeigt wird."};
}

std::string zugangsname(std::string_view aufschrift) {
  std::string name;
  for (char zeichen : aufschrift) {
    // Drops a blank at the start or after another blank.
    if (zeichen == ' ' && (name.empty() || name.back() == ' ')) continue;
    name += zeichen;
  }
  // The loop leaves at most one blank at the end, so one removal is enough: "UA = U R2  " gives
  // "UA = U R2".
  if (!name.empty() && name.back() == ' ') name.pop_back();
  return name;
}

#include "fenster/ansichten/bildansage.h"

#include <string_view>

namespace {

std::string_view ohne_rand(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// The picture's texts that begin with `anfang` ("UE eff", "k UE", ...),
// joined by ", ", in drawing order; empty when the picture has none.
std::string werte_mit(const std::vector<Zeichenbefehl>& bild,
                      std::initializer_list<std::string_view> anfaenge) {
  std::string text;
  for (const Zeichenbefehl& b : bild) {
    if (b.art != Befehlsart::TextOut) continue;
    const std::string_view t = ohne_rand(b.text);
    for (std::string_view anfang : anfaenge) {
      if (t.substr(0, anfang.size()) != anfang) continue;
      if (!text.empty()) text += ", ";
      text += t;
      break;
    }
  }
  return text;
}

bool frequenzgang_gezeichnet(const std::vector<Zeichenbefehl>& bild) {
  // The axis name of the frequency-response plots; no other view writes it.
  for (const Zeichenbefehl& b : bild)
    if (b.art == Befehlsart::TextOut && b.text == "w/w1") return true;
  return false;
}

}  // namespace

std::string bildansage(const std::vector<Zeichenbefehl>& bild, const std::string& ausgang) {
  std::string ansage = "Neues Bild, Ausgang " + std::string(ohne_rand(ausgang)) + ".";
  const std::string eingang = werte_mit(bild, {"UE eff", "k UE"});
  if (!eingang.empty()) ansage += " " + eingang + ".";
  const std::string ausgangswerte = werte_mit(bild, {"UA eff", "k UA"});
  if (!ausgangswerte.empty()) ansage += " Ausgangsansicht: " + ausgangswerte + ".";
  if (frequenzgang_gezeichnet(bild)) ansage += " Frequenzgang gezeigt.";
  return ansage;
}

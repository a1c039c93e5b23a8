#include "fenster/mitnahme/verweis.h"

#include <algorithm>
#include <set>

#include "analyse/erw80.h"
#include "eingabe/kuerzeste_zahl.h"
#include "eingabe/uebernahme.h"
#include "eingabe/utf8.h"

namespace {

constexpr std::string_view HEX = "0123456789ABCDEF";

int hexwert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool unreserviert(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Percent-decoding; empty when a "%" is not followed by two hex digits or the
// result is not UTF-8.
std::optional<std::string> dekodieren(std::string_view roh) {
  std::string text;
  for (std::size_t i = 0; i < roh.size(); ++i) {
    if (roh[i] != '%') {
      text += roh[i];
      continue;
    }
    if (i + 2 >= roh.size()) return std::nullopt;
    const int hoch = hexwert(roh[i + 1]);
    const int tief = hexwert(roh[i + 2]);
    if (hoch < 0 || tief < 0) return std::nullopt;
    text += static_cast<char>(hoch * 16 + tief);
    i += 2;
  }
  if (!gueltiges_utf8(text)) return std::nullopt;
  return text;
}

std::string kodieren(std::string_view text) {
  std::string roh;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (unreserviert(b)) {
      roh += c;
    } else {
      roh += '%';
      roh += HEX[b >> 4];
      roh += HEX[b & 0x0F];
    }
  }
  return roh;
}

// A control character in a refused pair would break the box's lines; it is
// shown percent-encoded instead, and so is every byte above ASCII of a text
// that did not decode to UTF-8 (`roh`).
std::string zeigbar(std::string_view text, bool roh = false) {
  std::string s;
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x20 || b == 0x7F || (roh && b >= 0x80)) {
      s += '%';
      s += HEX[b >> 4];
      s += HEX[b & 0x0F];
    } else {
      s += c;
    }
  }
  return s;
}

std::optional<Feld> feld_namens(std::string_view name) {
  for (Feld feld : alle_felder)
    if (feld_name(feld) == name) return feld;
  return std::nullopt;
}

std::optional<bool> schalter(std::string_view wert) {
  if (wert == "0") return false;
  if (wert == "1") return true;
  return std::nullopt;
}

// One decoded pair: its place in the result, or the reason it is refused.
std::optional<std::string> einordnen(const std::string& name, const std::string& wert, Verweis& v) {
  if (wert.size() > verweiswert_hoechstlaenge) return "Wert zu lang";
  if (const auto feld = feld_namens(name)) {
    v.felder.emplace_back(*feld, wert);
    return std::nullopt;
  }
  if (name == "UA") {
    if (wert.size() != 1 || wert[0] < '1' || wert[0] > '5') return "Ausgang muss 1 bis 5 sein";
    v.ua_wahl = wert[0] - '0';
    return std::nullopt;
  }
  if (name == "rw") {
    v.rechenweg = rechenwegsicht_lesen(wert);
    if (!v.rechenweg) return "Rechenweg muss wie 1.z, g.e oder a.f.3 lauten";
    return std::nullopt;
  }
  std::optional<bool>* ziel = name == "hell"      ? &v.ansicht.hell
                              : name == "ausgang" ? &v.ansicht.ausgang
                              : name == "fg"      ? &v.ansicht.frequenzgang
                                                  : nullptr;
  if (ziel == nullptr) return "unbekannter Name";
  *ziel = schalter(wert);
  if (!*ziel) return "Wert muss 0 oder 1 sein";
  return std::nullopt;
}

void paar_lesen(std::string_view roh, std::set<std::string>& gesehen, Verweis& v) {
  const std::size_t gleich = roh.find('=');
  const auto name = dekodieren(roh.substr(0, gleich));
  const auto wert = gleich == std::string_view::npos ? std::optional<std::string>("")
                                                     : dekodieren(roh.substr(gleich + 1));
  if (!name || !wert) {
    v.abgelehnt.push_back({zeigbar(roh, true), "ungültige Kodierung"});
    return;
  }
  const std::string gezeigt =
      zeigbar(*name + (gleich == std::string_view::npos ? "" : "=") + *wert);
  if (gleich == std::string_view::npos) {
    v.abgelehnt.push_back({gezeigt, "ohne \"=\""});
    return;
  }
  if (!gesehen.insert(*name).second) {
    v.abgelehnt.push_back({gezeigt, "doppelt"});
    return;
  }
  if (auto grund = einordnen(*name, *wert, v)) v.abgelehnt.push_back({gezeigt, std::move(*grund)});
}

// The text of a refused pair cut after `hoechstzeichen` characters.
std::string gekuerzt(const std::string& text, std::size_t hoechstzeichen) {
  std::size_t zeichen = 0;
  for (std::size_t i = 0; i < text.size(); i += utf8_zeichen_bei(text, i).laenge) {
    if (zeichen == hoechstzeichen) return text.substr(0, i) + "…";
    ++zeichen;
  }
  return text;
}

// The parameter a field stores into, read only.
long double wert_von(Feld feld, const Schaltungszustand& z) {
  return feldbeschreibung(feld).parameter(const_cast<Schaltungszustand&>(z));
}

bool gleiche_bits(long double a, long double b) {
  return erw80_aus_ld(a) == erw80_aus_ld(b);
}

// Whether taking the text over in the field stores exactly what `z` holds:
// the field's parameter, and for E_f1 and E_w1 both f1 and w1.
bool gibt_zurueck(Feld feld, const std::string& text, const Schaltungszustand& z) {
  Schaltungszustand probe;
  for (Feld f : alle_felder) feldbeschreibung(f).parameter(probe) = wert_von(f, z);
  if (!feld_uebernehmen(feld, text, probe).angenommen) return false;
  for (Feld f : alle_felder)
    if (!gleiche_bits(wert_von(f, probe), wert_von(f, z))) return false;
  return true;
}

// A typed text without what the reader passes over: the leading blanks, a
// "+", and the zeros before the first other digit, and a "-" where the field
// keeps the magnitude; "," as ".". (Whether it still gives the value is
// checked where it is used.)
std::string ohne_fuellzeichen(const std::string& text, bool betrag) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return text;
  std::string vorzeichen;
  if (text[i] == '-' || text[i] == '+') vorzeichen = text[i] == '-' && !betrag ? "-" : "", ++i;
  std::size_t ziffer = i;
  while (ziffer + 1 < text.size() && text[ziffer] == '0' && text[ziffer + 1] >= '0' &&
         text[ziffer + 1] <= '9')
    ++ziffer;
  std::string rest = text.substr(ziffer);
  std::replace(rest.begin(), rest.end(), ',', '.');
  return vorzeichen + rest;
}

// The shortest text of the field's value that gives it back, of at most
// `hoechstens` significant digits, the typed one where that is shorter in the
// link; nothing when none gives it back.
std::optional<std::string> kuerzester_text(
    Feld feld, const Schaltungszustand& z,
    const std::array<std::optional<std::string>, alle_felder.size()>& getippt,
    int hoechstens = 21) {
  std::optional<std::string> text = kuerzeste_zahl(wert_von(feld, z), hoechstens);
  if (text && !gibt_zurueck(feld, *text, z)) text.reset();
  const std::optional<std::string>& getippter = getippt[static_cast<std::size_t>(feld)];
  if (!getippter) return text;
  const std::string eingabe =
      ohne_fuellzeichen(*getippter, feldbeschreibung(feld).regel == Vorzeichenregel::betrag);
  if ((!text || kodieren(eingabe).size() < kodieren(*text).size()) &&
      gibt_zurueck(feld, eingabe, z))
    text = eingabe;
  return text;
}

// The one pair of E_f1 and E_w1 that gives f1 and w1 back, when either
// differs from its start value. Were there none (a pair of values no
// take-over gives), E_f1 with its value stands for both.
std::optional<std::pair<Feld, std::string>> grundfrequenzpaar(
    const Schaltungszustand& z, const Schaltungszustand& start,
    const std::array<std::optional<std::string>, alle_felder.size()>& getippt) {
  if (gleiche_bits(z.f1, start.f1) && gleiche_bits(z.w1, start.w1)) return std::nullopt;
  // Of the two values one is mostly a typed one of few digits and the other
  // follows from it with all of them; a short text is looked for first, so
  // that the long search runs only where no short one gives both back.
  constexpr int wenige_ziffern = 12;
  std::optional<std::string> f1 = kuerzester_text(Feld::E_f1, z, {}, wenige_ziffern);
  std::optional<std::string> w1 = kuerzester_text(Feld::E_w1, z, {}, wenige_ziffern);
  if (!f1 && !w1) {
    f1 = kuerzester_text(Feld::E_f1, z, getippt);
    w1 = kuerzester_text(Feld::E_w1, z, getippt);
  }
  if (w1 && (!f1 || kodieren(*w1).size() < kodieren(*f1).size())) return {{Feld::E_w1, *w1}};
  if (f1) return {{Feld::E_f1, *f1}};
  return {{Feld::E_f1, kuerzeste_zahl(z.f1).value_or("")}};
}

}  // namespace

Verweis verweis_lesen(std::string_view fragment) {
  Verweis v;
  if (fragment.size() > verweis_hoechstlaenge) {
    v.ganz_abgelehnt = true;
    std::string grund = "Link länger als ";
    grund.append(std::to_string(verweis_hoechstlaenge)).append(" Zeichen");
    v.abgelehnt.push_back({zeigbar(fragment.substr(0, 60), true), std::move(grund)});
    return v;
  }
  if (!fragment.empty() && fragment.front() == '#') fragment.remove_prefix(1);
  std::set<std::string> gesehen;
  while (!fragment.empty()) {
    const std::size_t ende = std::min(fragment.find('&'), fragment.size());
    if (ende > 0) paar_lesen(fragment.substr(0, ende), gesehen, v);
    fragment.remove_prefix(std::min(ende + 1, fragment.size()));
  }
  return v;
}

std::string verweis_schreiben(const Verweis& verweis) {
  std::vector<std::string> paare;
  for (const auto& [feld, text] : verweis.felder)
    paare.push_back(std::string(feld_name(feld)) + "=" + kodieren(text));
  if (verweis.ua_wahl) paare.push_back("UA=" + std::to_string(*verweis.ua_wahl));
  const std::pair<const char*, const std::optional<bool>&> flaggen[] = {
      {"hell", verweis.ansicht.hell},
      {"ausgang", verweis.ansicht.ausgang},
      {"fg", verweis.ansicht.frequenzgang}};
  for (const auto& [name, wert] : flaggen)
    if (wert) paare.push_back(std::string(name) + "=" + (*wert ? "1" : "0"));
  if (verweis.rechenweg && verweis.rechenweg->offen)
    paare.push_back("rw=" + rechenwegsicht_schreiben(*verweis.rechenweg));
  std::string fragment;
  for (const std::string& paar : paare) fragment.append(fragment.empty() ? "#" : "&").append(paar);
  return fragment;
}

std::vector<std::pair<Feld, std::string>> verweisfelder(
    const Schaltungszustand& z,
    const std::array<std::optional<std::string>, alle_felder.size()>& getippt) {
  Schaltungszustand start;
  startwerte_setzen(start);
  std::vector<std::pair<Feld, std::string>> felder;
  for (Feld feld : alle_felder) {
    if (feld == Feld::E_w1) continue;
    if (feld == Feld::E_f1) {
      if (auto paar = grundfrequenzpaar(z, start, getippt)) felder.push_back(std::move(*paar));
      continue;
    }
    if (!gleiche_bits(wert_von(feld, z), wert_von(feld, start)))
      felder.emplace_back(feld, kuerzester_text(feld, z, getippt).value_or(""));
  }
  return felder;
}

std::string_view verweis_aus_adresse(std::string_view adresse) {
  const std::size_t raute = adresse.find('#');
  return raute == std::string_view::npos ? adresse : adresse.substr(raute + 1);
}

std::string verweis_adresse(std::string_view basis, const std::string& fragment) {
  return std::string(basis.substr(0, basis.find('#'))) + fragment;
}

AbgelehntesPaar verweisfeld_abgelehnt(Feld feld, const std::string& text) {
  return {zeigbar(std::string(feld_name(feld)) + "=" + text), "unzulässiger Wert"};
}

std::string verweis_meldung(const std::vector<AbgelehntesPaar>& abgelehnt) {
  constexpr std::size_t hoechstpaare = 12;
  if (abgelehnt.empty()) return "";
  std::string text = "Nicht übernommen aus dem Link:";
  for (std::size_t i = 0; i < abgelehnt.size() && i < hoechstpaare; ++i)
    text.append("\r")
        .append(gekuerzt(abgelehnt[i].paar, 60))
        .append("   (")
        .append(abgelehnt[i].grund)
        .append(")");
  if (abgelehnt.size() > hoechstpaare)
    text.append("\r… und ")
        .append(std::to_string(abgelehnt.size() - hoechstpaare))
        .append(" weitere");
  return text;
}

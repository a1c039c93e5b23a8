#include "eingabe/uebernahme.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "analyse/gleitkomma.h"
#include "analyse/zahltext.h"
#include "eingabe/utf8.h"
#include "eingabe/zahl_lesen.h"

namespace {

bool ist_grundfrequenz(Feld feld) {
  return feld == Feld::E_f1 || feld == Feld::E_w1;
}

// The largest magnitude an entry may have: the extended value nearest to 1E+999.
long double bereichsgrenze() {
  static const long double grenze = zehnerpotenz(999);
  return grenze;
}

std::string kommas_ersetzen(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return text;
}

// Whether a line break starts at text[i]: CR, LF, VT, FF, or NEL, LS, PS in
// UTF-8. A message box may start a new line at each of them.
bool zeilenumbruch(const std::string& text, std::size_t i) {
  const auto folgt = [&](std::string_view zeichen) {
    return text.compare(i, zeichen.size(), zeichen) == 0;
  };
  return (text[i] >= '\n' && text[i] <= '\r') || folgt("\xC2\x85") || folgt("\xE2\x80\xA8") ||
         folgt("\xE2\x80\xA9");
}

// The refused text as its message quotes it. A text pasted by mistake may be
// many thousands of characters long, and quoted whole it would make the box
// taller than the screen, its "OK" button out of reach. Up to 80 characters
// on at most 4 lines the text is quoted as it is; a longer one is cut there
// and ends with "…". A character is counted as utf8.h reads it, so that the
// cut never splits one, and a stray byte counts as a character of its own, so
// that no text slips past the limit.
std::string zitat(const std::string& text) {
  constexpr std::size_t hoechstzeichen = 80;
  constexpr std::size_t hoechstzeilen = 4;
  std::size_t zeichen = 0;
  std::size_t zeilen = 1;
  for (std::size_t i = 0; i < text.size(); i += utf8_zeichen_bei(text, i).laenge) {
    const bool neue_zeile = zeilenumbruch(text, i);
    if (zeichen == hoechstzeichen || (neue_zeile && zeilen == hoechstzeilen))
      return text.substr(0, i) + "…";
    ++zeichen;
    if (neue_zeile) ++zeilen;
  }
  return text;
}

// The messages of the "Fehler" box; "\r" is the single character 13 that
// separates the two lines.
const std::string IHRE_EINGABE = "Ihre Eingabe   ";

std::string meldung_keine_zahl(const std::string& text) {
  return IHRE_EINGABE + zitat(text) + "\r" + "ist keine zulässige Zahl!";
}

std::string meldung_unzulaessige_zeichen(const std::string& text) {
  return IHRE_EINGABE + zitat(text) + "\r" + "enthält unzulässige Zeichen!";
}

std::string meldung_ausserhalb(const std::string& text) {
  return IHRE_EINGABE + zitat(text) + "   liegt ausserhalb des zulässigen Wertebereiches!" + "\r" +
         std::string(23, ' ') + "-1.000E+999" + " <= Zahl <= " + "1.000E+999";
}

std::string meldung_grundfrequenz_null(Feld feld, const std::string& text) {
  const bool frequenz = feld == Feld::E_f1;
  return std::string("Ihre Eingabe für die ") +
         (frequenz ? "Grundfrequenz   " : "Grundkreisfrequenz   ") + zitat(text) +
         "   ist nicht zulässig!" + "\r" + (frequenz ? "f1" : "w1") +
         "   muss   positiv und ungleich Null sein!";
}

Uebernahmeergebnis abgelehnt(std::string meldung) {
  return {false, std::move(meldung), std::nullopt};
}

// The fundamental is held twice: after E_f1 has stored f1, w1 := 2pi * f1;
// after E_w1 has stored w1, f1 := (w1 / 2) / pi, the halving first. Each
// product and quotient is one rounding in extended precision.
void andere_grundfrequenz_setzen(Feld feld, Schaltungszustand& z) {
  if (feld == Feld::E_f1) z.w1 = produkt_roh(ZWEI_PI, z.f1);
  if (feld == Feld::E_w1) z.f1 = quotient_roh(quotient_roh(z.w1, 2.0L), PI_ERW);
}

// Stores into the field's parameter by the field table's sign rule.
void speichern(Feld feld, long double wert, Schaltungszustand& z) {
  const Feldbeschreibung& beschreibung = feldbeschreibung(feld);
  beschreibung.parameter(z) =
      beschreibung.regel == Vorzeichenregel::betrag ? std::fabs(wert) : wert;
  andere_grundfrequenz_setzen(feld, z);
}

}  // namespace

bool im_wertebereich(long double wert) {
  // Both bounds belong to the range; NaN and the infinities lie outside.
  const long double b = bereichsgrenze();
  return !(wert < -b) && wert <= b;
}

Uebernahmeergebnis feld_uebernehmen(Feld feld, const std::string& eingabetext,
                                    Schaltungszustand& z) {
  const std::string text = kommas_ersetzen(eingabetext);
  Leseergebnis gelesen;
  try {
    gelesen = zahl_lesen(text);
  } catch (const Gleitkommafehler&) {
    return abgelehnt(meldung_keine_zahl(text));
  }
  if (gelesen.position != 0) return abgelehnt(meldung_unzulaessige_zeichen(text));
  if (!im_wertebereich(gelesen.wert)) return abgelehnt(meldung_ausserhalb(text));

  // The canonical text is written even when the zero test of the fundamental
  // refuses the value afterwards: the field then shows "0.00000".
  std::string kanonisch = zahl_e6_oder_f5(gelesen.wert);
  if (ist_grundfrequenz(feld) && gelesen.wert == 0) {
    return {false, meldung_grundfrequenz_null(feld, text), std::move(kanonisch)};
  }
  speichern(feld, gelesen.wert, z);
  return {true, std::string(), std::move(kanonisch)};
}

std::string meldung_zu_lang(std::size_t laenge, std::size_t hoechstlaenge) {
  return "Der eingefügte Text ist zu lang: das Feld hätte damit " + std::to_string(laenge) +
         " Zeichen.\rEin Eingabefeld fasst höchstens " + std::to_string(hoechstlaenge) +
         " Zeichen; seine Eingabe bleibt, wie sie war.";
}

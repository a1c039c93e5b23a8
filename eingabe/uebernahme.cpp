#include "eingabe/uebernahme.h"

#include <cmath>
#include <utility>

#include "analyse/gleitkomma.h"
#include "analyse/zahltext.h"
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

// Both bounds belong to the range; NaN and the infinities lie outside.
bool im_bereich(long double wert) {
  const long double b = bereichsgrenze();
  return !(wert < -b) && wert <= b;
}

std::string kommas_ersetzen(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return text;
}

// The messages of the "Fehler" box; "\r" is the single character 13 that
// separates the two lines.
const std::string IHRE_EINGABE = "Ihre Eingabe   ";

std::string meldung_keine_zahl(const std::string& text) {
  return IHRE_EINGABE + text + "\r" + "ist keine zulässige Zahl!";
}

std::string meldung_unzulaessige_zeichen(const std::string& text) {
  return IHRE_EINGABE + text + "\r" + "enthält unzulässige Zeichen!";
}

std::string meldung_ausserhalb(const std::string& text) {
  return IHRE_EINGABE + text + "   liegt ausserhalb des zulässigen Wertebereiches!" + "\r" +
         std::string(23, ' ') + "-1.000E+999" + " <= Zahl <= " + "1.000E+999";
}

std::string meldung_grundfrequenz_null(Feld feld, const std::string& text) {
  const bool frequenz = feld == Feld::E_f1;
  return std::string("Ihre Eingabe für die ") +
         (frequenz ? "Grundfrequenz   " : "Grundkreisfrequenz   ") + text +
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

Uebernahmeergebnis feld_uebernehmen(Feld feld, const std::string& feldtext, Schaltungszustand& z) {
  const std::string text = kommas_ersetzen(feldtext);
  Leseergebnis gelesen;
  try {
    gelesen = zahl_lesen(text);
  } catch (const Gleitkommafehler&) {
    return abgelehnt(meldung_keine_zahl(text));
  }
  if (gelesen.position != 0) return abgelehnt(meldung_unzulaessige_zeichen(text));
  if (!im_bereich(gelesen.wert)) return abgelehnt(meldung_ausserhalb(text));

  // The canonical text is written even when the zero test of the fundamental
  // refuses the value afterwards: the field then shows "0.00000".
  std::string kanonisch = zahl_e6_oder_f5(gelesen.wert);
  if (ist_grundfrequenz(feld) && gelesen.wert == 0) {
    return {false, meldung_grundfrequenz_null(feld, text), std::move(kanonisch)};
  }
  speichern(feld, gelesen.wert, z);
  return {true, std::string(), std::move(kanonisch)};
}

// libFuzzer target over the number reader and the take-over of every entry
// field. The first input byte picks the field, the rest is the field's text.
// Every invariant that fails aborts with a short note, so that libFuzzer
// keeps the input as a crash.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "analyse/gleitkomma.h"
#include "analyse/zahltext.h"
#include "analyse/zustand.h"
#include "eingabe/felder.h"
#include "eingabe/uebernahme.h"
#include "eingabe/zahl_lesen.h"
#include "tests/eingabe/parameter_testhilfe.h"
#include "tests/testhilfe.h"

namespace {

void pruefen(bool gilt, const char* was, const std::string& text) {
  if (gilt) return;
  std::fprintf(stderr, "Verletzt: %s\nText: \"%s\"\n", was, text.c_str());
  std::abort();
}

// The reader's verdict: a fault, a position, or a value.
struct Urteil {
  bool fehler = false;
  Leseergebnis ergebnis;
};

Urteil lesen(const std::string& text) {
  Urteil u;
  try {
    u.ergebnis = zahl_lesen(text);
  } catch (const Gleitkommafehler& f) {
    pruefen(f.art() == Gleitkommaart::Ueberlauf, "nur Ueberlauf beim Lesen", text);
    u.fehler = true;
  } catch (...) {
    pruefen(false, "fremde Ausnahme aus zahl_lesen", text);
  }
  return u;
}

// A whole number whose mantissa has at most 19 significant digits is
// accumulated exactly and then scaled with one correct rounding, so it must
// equal the C library's correctly rounded conversion, subnormals included;
// only the fixed limits of the scale (infinite from 5120, 0 from -5120) differ.
void mit_c_bibliothek_vergleichen(const std::string& text, long double wert) {
  std::size_t i = text.find_first_not_of(' ');
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  long long signifikant = 0, nachkomma = 0, exponent = 0;
  bool punkt = false, ziffer_gesehen = false, fuehrend = true;
  for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
    if (text[i] == '.') {
      punkt = true;
      continue;
    }
    ziffer_gesehen = true;
    if (punkt) ++nachkomma;
    if (text[i] != '0') fuehrend = false;
    if (!fuehrend) ++signifikant;
  }
  if (!ziffer_gesehen) return;  // "." and "e5" are numbers here, not for strtold
  if (i < text.size()) {
    const std::string exponententext = text.substr(i + 1);
    if (exponententext.size() > 6) return;
    exponent = std::atoll(exponententext.c_str());
  }
  const long long s = exponent - nachkomma;
  if (signifikant > 19 || s >= 5120 || s <= -5120) return;
  pruefen(bitgleich(wert, std::strtold(text.c_str(), nullptr)), "korrekt gerundet", text);
}

void leser_pruefen(const std::string& text, const Urteil& u) {
  if (u.fehler) return;
  const int p = u.ergebnis.position;
  pruefen(p >= 0 && static_cast<std::size_t>(p) <= text.size() + 1, "Position im Text", text);
  pruefen(p != 0 || !std::isnan(u.ergebnis.wert), "kein NaN", text);
  if (p == 0 && std::isfinite(u.ergebnis.wert)) mit_c_bibliothek_vergleichen(text, u.ergebnis.wert);
}

std::string kommas_ersetzen(std::string text) {
  for (char& c : text)
    if (c == ',') c = '.';
  return text;
}

// A message made of a fixed beginning, the quoted text and a fixed end. The
// quote is the text itself, or a beginning of it followed by "…" and never
// longer than 80 characters of 4 bytes; a text of at most 80 printable ASCII
// characters is always quoted whole.
bool meldung_passt(const std::string& meldung, const std::string& vorne, const std::string& t,
                   const std::string& hinten) {
  if (meldung.size() < vorne.size() + hinten.size() || meldung.compare(0, vorne.size(), vorne) ||
      meldung.compare(meldung.size() - hinten.size(), hinten.size(), hinten))
    return false;
  const std::string zitat =
      meldung.substr(vorne.size(), meldung.size() - vorne.size() - hinten.size());
  if (zitat == t) return true;
  const bool kurz = t.size() <= 80 &&
                    std::all_of(t.begin(), t.end(), [](char c) { return c >= ' ' && c <= '~'; });
  const std::string ende = "…";
  if (kurz || zitat.size() < ende.size() || zitat.size() > 4 * 80 + ende.size()) return false;
  const std::size_t n = zitat.size() - ende.size();
  return zitat.compare(n, ende.size(), ende) == 0 && n < t.size() &&
         t.compare(0, n, zitat, 0, n) == 0;
}

void abgelehnt_pruefen(Feld feld, const std::string& text, const Uebernahmeergebnis& e,
                       const Urteil& u) {
  const std::string t = kommas_ersetzen(text);
  const std::string eingabe = "Ihre Eingabe   ";
  const long double b = zehnerpotenz(999);
  if (u.fehler) {
    pruefen(meldung_passt(e.meldung, eingabe, t, "\rist keine zulässige Zahl!"), "Meldung Fehler",
            text);
  } else if (u.ergebnis.position != 0) {
    pruefen(meldung_passt(e.meldung, eingabe, t, "\renthält unzulässige Zeichen!"),
            "Meldung Zeichen", text);
  } else if (!(u.ergebnis.wert <= b && u.ergebnis.wert >= -b)) {
    pruefen(meldung_passt(e.meldung, eingabe, t,
                          "   liegt ausserhalb des zulässigen Wertebereiches!\r" +
                              std::string(23, ' ') + "-1.000E+999 <= Zahl <= 1.000E+999"),
            "Meldung Bereich", text);
  } else {
    const bool f1 = feld == Feld::E_f1;
    pruefen(u.ergebnis.wert == 0 && (f1 || feld == Feld::E_w1), "Null nur bei f1/w1", text);
    const std::string vorne =
        std::string("Ihre Eingabe für die ") + (f1 ? "Grundfrequenz   " : "Grundkreisfrequenz   ");
    const std::string hinten = std::string("   ist nicht zulässig!\r") + (f1 ? "f1" : "w1") +
                               "   muss   positiv und ungleich Null sein!";
    pruefen(meldung_passt(e.meldung, vorne, t, hinten), "Meldung Grundfrequenz", text);
    pruefen(e.neuer_feldtext == "0.00000", "Feldtext 0.00000", text);
    return;
  }
  pruefen(!e.neuer_feldtext.has_value(), "kein Feldtext bei Ablehnung", text);
}

void angenommen_pruefen(const std::string& text, const Uebernahmeergebnis& e, const Urteil& u,
                        const Schaltungszustand& z) {
  pruefen(e.meldung.empty() && e.neuer_feldtext.has_value(), "angenommen mit Feldtext", text);
  pruefen(!u.fehler && u.ergebnis.position == 0 &&
              *e.neuer_feldtext == zahl_e6_oder_f5(u.ergebnis.wert),
          "Feldtext aus dem gelesenen Wert", text);
  // Every entry lies within +-B; only w1 = 2pi * f1 may exceed it as a derived value.
  const long double b = zehnerpotenz(999);
  const std::vector<long double> werte = parameter(z);
  bool gespeichert = false;
  for (std::size_t i = 0; i < werte.size(); ++i) {
    const long double grenze = i == parameter_w1 ? produkt_roh(ZWEI_PI, b) : b;
    pruefen(std::isfinite(werte[i]) && std::fabs(werte[i]) <= grenze,
            "Parameter endlich und im Bereich", text);
    gespeichert = gespeichert || bitgleich(werte[i], u.ergebnis.wert) ||
                  bitgleich(werte[i], std::fabs(u.ergebnis.wert));
  }
  pruefen(gespeichert, "Wert gespeichert", text);

  // The redraw writes " " + text into the field; leaving it again must read
  // back to a value with the same canonical text. A deep subnormal keeps fewer
  // bits than six digits hold: at the lower edge of a decade (e.g. 1.00000E-4945
  // reads to a value below 1E-4945, written 9.99998E-4946) the written text may
  // change once, but the second take-over gives the same text as the first.
  const std::string kanonisch = *e.neuer_feldtext;
  const Urteil zurueck = lesen(" " + kanonisch);
  pruefen(!zurueck.fehler && zurueck.ergebnis.position == 0, "Feldtext lesbar", kanonisch);
  const std::string zweiter = zahl_e6_oder_f5(zurueck.ergebnis.wert);
  if (std::fpclassify(u.ergebnis.wert) != FP_SUBNORMAL) {
    pruefen(zweiter == kanonisch, "Feldtext stabil", kanonisch);
    return;
  }
  const Urteil dritter = lesen(" " + zweiter);
  pruefen(!dritter.fehler && dritter.ergebnis.position == 0, "Feldtext lesbar", zweiter);
  pruefen(zahl_e6_oder_f5(dritter.ergebnis.wert) == zweiter, "Feldtext stabil ab der zweiten",
          kanonisch);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse == 0) return 0;
  const Feld feld = alle_felder[daten[0] % alle_felder.size()];
  const std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);

  leser_pruefen(text, lesen(text));

  Schaltungszustand z;
  startwerte_setzen(z);
  const std::vector<long double> vorher = parameter(z);
  Uebernahmeergebnis e;
  try {
    e = feld_uebernehmen(feld, text, z);
  } catch (...) {
    pruefen(false, "Ausnahme aus feld_uebernehmen", text);
  }
  const Urteil gelesen = lesen(kommas_ersetzen(text));
  if (e.angenommen) {
    angenommen_pruefen(text, e, gelesen, z);
    return 0;
  }
  const std::vector<long double> nachher = parameter(z);
  for (std::size_t i = 0; i < vorher.size(); ++i) {
    pruefen(bitgleich(vorher[i], nachher[i]), "Ablehnung speichert nichts", text);
  }
  abgelehnt_pruefen(feld, text, e, gelesen);
  return 0;
}

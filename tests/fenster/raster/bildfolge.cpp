/*
 * Builds sets of circuit entries and plays each through a fixed sequence of four pictures on a
 * canvas, with no window behind it. A set starts from the start values, has its texts taken over
 * by the entry code, and one state then runs through all four pictures, so each inherits what the
 * earlier ones left in it. A floating-point fault ends only the picture it occurs in and is passed
 * to the callback as a flag. Beside this, a frequency response can be drawn from extreme values
 * written straight into the state, image bytes can be hashed, and the drawing commands of the
 * start picture extracted.
 */
#include "bildfolge.h"

#include <cmath>
#include <limits>
#include <random>

#include "analyse/gleitkomma.h"
#include "analyse/uefkt.h"
#include "analyse/zustand.h"
#include "eingabe/uebernahme.h"
#include "fenster/ansichten/anzeigefelder.h"
#include "fenster/ansichten/ausgangsansicht.h"
#include "fenster/ansichten/eingabeansicht.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/ansichten/frequenzgang.h"

namespace {

// The controls the input view writes into: nothing to show here.
class Ohnefelder : public Anzeigefelder {
 public:
  void feld_text(Feld, const std::string&) override {}
  void feld_farbe(Feld, Farbe) override {}
  void label_text(Wertlabel, const std::string&) override {}
  Farbe inaktiv_farbe() const override { return clBtnFace; }
};

// The window's redraw cycle: the ground, the refresh, the input view, then the
// transfer function of the chosen output.
void zeichenlauf(Leinwand& l, Schaltungszustand& z) {
  Ohnefelder felder;
  grund_legen(l, fensterfarbe(z), z.farbe_text);
  ue_anz(l, z, felder);
  uefkt_berechnen(z, z.ua_wahl);
}

// Runs one handler; a floating-point fault ends it, as in the window.
bool handler(const std::function<void()>& ablauf) {
  // Only Gleitkommafehler is turned into true; other exceptions pass through to the caller. What
  // the handler drew or changed before the fault stays as it is.
  try {
    ablauf();
    return false;
  } catch (const Gleitkommafehler&) {
    return true;
  }
}

// ---------------------------------------------------------------------------
// Random field texts

class Zufall {
 public:
  explicit Zufall(std::uint64_t saat) : gen_(saat) {}
  // 0 .. n - 1; the generator's output is the same on every platform.
  int zahl(int n) { return static_cast<int>(gen_() % static_cast<std::uint64_t>(n)); }
  // Draws 0 .. 99, so 0 is never true and 100 always is. Each call uses up one number of the
  // generator, whatever the answer.
  bool ja(int prozent) { return zahl(100) < prozent; }

  // A number text of the kinds a user may type: plain ones, zeros, very large
  // and very small ones up to the ends of the entry range.
  std::string zahltext(bool mit_vorzeichen) {
    // One draw picks the kind by percentage: 0 .. 11 a zero, 12 .. 16 an end of the range, the
    // rest digits with an exponent. Adding, dropping or reordering draws changes every later text
    // of the same seed.
    const int art = zahl(100);
    // Without a permitted sign, ja(30) is not called and no number is drawn.
    std::string text = mit_vorzeichen && ja(30) ? "-" : "";
    if (art < 12) {
      text += ja(50) ? "0" : "0.000";
      return text;
    }
    if (art < 17) {
      static const char* const enden[] = {"1E+999",  "1E-999",  "9.99E+998",
                                          "1E-4940", "1E-4950", "3.7E-4951"};
      text += enden[zahl(6)];
      return text;
    }
    // Up to six digits with the point somewhere among them, or none.
    const std::string ziffern = std::to_string(1 + zahl(999999));
    // The point may stand at either end: "4711" becomes ".4711" for 0, "47.11" for 2 and stays
    // "4711" for 4.
    const std::size_t punkt = static_cast<std::size_t>(zahl(static_cast<int>(ziffern.size()) + 1));
    text.append(ziffern, 0, punkt);
    if (punkt < ziffern.size()) {
      text += '.';
      text.append(ziffern, punkt, std::string::npos);
    }
    // Kinds 17 .. 66 give exponents -6 .. 6, 67 .. 83 give 10 .. 999, and 84 .. 99 give -10 ..
    // -999.
    int exponent;
    if (art < 67)
      exponent = zahl(13) - 6;
    else if (art < 84)
      exponent = 10 + zahl(990);
    else
      exponent = -10 - zahl(990);
    text += "E";
    text += std::to_string(exponent);
    return text;
  }

 private:
  std::mt19937_64 gen_;
};

Parametersatz zufallssatz(Zufall& z, int nummer) {
  Parametersatz satz;
  satz.name = "zufall ";
  satz.name += std::to_string(nummer);
  for (Feld feld : alle_felder) {
    // A field left out here gets no entry and so keeps its start value in the picture sequence.
    if (!z.ja(55)) continue;
    // Only the fields named here can get a minus sign; the others get zero or positive texts.
    const bool vorzeichen = feld == Feld::EA0 || feld == Feld::EP1 || feld == Feld::EP2 ||
                            feld == Feld::EP3 || feld == Feld::EP4;
    satz.eingaben.emplace_back(feld, z.zahltext(vorzeichen));
  }
  satz.ua_wahl = 1 + z.zahl(5);
  return satz;
}

std::vector<Parametersatz> feindliche_saetze() {
  using enum Feld;
  // Each row holds a name, the entries in the order they are taken over, and the output choice
  // from 1 to 5.
  return {
      {"alle Amplituden 0", {{EA0, "0"}, {EA1, "0"}, {EA2, "0"}, {EA3, "0"}, {EA4, "0"}}, 3},
      {"R1 = R3 = 0: Fehler in der Übertragungsfunktion", {{E_r1, "0"}, {E_r3, "0"}}, 3},
      {"R3 = 0, Ausgang U R3", {{E_r3, "0"}}, 3},
      {"L = C = 0, Ausgang U L", {{E_l, "0"}, {E_c, "0"}}, 4},
      {"alle Bauteile 1E+999",
       {{E_r1, "1E+999"}, {E_r2, "1E+999"}, {E_r3, "1E+999"}, {E_l, "1E+999"}, {E_c, "1E+999"}},
       5},
      {"alle Bauteile 1E-999",
       {{E_r1, "1E-999"}, {E_r2, "1E-999"}, {E_r3, "1E-999"}, {E_l, "1E-999"}, {E_c, "1E-999"}},
       2},
      {"f1 = 1E+999", {{E_f1, "1E+999"}}, 4},
      {"f1 = 1E-999", {{E_f1, "1E-999"}}, 5},
      {"Amplituden 1E+999", {{EA0, "-1E+999"}, {EA1, "1E+999"}, {EA3, "1E+999"}}, 1},
      {"Amplituden subnormal", {{EA0, "-1E-4940"}, {EA1, "1E-4945"}, {EA2, "3E-4950"}}, 3},
      {"Phasen ±1E+999", {{EP1, "1E+999"}, {EP2, "-1E+999"}, {EA2, "5"}}, 2},
      {"negative Phasen", {{EP1, "-30"}, {EP3, "-143.13"}, {EA2, "12.5"}, {EP2, "-45.5"}}, 1},
      {"Oberschwingungen winzig gegen die Grundschwingung",
       {{EA1, "1E+30"}, {EA2, "1E-30"}, {EA3, "0"}, {EA0, "0"}},
       3},
      {"nur Gleichanteil", {{EA1, "0"}, {EA3, "0"}, {EA0, "-7.5"}}, 3},
      {"nur eine Oberschwingung", {{EA1, "0"}, {EA3, "0"}, {EA0, "0"}, {EA4, "3"}}, 5},
  };
}

}  // namespace

// The start values come first, which volles_startbild relies on, then the hostile sets, then the
// random ones. The seed is fixed, so a larger count only appends: "zufall 1" is the same set for 1
// as for 100. Zero or less adds no random sets.
std::vector<Parametersatz> parametersaetze(int zufaellige) {
  std::vector<Parametersatz> saetze{{"Startwerte", {}, 3}};
  for (Parametersatz& s : feindliche_saetze()) saetze.push_back(std::move(s));
  Zufall zufall(20261216);
  for (int i = 1; i <= zufaellige; ++i) saetze.push_back(zufallssatz(zufall, i));
  return saetze;
}

const char* bildname(Bild bild) {
  switch (bild) {
    case Bild::erster_zeichenlauf:
      return "erster Zeichenlauf";
    case Bild::ausgang:
      return "UA anzeigen";
    case Bild::frequenzgang:
      return "Frequenzgang";
    case Bild::ausgang_nach_frequenzgang:
      return "UA anzeigen nach Frequenzgang";
  }
  return "?";
}

void bildfolge_zeichnen(Leinwand& leinwand, const Parametersatz& satz, bool hell,
                        const std::function<void(Bild, bool)>& fertig) {
  Schaltungszustand z;
  z.invertiert = hell;
  palette_setzen(z, leinwand);
  startwerte_setzen(z);
  for (const auto& [feld, text] : satz.eingaben) feld_uebernehmen(feld, text, z);
  z.ua_wahl = static_cast<std::uint8_t>(satz.ua_wahl);
  // The handler runs as an argument, so the picture is finished, or broken off, before fertig is
  // called. All four calls are made even if an earlier picture faulted, as long as nothing else is
  // thrown.
  fertig(Bild::erster_zeichenlauf, handler([&] { zeichenlauf(leinwand, z); }));
  // No redraw cycle comes first: the output view goes on top of the picture already there, here
  // and again after the frequency response.
  fertig(Bild::ausgang, handler([&] { ua_anz(leinwand, z); }));
  // A fault in the redraw cycle skips the frequency response, as both share one handler.
  fertig(Bild::frequenzgang, handler([&] {
           zeichenlauf(leinwand, z);
           frequenzgang_zeichnen(leinwand, z);
         }));
  fertig(Bild::ausgang_nach_frequenzgang, handler([&] { ua_anz(leinwand, z); }));
}

// No handler surrounds the drawing, so a floating-point fault reaches the caller. The same seed
// gives the same values.
void extremer_frequenzgang(Leinwand& leinwand, std::uint64_t saat, bool hell) {
  Zufall zufall(saat);
  Schaltungszustand z;
  z.invertiert = hell;
  palette_setzen(z, leinwand);
  startwerte_setzen(z);
  leinwand.Refresh(fensterfarbe(z));
  static const long double werte[] = {0.0L,     1.0L,
                                      -1.0L,    1e-300L,
                                      -1e-300L, 1e300L,
                                      -1e300L,  1e4000L,
                                      -1e4000L, 180.0L,
                                      -180.0L,  1e9L,
                                      -1e9L,    std::numeric_limits<long double>::quiet_NaN(),
                                      1e-4940L, 2.5e6L,
                                      -2.5e6L};
  constexpr int anzahl = sizeof werte / sizeof werte[0];
  // Half the values come from the table, the others are whole numbers from -1000 to 1000.
  auto wert = [&] {
    return zufall.ja(50) ? werte[zufall.zahl(anzahl)] : zufall.zahl(2001) - 1000.0L;
  };
  // One index serves both arrays, so Phi_f needs at least as many elements as G_f; the same holds
  // for dPhi and G below.
  for (std::size_t i = 0; i < z.G_f.size(); ++i) {
    z.G_f[i] = wert();
    z.Phi_f[i] = wert();
  }
  for (std::size_t i = 0; i < z.G.size(); ++i) {
    z.G[i] = wert();
    z.dPhi[i] = wert();
  }
  z.Gmax = wert();
  frequenzgang_zeichnen(leinwand, z);
}

// The 64-bit FNV-1a hash: xor first, then multiply, with overflow wrapping modulo 2^64. The order
// of the bytes counts, and zero bytes give the initial value.
std::uint64_t bild_hash(const std::uint8_t* bytes, std::size_t anzahl) {
  std::uint64_t h = 14695981039346656037ULL;
  for (std::size_t i = 0; i < anzahl; ++i) {
    h ^= bytes[i];
    h *= 1099511628211ULL;
  }
  return h;
}

std::vector<Zeichenbefehl> volles_startbild() {
  LeinwandAufzeichnung aufzeichnung;
  // The temporary vector lives until this call returns, so passing its first element by reference
  // is valid.
  bildfolge_zeichnen(aufzeichnung, parametersaetze(0).front(), false, [](Bild, bool) {});
  std::vector<Zeichenbefehl>& b = aufzeichnung.befehle;
  // Keeps the commands from the last Refresh on, that one included. If none was recorded, the
  // index stays 0 and the whole recording is returned.
  std::size_t letzter_refresh = 0;
  for (std::size_t i = 0; i < b.size(); ++i)
    if (b[i].art == Befehlsart::Refresh) letzter_refresh = i;
  return {b.begin() + static_cast<std::ptrdiff_t>(letzter_refresh), b.end()};
}

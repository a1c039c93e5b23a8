// Fingerprint of the whole analysis as the window shows it, for comparing
// builds: the native x87 arithmetic against the software type, and x86
// against ARM64. For every random parameter set (hostile ones included) the
// fields are taken over from random texts as a user types them, then the
// redraw cycle, the output view and the frequency response run on a recording
// canvas. Every text and coordinate drawn (so every pixel row of every
// curve), every field and label text with its colour, every refusal, every
// fault, and every value of the state after each step as its number text go
// into one stream whose 64-bit hash is the set's fingerprint.
//
//   analyse_abdruck schreiben STARTWERT ANZAHL DATEI    one line "index hash" per set
//   analyse_abdruck pruefen STARTWERT DATEI [SEKUNDEN]  recomputes the sets in order
//                                                       (within the time, if given)
//                                                       and compares them
//   analyse_abdruck zeigen STARTWERT INDEX              the whole stream of one set
#include <chrono>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "analyse/gleitkomma.h"
#include "analyse/uefkt.h"
#include "analyse/zahltext.h"
#include "analyse/zustand.h"
#include "eingabe/felder.h"
#include "eingabe/uebernahme.h"
#include "fenster/ansichten/ausgangsansicht.h"
#include "fenster/ansichten/eingabeansicht.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/ansichten/frequenzgang.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "xoshiro.h"

namespace {

// The same sets from the same seed on every machine.
class Zufall : public Xoshiro256 {
 public:
  using Xoshiro256::Xoshiro256;
  // A whole number from von to bis, both included.
  long long zahl(long long von, long long bis) {
    return von + static_cast<long long>((*this)() % static_cast<std::uint64_t>(bis - von + 1));
  }
  bool prozent(int p) { return zahl(0, 99) < p; }
};

// Texts a user may type that lie at the edges of what the entry and the
// analysis take: zeros, both ends of the entry range, subnormals, signs,
// commas, and texts that are refused.
constexpr std::string_view feindliche_texte[] = {
    "0",
    "-0",
    ",",
    "1E+999",
    "-1E+999",
    "1E-999",
    "1E-4940",
    "3.6E-4951",
    "1.1E+999",
    "1E+5000",
    "0E+5000",
    "12 V",
    "",
    "1e",
    "1,5",
    "-.5",
    "9.999999E+998",
    "1E+300",
    "1E-300",
    "5.3E+20",
    "-7.77E+25",
    "1E19",
    "0.5",
    "360",
    "-180",
    "1E-9",
    "1E+9",
    "2.5E-4933",
    "1.8225997659412373013e-4951",
};

std::string ziffern(Zufall& z, int anzahl) {
  std::string t;
  for (int i = 0; i < anzahl; ++i) t += static_cast<char>('0' + z.zahl(0, 9));
  return t;
}

// A decimal number as a user might type it, over a decade range that the
// draw chooses: everyday values mostly, large and tiny ones often enough.
std::string zufallszahl(Zufall& z) {
  std::string t;
  if (z.prozent(20)) t += '-';
  t += ziffern(z, static_cast<int>(z.zahl(1, z.prozent(10) ? 24 : 6)));
  if (z.prozent(60)) {
    t += z.prozent(20) ? ',' : '.';
    t += ziffern(z, static_cast<int>(z.zahl(0, 6)));
  }
  const int klasse = static_cast<int>(z.zahl(0, 9));
  const long long bereich = klasse < 6 ? 6 : klasse < 8 ? 60 : klasse < 9 ? 999 : 4960;
  const long long exponent = z.zahl(-bereich, bereich);
  if (exponent != 0 || z.prozent(10)) {
    t += 'E';
    t += std::to_string(exponent);
  }
  return t;
}

std::string zufallstext(Zufall& z) {
  if (z.prozent(25)) {
    constexpr auto anzahl = static_cast<long long>(std::size(feindliche_texte));
    return std::string(feindliche_texte[z.zahl(0, anzahl - 1)]);
  }
  return zufallszahl(z);
}

// The stream that is hashed: everything that reaches the screen or the state.
class Strom {
 public:
  void text(std::string_view t) {
    inhalt_ += t;
    inhalt_ += '\n';
  }
  // A value of the state as the window would print it: the sine and atan2
  // of the two arithmetics may differ in the last bit, which no text shows.
  void zahl(long double x) {
    inhalt_ += zahl_e6(x);
    inhalt_ += ' ';
  }
  void ganz(long long n) { inhalt_ += std::to_string(n) + ' '; }
  void farbe(Farbe f) {
    ganz(f.r);
    ganz(f.g);
    ganz(f.b);
  }
  // FNV-1a over the whole stream.
  std::uint64_t hash() const {
    std::uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : inhalt_) h = (h ^ c) * 0x100000001b3ULL;
    return h;
  }
  const std::string& inhalt() const { return inhalt_; }

 private:
  std::string inhalt_;
};

class Abdruckfelder : public Anzeigefelder {
 public:
  explicit Abdruckfelder(Strom& strom) : strom_(strom) {}
  void feld_text(Feld feld, const std::string& text) override {
    strom_.text("feldtext " + std::string(feld_name(feld)) + " " + text);
  }
  void feld_farbe(Feld feld, Farbe farbe) override {
    strom_.text("feldfarbe " + std::string(feld_name(feld)));
    strom_.farbe(farbe);
  }
  void label_text(Wertlabel label, const std::string& text) override {
    strom_.text("label " + std::to_string(static_cast<int>(label)) + " " + text);
  }
  Farbe inaktiv_farbe() const override { return clBtnFace; }

 private:
  Strom& strom_;
};

void zustand_schreiben(const Schaltungszustand& z, Strom& s) {
  s.text("zustand " + z.ua_name);
  for (long double x : z.A) s.zahl(x);
  for (long double x : z.Phi) s.zahl(x);
  for (long double x : {z.f1, z.w1, z.R1, z.R2, z.R3, z.L, z.C, z.num0, z.num1, z.num2, z.den0,
                        z.den1, z.den2, z.Gmax, z.UE_eff, z.UA_eff, z.Umin, z.Umax})
    s.zahl(x);
  for (const auto* feld : {&z.G, &z.dPhi, &z.Ueff, &z.UA_A})
    for (long double x : *feld) s.zahl(x);
  for (long double x : z.G_f) s.zahl(x);
  for (long double x : z.Phi_f) s.zahl(x);
  for (long double x : z.ue_t) s.zahl(x);
  for (long double x : z.ua_t) s.zahl(x);
  s.text("");
}

void befehle_schreiben(const LeinwandAufzeichnung& l, Strom& s) {
  for (const Zeichenbefehl& b : l.befehle) {
    s.ganz(static_cast<int>(b.art));
    for (int k : {b.x1, b.y1, b.x2, b.y2, b.pen.Width, static_cast<int>(b.pen.Style),
                  static_cast<int>(b.brush.Style), b.font.Height})
      s.ganz(k);
    for (Farbe f : {b.pen.Color, b.brush.Color, b.font.Color, b.farbe}) s.farbe(f);
    s.text(b.font.Name + "|" + b.text);
  }
}

// One step of the window, as one handler: a fault ends it and is reported
// with the state it leaves.
template <typename Schritt>
bool handler(const char* name, Schritt schritt, Strom& s) {
  s.text(name);
  try {
    schritt();
    return true;
  } catch (const Gleitkommafehler& fehler) {
    s.text(std::string("fehler ") + fehler.what());
    return false;
  }
}

// Set `index` of the series `startwert`: its own generator, so that any set
// can be recomputed alone.
Strom satz_berechnen(std::uint64_t startwert, std::uint64_t index) {
  Zufall z(startwert * 0x100000001b3ULL + index);
  Strom s;
  Schaltungszustand zustand;
  LeinwandAufzeichnung leinwand;
  Abdruckfelder felder(s);
  zustand.invertiert = z.prozent(50);
  palette_setzen(zustand, leinwand);
  startwerte_setzen(zustand);

  for (Feld feld : alle_felder) {
    if (z.prozent(40)) continue;  // the field keeps its start value
    const std::string text = zufallstext(z);
    const Uebernahmeergebnis e = feld_uebernehmen(feld, text, zustand);
    s.text("eingabe " + std::string(feld_name(feld)) + " " + text + " " +
           (e.angenommen ? "angenommen" : e.meldung) + " " + e.neuer_feldtext.value_or("-"));
  }
  zustand.ua_wahl = static_cast<std::uint8_t>(z.zahl(1, 5));

  const bool gezeichnet = handler(
      "alles_zeichnen",
      [&] {
        leinwand.Refresh(clBlack);
        ue_anz(leinwand, zustand, felder);
        uefkt_berechnen(zustand, zustand.ua_wahl);
      },
      s);
  zustand_schreiben(zustand, s);
  if (gezeichnet) {
    handler(
        "frequenzgang", [&] { frequenzgang_zeichnen(leinwand, zustand); }, s);
    handler(
        "ua_anz", [&] { ua_anz(leinwand, zustand); }, s);
    zustand_schreiben(zustand, s);
  }
  befehle_schreiben(leinwand, s);
  return s;
}

int schreiben(std::uint64_t startwert, std::uint64_t anzahl, const char* datei) {
  std::ofstream aus(datei);
  for (std::uint64_t i = 0; i < anzahl; ++i)
    aus << i << ' ' << satz_berechnen(startwert, i).hash() << '\n';
  std::printf("%" PRIu64 " Parametersätze geschrieben\n", anzahl);
  return aus ? 0 : 2;
}

int pruefen(std::uint64_t startwert, const char* datei, double sekunden) {
  std::ifstream ein(datei);
  if (!ein) {
    std::fprintf(stderr, "Kann %s nicht lesen\n", datei);
    return 2;
  }
  const auto beginn = std::chrono::steady_clock::now();
  std::uint64_t index = 0, hash = 0, geprueft = 0, verschieden = 0;
  while (ein >> index >> hash) {
    if (sekunden > 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - beginn).count() > sekunden)
      break;
    ++geprueft;
    if (satz_berechnen(startwert, index).hash() == hash) continue;
    ++verschieden;
    if (verschieden <= 5) std::printf("verschieden: Satz %" PRIu64 "\n", index);
  }
  std::printf("%" PRIu64 " Parametersätze geprüft, %" PRIu64 " verschieden\n", geprueft,
              verschieden);
  return geprueft > 0 && verschieden == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string art = argc > 1 ? argv[1] : "";
  const auto zahl = [&](int i) { return std::strtoull(argv[i], nullptr, 10); };
  if (art == "schreiben" && argc == 5) return schreiben(zahl(2), zahl(3), argv[4]);
  if (art == "pruefen" && (argc == 4 || argc == 5))
    return pruefen(zahl(2), argv[3], argc == 5 ? std::strtod(argv[4], nullptr) : 0);
  if (art == "zeigen" && argc == 4) {
    std::fputs(satz_berechnen(zahl(2), zahl(3)).inhalt().c_str(), stdout);
    return 0;
  }
  std::fputs(
      "Aufruf: analyse_abdruck schreiben STARTWERT ANZAHL DATEI\n"
      "        analyse_abdruck pruefen STARTWERT DATEI [SEKUNDEN]\n"
      "        analyse_abdruck zeigen STARTWERT INDEX\n",
      stderr);
  return 2;
}

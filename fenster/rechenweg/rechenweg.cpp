#include "fenster/rechenweg/rechenweg.h"

#include <array>
#include <cmath>
#include <utility>

#include "analyse/erw_roh.h"
#include "analyse/gleitkomma.h"
#include "analyse/wellen.h"
#include "fenster/rechenweg/komplex.h"

namespace {

using Folge = std::vector<Formel>;

Formel gleich(Formel links, Formel rechts) {
  return folge({std::move(links), op("="), std::move(rechts)});
}

Formel mal(Formel a, Formel b) {
  return folge({std::move(a), op("·"), std::move(b)});
}

Formel zahl(long double wert, Zahlformat format) {
  return zahl_de(wert, format);
}

// A number that follows an operator or is raised to a power keeps its minus
// sign inside parentheses: 90,000° + (−3,756°), (−0,068)².
Formel zahl_geklammert(long double wert, Zahlformat format, const std::string& einheit_text = {}) {
  Formel f = zahl(wert, format);
  const bool negativ = f.negativ;
  if (!einheit_text.empty()) f = folge({f, einheit(einheit_text)});
  return negativ ? klammer(std::move(f)) : f;
}

Formel quadrat_von(long double wert, Zahlformat format) {
  return hoch(zahl_geklammert(wert, format), ganze_zahl(2));
}

// A value with its unit; an empty unit writes the number alone.
Formel groesse(long double wert, const std::string& einheit_text,
               Zahlformat format = Zahlformat::e6) {
  if (einheit_text.empty()) return zahl(wert, format);
  return folge({zahl(wert, format), einheit(einheit_text)});
}

// a + jb with a unit: (a + jb) Ω; a negative imaginary part is written a − jb.
Formel rechtwinklig(long double re, long double im, const std::string& einheit_text) {
  Formel im_zahl = zahl(im, Zahlformat::e6);
  const bool minus = im_zahl.negativ;
  im_zahl.negativ = false;
  Formel summe = folge({zahl(re, Zahlformat::e6), op(minus ? "−" : "+"), j_einheit(), im_zahl});
  if (einheit_text.empty()) return summe;
  return folge({klammer(std::move(summe)), einheit(einheit_text)});
}

Formel rechtwinklig(Komplex z, const std::string& einheit_text) {
  return rechtwinklig(z.re.w, z.im.w, einheit_text);
}

// r ∠ φ°
Formel polar(long double betrag, long double winkel, const std::string& einheit_text) {
  return folge({groesse(betrag, einheit_text), op("∠"), groesse(winkel, "°", Zahlformat::f7_3)});
}

// The symbols of the network, with the section's harmonic as index where the
// quantity belongs to it.
Formel R(int i) {
  return bezeichner("R", std::to_string(i));
}
Formel omega(int k) {
  return bezeichner("ω", std::to_string(k));
}
Formel XL() {
  return bezeichner("X", "L");
}
Formel XC() {
  return bezeichner("X", "C");
}
Formel Z2() {
  return bezeichner("Z", "2");
}
Formel Zp() {
  return bezeichner("Z", "p");
}
Formel Z() {
  return bezeichner("Z");
}
Formel UE(int k) {
  return zeiger("U", "E," + std::to_string(k));
}
Formel UA(int k) {
  return zeiger("U", "A," + std::to_string(k));
}
Formel phi(int k) {
  return bezeichner("φ", std::to_string(k));
}
Formel phiA(int k) {
  return bezeichner("φ", "A," + std::to_string(k));
}
Formel I(int k) {
  return zeiger("I", std::to_string(k));
}
Formel U_bauteil(const std::string& name) {
  return zeiger("U", name);
}
Formel H(int k) {
  return bezeichner("H", std::to_string(k));
}

// Sets a real result: "links = value unit".
void reell(Schritt& s, const Formel& links, Erw wert, std::string einheit_text,
           Zahlformat format = Zahlformat::e6) {
  s.art = Ergebnisart::Reell;
  s.wert_re = wert.w;
  s.format = format;
  s.einheit = std::move(einheit_text);
  s.ergebnis = gleich(links, groesse(wert.w, s.einheit, format));
}

// Sets a complex result: "links = (a + jb) unit = r unit ∠ φ°".
void komplex(Schritt& s, const Formel& links, Komplex wert, std::string einheit_text) {
  s.art = Ergebnisart::Komplex;
  s.wert_re = wert.re.w;
  s.wert_im = wert.im.w;
  s.betrag = komplex_betrag(wert).w;
  s.winkel_grad = komplex_winkel_grad(wert).w;
  s.einheit = std::move(einheit_text);
  s.ergebnis = folge({links, op("="), rechtwinklig(wert, s.einheit), op("="),
                      polar(s.betrag, s.winkel_grad, s.einheit)});
}

// The document under construction. Each step is appended with its name and
// formulas before its value is computed, so that a fault of the computation
// leaves the failing step as the last one, and rechenweg_erstellen writes the
// fault's text into it.
class Aufbau {
 public:
  Aufbau(Rechenweg& rw, const Schaltungszustand& z, std::optional<Gleitkommafehler> programmfehler)
      : rw_(rw), z_(z), programmfehler_(std::move(programmfehler)) {}

  void abschnitt(int k, std::string titel) {
    Abschnitt a;
    a.k = k;
    a.titel = std::move(titel);
    rw_.abschnitte.push_back(std::move(a));
  }

  Schritt& schritt(std::string name, Formel formel, Formel mit_zahlen = {}) {
    Abschnitt& a = rw_.abschnitte.back();
    Schritt s;
    s.nummer = static_cast<int>(a.schritte.size()) + 1;
    s.name = std::move(name);
    s.formel = std::move(formel);
    s.mit_zahlen = std::move(mit_zahlen);
    a.schritte.push_back(std::move(s));
    return a.schritte.back();
  }

  // Sets a result the form shows: the route's value is kept for the tests,
  // the step writes the program's value. When the program's analysis
  // faulted, the form shows none of its values: a harmonic's steps then show
  // the route's own value, so that the route runs on to the step where it
  // fails itself, and the total, which needs the whole analysis, ends with
  // the program's fault.
  void formwert(Schritt& s, const Formel& links, Erw route, Formwert welcher, long double programm,
                std::string einheit_text, Zahlformat format) {
    reell(s, links, route, std::move(einheit_text), format);
    if (programmfehler_) {
      const bool gesamt = welcher == Formwert::Ausgang_eff || welcher == Formwert::Eingang_eff ||
                          welcher == Formwert::Klirrfaktor_aus ||
                          welcher == Formwert::Klirrfaktor_ein;
      if (gesamt) throw *programmfehler_;
      return;
    }
    s.formwert = welcher;
    s.programmwert = programm;
    s.ergebnis = gleich(links, groesse(programm, s.einheit, format));
  }

  bool programm_fehlerfrei() const { return !programmfehler_; }

  // A step that writes values only the program's analysis gives.
  void programmwerte_noetig() const {
    if (programmfehler_) throw *programmfehler_;
  }

  void zeiger_setzen(const Zeigersatz& satz) { rw_.abschnitte.back().zeiger = satz; }

  void plausibilitaet(std::string text) { rw_.abschnitte.back().plausibilitaet = std::move(text); }

  const Schaltungszustand& z() const { return z_; }

 private:
  Rechenweg& rw_;
  const Schaltungszustand& z_;
  std::optional<Gleitkommafehler> programmfehler_;
};

// The route's values of one harmonic that the total and the diagram need.
struct Harmonische {
  Erw betrag_h{0};   // |H_k|
  Erw amplitude{0};  // Û_A,k (signed for k = 0)
};

std::string zahltext(long double wert, Zahlformat format = Zahlformat::e6) {
  return zahl_de_text(wert, format);
}

// The ratio of the chosen output's voltage to the input voltage, from the
// impedances: the voltage divider R_1, jX_L or Z_p over Z, and for R_2 and C
// the second divider of Û_p over Z_2.
struct Teiler {
  Formel formel;
  Formel mit_zahlen;
  Komplex wert;
};

// H of the output when the capacitor is open (ω_k·C = 0): no current in the
// branch R_2–C, so U_R2 = 0 and U_C = U_p.
Teiler teiler_ohne_c(std::uint8_t wahl, Komplex Z_ges, Komplex Z_p) {
  const Formel Zw = rechtwinklig(Z_ges, "Ω");
  const Formel Zpw = rechtwinklig(Z_p, "Ω");
  if (wahl == 2) return {ganze_zahl(0), ganze_zahl(0), Komplex{}};
  return {bruch(Zp(), Z()), bruch(Zpw, Zw), Z_p / Z_ges};
}

Teiler teiler_berechnen(std::uint8_t wahl, const Schaltungszustand& z, Komplex Z_ges, Komplex Z_p,
                        Komplex Z_2, Erw X_L, Erw X_C, bool c_offen) {
  if (c_offen && (wahl == 2 || wahl == 3 || wahl == 5)) return teiler_ohne_c(wahl, Z_ges, Z_p);
  const Formel Zw = rechtwinklig(Z_ges, "Ω");
  const Formel Zpw = rechtwinklig(Z_p, "Ω");
  const Formel Z2w = rechtwinklig(Z_2, "Ω");
  switch (wahl) {
    case 1:
      return {bruch(R(1), Z()), bruch(groesse(z.R1, "Ω"), Zw), Komplex{z.R1, 0} / Z_ges};
    case 2:
      return {mal(bruch(Zp(), Z()), bruch(R(2), Z2())),
              mal(bruch(Zpw, Zw), bruch(groesse(z.R2, "Ω"), Z2w)),
              Z_p / Z_ges * (Komplex{z.R2, 0} / Z_2)};
    case 4:
      return {bruch(folge({j_einheit(), XL()}), Z()),
              bruch(folge({j_einheit(), groesse(X_L.w, "Ω")}), Zw), Komplex{0, X_L} / Z_ges};
    case 5:
      return {mal(bruch(Zp(), Z()), bruch(folge({op("−"), j_einheit(), XC()}), Z2())),
              mal(bruch(Zpw, Zw), bruch(folge({op("−"), j_einheit(), groesse(X_C.w, "Ω")}), Z2w)),
              Z_p / Z_ges * (Komplex{0, -X_C} / Z_2)};
    case 3:
      return {bruch(Zp(), Z()), bruch(Zpw, Zw), Z_p / Z_ges};
    default:
      // No output chosen yet: the program's numerator is 0, and so is H.
      return {ganze_zahl(0), ganze_zahl(0), Komplex{}};
  }
}

// The number of whole turns (multiples of 360°) to add to `winkel` to come
// nearest to `ziel`.
int volle_drehungen(long double ziel, Erw winkel) {
  const Erw abstand = (Erw(ziel) - winkel) / 360;
  return static_cast<int>(int64_gerundet80(erw80_aus_ld(abstand.w)));
}

// The gain, its angle, the output's amplitude and phase: the four values of a
// harmonic that the form shows, from the route's H_k.
Harmonische ausgang_der_harmonischen(Aufbau& a, int k, Komplex h) {
  const Schaltungszustand& z = a.z();
  Harmonische e;
  Schritt& s1 = a.schritt("Betrag der Übertragungsfunktion",
                          gleich(betrag_von(H(k)), wurzel_aus(folge({
                                                       hoch(funktion("Re", H(k)), ganze_zahl(2)),
                                                       op("+"),
                                                       hoch(funktion("Im", H(k)), ganze_zahl(2)),
                                                   }))));
  s1.mit_zahlen = gleich(betrag_von(H(k)), wurzel_aus(folge({
                                               quadrat_von(h.re.w, Zahlformat::e6),
                                               op("+"),
                                               quadrat_von(h.im.w, Zahlformat::e6),
                                           })));
  e.betrag_h = komplex_betrag(h);
  a.formwert(s1, betrag_von(H(k)), e.betrag_h, Formwert::Verstaerkung, z.G[k], "", Zahlformat::e5);

  Schritt& s2 = a.schritt("Phasenverschiebung", gleich(funktion("arg", H(k)),
                                                       funktion("arctan2", folge({
                                                                               funktion("Im", H(k)),
                                                                               op(";"),
                                                                               funktion("Re", H(k)),
                                                                           }))));
  s2.mit_zahlen =
      gleich(funktion("arg", H(k)), funktion("arctan2", folge({
                                                            zahl(h.im.w, Zahlformat::e6),
                                                            op(";"),
                                                            zahl(h.re.w, Zahlformat::e6),
                                                        })));
  const bool unbestimmt = h.re.w == 0 && h.im.w == 0;
  s2.route_unbestimmt = unbestimmt;
  if (unbestimmt && k > 0) {
    s2.erlaeuterung =
        "H = 0: Der Winkel ist hier nicht bestimmt. Die Frequenzgangtabelle zeigt den Winkel des "
        "Nenners der Übertragungsfunktion mit umgekehrtem Vorzeichen.";
  }
  Erw winkel_route = !unbestimmt               ? komplex_winkel_grad(h)
                     : a.programm_fehlerfrei() ? Erw(z.dPhi[k])
                                               : Erw(0);
  // An angle is fixed only up to whole turns. The frequency-response table
  // takes the numerator's angle minus the denominator's, which may lie a turn
  // away from arg H in -180..180; the step names the turn it adds.
  if (!unbestimmt && a.programm_fehlerfrei()) {
    const int drehungen = volle_drehungen(z.dPhi[k], winkel_route);
    if (drehungen != 0) {
      winkel_route = winkel_route + Erw(360) * drehungen;
      s2.erlaeuterung =
          "Ein Winkel ist nur bis auf volle Umdrehungen bestimmt; die "
          "Frequenzgangtabelle zeigt ihn hier um " +
          std::to_string(drehungen * 360) + "° verschoben.";
    }
  }
  a.formwert(s2, funktion("arg", H(k)), winkel_route, Formwert::Phasenverschiebung, z.dPhi[k], "°",
             Zahlformat::f7_3);

  Schritt& s3 = a.schritt(
      "Amplitude der Ausgangsspannung", gleich(UA(k), mal(betrag_von(H(k)), UE(k))),
      gleich(UA(k), mal(zahl(a.programm_fehlerfrei() ? z.G[k] : e.betrag_h.w, Zahlformat::e5),
                        groesse(z.A[k], "V", Zahlformat::e6))));
  e.amplitude = e.betrag_h * z.A[k];
  a.formwert(s3, UA(k), e.amplitude, Formwert::Ausgangsamplitude, z.UA_A[k], "V", Zahlformat::e5);

  if (k > 0) {
    Schritt& s4 = a.schritt(
        "Phase der Ausgangsspannung",
        gleich(phiA(k), folge({phi(k), op("+"), funktion("arg", H(k))})),
        gleich(phiA(k), folge({groesse(z.Phi[k], "°", Zahlformat::f7_3), op("+"),
                               zahl_geklammert(a.programm_fehlerfrei() ? z.dPhi[k] : winkel_route.w,
                                               Zahlformat::f7_3, "°")})));
    s4.route_unbestimmt = unbestimmt;
    const Erw route = Erw(z.Phi[k]) + winkel_route;
    a.formwert(s4, phiA(k), route, Formwert::Ausgangsphase, summe_roh(z.Phi[k], z.dPhi[k]), "°",
               Zahlformat::f7_3);
  }
  return e;
}

const char* const ORDINAL[] = {"Gleichanteil", "Grundschwingung", "2. Harmonische",
                               "3. Harmonische", "4. Harmonische"};

std::string abschnittstitel(int k) {
  return "k = " + std::to_string(k) + ": " + ORDINAL[k];
}

Harmonische gleichanteil(Aufbau& a) {
  const Schaltungszustand& z = a.z();
  a.abschnitt(0, abschnittstitel(0));
  Schritt& s1 = a.schritt("Kreisfrequenz", gleich(omega(0), mal(ganze_zahl(0), omega(1))));
  reell(s1, omega(0), 0, "1/s");

  Schritt& s2 = a.schritt("Spule und Kondensator bei Gleichspannung",
                          folge({XL(), op("="), ganze_zahl(0), op(";"), XC(), op("→"), op("∞")}));
  s2.erlaeuterung =
      "Bei Gleichspannung (k = 0) wirkt die Spule als Kurzschluss (X_L = 0) und der Kondensator "
      "als Unterbrechung (X_C → ∞): durch R_2 und C fließt kein Strom.";

  Schritt& s3 =
      a.schritt("Impedanz des Querzweigs", gleich(Zp(), R(3)), gleich(Zp(), groesse(z.R3, "Ω")));
  reell(s3, Zp(), z.R3, "Ω");

  Schritt& s4 = a.schritt("Gesamtimpedanz", gleich(Z(), folge({R(1), op("+"), R(3)})),
                          gleich(Z(), folge({groesse(z.R1, "Ω"), op("+"), groesse(z.R3, "Ω")})));
  const Erw Z_ges = Erw(z.R1) + z.R3;
  reell(s4, Z(), Z_ges, "Ω");

  Schritt& s5 = a.schritt("Eingangsspannung (Gleichanteil)",
                          gleich(bezeichner("U", "E,0"), bezeichner("A", "0")));
  reell(s5, bezeichner("U", "E,0"), z.A[0], "V");

  Schritt& s6 =
      a.schritt("Strom", gleich(bezeichner("I", "0"), bruch(bezeichner("U", "E,0"), Z())),
                gleich(bezeichner("I", "0"), bruch(groesse(z.A[0], "V"), groesse(Z_ges.w, "Ω"))));
  const Erw I0 = Erw(z.A[0]) / Z_ges;
  reell(s6, bezeichner("I", "0"), I0, "A");

  Schritt& s7 =
      a.schritt("Spannung an R_1", gleich(bezeichner("U", "R1"), mal(R(1), bezeichner("I", "0"))),
                gleich(bezeichner("U", "R1"), mal(groesse(z.R1, "Ω"), groesse(I0.w, "A"))));
  reell(s7, bezeichner("U", "R1"), Erw(z.R1) * I0, "V");

  Schritt& s8 = a.schritt("Spannung an L", gleich(bezeichner("U", "L"), ganze_zahl(0)));
  s8.erlaeuterung = "Die Spule ist für Gleichstrom ein Kurzschluss.";
  reell(s8, bezeichner("U", "L"), 0, "V");

  Schritt& s9 =
      a.schritt("Spannung an R_3", gleich(bezeichner("U", "R3"), mal(R(3), bezeichner("I", "0"))),
                gleich(bezeichner("U", "R3"), mal(groesse(z.R3, "Ω"), groesse(I0.w, "A"))));
  const Erw U3 = Erw(z.R3) * I0;
  reell(s9, bezeichner("U", "R3"), U3, "V");

  Schritt& s10 = a.schritt("Spannung an R_2", gleich(bezeichner("U", "R2"), ganze_zahl(0)));
  s10.erlaeuterung = "Durch R_2 fließt kein Gleichstrom, der Kondensator sperrt ihn.";
  reell(s10, bezeichner("U", "R2"), 0, "V");

  Schritt& s11 = a.schritt("Spannung an C", gleich(bezeichner("U", "C"), bezeichner("U", "R3")),
                           gleich(bezeichner("U", "C"), groesse(U3.w, "V")));
  s11.erlaeuterung = "Ohne Strom durch R_2 liegt die ganze Spannung von R_3 am Kondensator.";
  reell(s11, bezeichner("U", "C"), U3, "V");

  // H_0 for the chosen output: a real voltage divider.
  Formel h_formel;
  Formel h_zahlen;
  Erw h{0};
  switch (z.ua_wahl) {
    case 1:
      h_formel = bruch(R(1), Z());
      h_zahlen = bruch(groesse(z.R1, "Ω"), groesse(Z_ges.w, "Ω"));
      h = Erw(z.R1) / Z_ges;
      break;
    case 3:
    case 5:
      h_formel = bruch(R(3), Z());
      h_zahlen = bruch(groesse(z.R3, "Ω"), groesse(Z_ges.w, "Ω"));
      h = Erw(z.R3) / Z_ges;
      break;
    default:
      // U R2 and U L have no DC part; with no output chosen H is 0 too.
      h_formel = ganze_zahl(0);
      break;
  }
  Schritt& s12 = a.schritt(
      "Übertragungsfaktor",
      gleich(H(0), gleich(bruch(bezeichner("U", "A,0"), bezeichner("U", "E,0")), h_formel)),
      h_zahlen.teile.empty() ? Formel{} : gleich(H(0), h_zahlen));
  reell(s12, H(0), h, "");
  const Harmonische e = ausgang_der_harmonischen(a, 0, Komplex{h, 0});
  a.zeiger_setzen(Zeigersatz{
      {z.A[0], 0}, {I0.w, 0}, {(Erw(z.R1) * I0).w, 0}, {0, 0}, {U3.w, 0}, {0, 0}, {U3.w, 0}});
  a.plausibilitaet(
      "Bei Gleichspannung wirken nur R_1 und R_3 als Spannungsteiler: H_0 = "
      "R_3/(R_1 + R_3) für U R3 und U C, R_1/(R_1 + R_3) für U R1, 0 für U R2 und U L.");
  return e;
}

std::string dominanz(const std::string& gross, long double wert_gross, const std::string& klein,
                     long double wert_klein) {
  return "überwiegt " + gross + " = " + zahltext(wert_gross) + " Ω gegenüber " + klein + " = " +
         zahltext(wert_klein) + " Ω";
}

// The impedances of one harmonic.
struct Impedanzen {
  Erw w{0}, X_L{0}, X_C{0};
  Komplex Z_2, Z_p, Z_ges;
  // ω_k·C = 0 (C = 0, or ω_1 = 0): the capacitor is an open circuit, X_C and
  // Z_2 are infinite and only R_3 remains across.
  bool c_offen = false;
};

// The phasors of one harmonic.
struct Spannungen {
  Komplex U_E, I, U_R1, U_L, U_p, U_R2, U_C;
};

// Step 6 of a harmonic: Z = R_1 + jX_L + Z_p.
Komplex gesamtimpedanz(Aufbau& a, Erw X_L, Komplex Z_p) {
  const Schaltungszustand& z = a.z();
  Schritt& s6 = a.schritt(
      "Gesamtimpedanz", gleich(Z(), folge({R(1), op("+"), j_einheit(), XL(), op("+"), Zp()})),
      gleich(Z(), folge({groesse(z.R1, "Ω"), op("+"), j_einheit(), groesse(X_L.w, "Ω"), op("+"),
                         rechtwinklig(Z_p, "Ω")})));
  const Komplex Z_ges = Komplex{z.R1, X_L} + Z_p;
  komplex(s6, Z(), Z_ges, "Ω");
  return Z_ges;
}

Formel unendlich(Formel links) {
  return folge({std::move(links), op("→"), bezeichner("∞")});
}

// Steps 3 to 6 when ω_k·C = 0: the capacitor blocks, as it does for the DC
// part, and the branch R_2–C drops out; the analysis has no fault here, so
// the route takes the limit a student takes rather than dividing by zero.
Impedanzen ohne_kondensator(Aufbau& a, Schritt& s3, Erw w, Erw X_L) {
  const Schaltungszustand& z = a.z();
  s3.mit_zahlen = gleich(mal(groesse(w.w, "1/s"), groesse(z.C, "F")), ganze_zahl(0));
  s3.ergebnis = unendlich(XC());
  s3.erlaeuterung =
      "Mit ω·C = 0 sperrt der Kondensator wie bei Gleichspannung: "
      "sein Blindwiderstand ist unendlich groß.";

  Schritt& s4 = a.schritt("Impedanz des Zweigs R_2–C",
                          gleich(Z2(), folge({R(2), op("−"), j_einheit(), XC()})));
  s4.ergebnis = unendlich(Z2());
  s4.erlaeuterung = "Der Zweig R_2–C führt keinen Strom.";

  Schritt& s5 = a.schritt("Parallelschaltung von R_3 und Z_2",
                          gleich(Zp(), folge({R(3), op("∥"), Z2(), op("→"), R(3)})),
                          gleich(Zp(), groesse(z.R3, "Ω")));
  const Komplex Z_p{z.R3, 0};
  komplex(s5, Zp(), Z_p, "Ω");

  const Komplex Z_ges = gesamtimpedanz(a, X_L, Z_p);
  return {w, X_L, Erw(0), Komplex{}, Z_p, Z_ges, true};
}

// Steps 1 to 6 of a harmonic: ω_k, the two reactances, the branch R_2–C, the
// parallel circuit and the whole impedance.
Impedanzen impedanzen(Aufbau& a, int k) {
  const Schaltungszustand& z = a.z();

  Schritt& s1 = a.schritt("Kreisfrequenz", gleich(omega(k), mal(ganze_zahl(k), omega(1))),
                          gleich(omega(k), mal(ganze_zahl(k), groesse(z.w1, "1/s"))));
  const Erw w = Erw(k) * z.w1;
  reell(s1, omega(k), w, "1/s");

  Schritt& s2 = a.schritt("Blindwiderstand der Spule", gleich(XL(), mal(omega(k), bezeichner("L"))),
                          gleich(XL(), mal(groesse(w.w, "1/s"), groesse(z.L, "H"))));
  const Erw X_L = w * z.L;
  reell(s2, XL(), X_L, "Ω");

  Schritt& s3 =
      a.schritt("Blindwiderstand des Kondensators",
                gleich(XC(), bruch(ganze_zahl(1), mal(omega(k), bezeichner("C")))),
                gleich(XC(), bruch(ganze_zahl(1), mal(groesse(w.w, "1/s"), groesse(z.C, "F")))));
  if ((w * z.C).w == 0) return ohne_kondensator(a, s3, w, X_L);
  const Erw X_C = Erw(1) / (w * z.C);
  reell(s3, XC(), X_C, "Ω");

  Schritt& s4 = a.schritt(
      "Impedanz des Zweigs R_2–C", gleich(Z2(), folge({R(2), op("−"), j_einheit(), XC()})),
      gleich(Z2(), folge({groesse(z.R2, "Ω"), op("−"), j_einheit(), groesse(X_C.w, "Ω")})));
  const Komplex Z_2{z.R2, -X_C};
  komplex(s4, Z2(), Z_2, "Ω");

  Schritt& s5 =
      a.schritt("Parallelschaltung von R_3 und Z_2",
                gleich(Zp(), gleich(folge({R(3), op("∥"), Z2()}),
                                    bruch(mal(R(3), Z2()), folge({R(3), op("+"), Z2()})))),
                gleich(Zp(), bruch(mal(groesse(z.R3, "Ω"), rechtwinklig(Z_2, "Ω")),
                                   folge({groesse(z.R3, "Ω"), op("+"), rechtwinklig(Z_2, "Ω")}))));
  const Komplex R_3{z.R3, 0};
  const Komplex Z_p = R_3 * Z_2 / (R_3 + Z_2);
  komplex(s5, Zp(), Z_p, "Ω");

  const Komplex Z_ges = gesamtimpedanz(a, X_L, Z_p);
  return {w, X_L, X_C, Z_2, Z_p, Z_ges, false};
}

// Û·(cos φ + j sin φ), as a student reduces it: the phase first to a remainder
// of whole turns (the remainder of two floating-point values is exact, so
// 360 000° is 0°), then the multiples of 90° with their exact cosine and sine,
// the rest through the radian. A phase of many turns would otherwise carry the
// rounding of its radian into a component that is exactly zero.
Komplex eingangszeiger(long double amplitude, long double phase_grad) {
  const Erw a = amplitude;
  long double rest = std::fmod(phase_grad, 360.0L);
  if (rest > 180) rest -= 360;
  if (rest < -180) rest += 360;
  if (rest == 0) return {a, Erw(0)};
  if (rest == 90) return {Erw(0), a};
  if (rest == -90) return {Erw(0), -a};
  if (rest == 180 || rest == -180) return {-a, Erw(0)};
  const Erw rad = Erw(PI_ERW) * rest / 180;
  const Erw viertel = Erw(PI_ERW) / 2;
  return {a * sinus(viertel - rad), a * sinus(rad)};
}

// Steps 7 to 13: the input phasor, the current and the five component voltages.
Spannungen spannungen(Aufbau& a, int k, const Impedanzen& i) {
  const Schaltungszustand& z = a.z();
  const std::string ks = std::to_string(k);
  const Erw& X_L = i.X_L;
  const Erw& X_C = i.X_C;
  const Komplex& Z_2 = i.Z_2;
  const Komplex& Z_p = i.Z_p;
  const Komplex& Z_ges = i.Z_ges;
  Schritt& s7 = a.schritt("Zeiger der Eingangsspannung",
                          gleich(UE(k), folge({bezeichner("A", ks), op("∠"), phi(k)})),
                          gleich(UE(k), polar(z.A[k], z.Phi[k], "V")));
  const Komplex U_E = eingangszeiger(z.A[k], z.Phi[k]);
  komplex(s7, UE(k), U_E, "V");

  Schritt& s8 = a.schritt("Strom", gleich(I(k), bruch(UE(k), Z())),
                          gleich(I(k), bruch(rechtwinklig(U_E, "V"), rechtwinklig(Z_ges, "Ω"))));
  const Komplex I_k = U_E / Z_ges;
  komplex(s8, I(k), I_k, "A");

  Schritt& s9 = a.schritt("Spannung an R_1", gleich(U_bauteil("R1"), mal(R(1), I(k))),
                          gleich(U_bauteil("R1"), mal(groesse(z.R1, "Ω"), rechtwinklig(I_k, "A"))));
  const Komplex U_R1 = Komplex{z.R1, 0} * I_k;
  komplex(s9, U_bauteil("R1"), U_R1, "V");

  Schritt& s10 =
      a.schritt("Spannung an L", gleich(U_bauteil("L"), folge({j_einheit(), XL(), op("·"), I(k)})),
                gleich(U_bauteil("L"),
                       folge({j_einheit(), groesse(X_L.w, "Ω"), op("·"), rechtwinklig(I_k, "A")})));
  const Komplex U_L = Komplex{0, X_L} * I_k;
  komplex(s10, U_bauteil("L"), U_L, "V");

  Schritt& s11 =
      a.schritt("Spannung am Querzweig (an R_3)",
                gleich(U_bauteil("R3"), gleich(zeiger("U", "p"), mal(Zp(), I(k)))),
                gleich(U_bauteil("R3"), mal(rechtwinklig(Z_p, "Ω"), rechtwinklig(I_k, "A"))));
  const Komplex U_p = Z_p * I_k;
  komplex(s11, U_bauteil("R3"), U_p, "V");

  if (i.c_offen) {
    Schritt& s12 = a.schritt("Spannung an R_2", gleich(U_bauteil("R2"), ganze_zahl(0)));
    s12.erlaeuterung = "Ohne Strom im Zweig R_2–C fällt an R_2 nichts ab.";
    komplex(s12, U_bauteil("R2"), Komplex{}, "V");
    Schritt& s13 = a.schritt("Spannung an C", gleich(U_bauteil("C"), zeiger("U", "p")),
                             gleich(U_bauteil("C"), rechtwinklig(U_p, "V")));
    komplex(s13, U_bauteil("C"), U_p, "V");
    return {U_E, I_k, U_R1, U_L, U_p, Komplex{}, U_p};
  }

  Schritt& s12 = a.schritt(
      "Spannung an R_2", gleich(U_bauteil("R2"), mal(bruch(R(2), Z2()), zeiger("U", "p"))),
      gleich(U_bauteil("R2"),
             mal(bruch(groesse(z.R2, "Ω"), rechtwinklig(Z_2, "Ω")), rechtwinklig(U_p, "V"))));
  const Komplex U_R2 = Komplex{z.R2, 0} / Z_2 * U_p;
  komplex(s12, U_bauteil("R2"), U_R2, "V");

  Schritt& s13 = a.schritt(
      "Spannung an C",
      gleich(U_bauteil("C"),
             mal(bruch(folge({op("−"), j_einheit(), XC()}), Z2()), zeiger("U", "p"))),
      gleich(U_bauteil("C"),
             mal(bruch(folge({op("−"), j_einheit(), groesse(X_C.w, "Ω")}), rechtwinklig(Z_2, "Ω")),
                 rechtwinklig(U_p, "V"))));
  const Komplex U_C = Komplex{0, -X_C} / Z_2 * U_p;
  komplex(s13, U_bauteil("C"), U_C, "V");
  return {U_E, I_k, U_R1, U_L, U_p, U_R2, U_C};
}

// The plausibility line of a harmonic: the limits of ω and which part
// dominates the series and the R_2–C branch at this harmonic.
std::string plausibilitaet_der_harmonischen(const Schaltungszustand& z, int k, Erw X_L, Erw X_C,
                                            bool c_offen) {
  const std::string laengs =
      X_L.w >= z.R1 ? dominanz("X_L", X_L.w, "R_1", z.R1) : dominanz("R_1", z.R1, "X_L", X_L.w);
  const std::string quer = c_offen         ? std::string("sperrt C (ω·C = 0)")
                           : X_C.w >= z.R2 ? dominanz("X_C", X_C.w, "R_2", z.R2)
                                           : dominanz("R_2", z.R2, "X_C", X_C.w);
  // Without an inductance nothing blocks as ω grows: C shorts R_2's branch
  // and the network tends to the divider of R_1 and R_3 ∥ R_2.
  const std::string grenze = z.L > 0 ? "L als Unterbrechung, C als Kurzschluss, die Spannung "
                                       "liegt dann fast ganz an L"
                                     : "C als Kurzschluss; ohne Spule (L = 0) bleibt nur der "
                                       "Teiler aus R_1 und R_3 ∥ R_2";
  return "ω → 0: L wirkt als Kurzschluss, C als Unterbrechung; ω → ∞: " + grenze +
         ". Bei k = " + std::to_string(k) + " " + laengs + "; im Zweig R_2–C " + quer + ".";
}

Harmonische harmonische(Aufbau& a, int k) {
  const Schaltungszustand& z = a.z();
  a.abschnitt(k, abschnittstitel(k));
  const Impedanzen i = impedanzen(a, k);
  const Spannungen u = spannungen(a, k, i);

  Teiler t = teiler_berechnen(z.ua_wahl, z, i.Z_ges, i.Z_p, i.Z_2, i.X_L, i.X_C, i.c_offen);
  Schritt& s14 = a.schritt("Übertragungsfunktion",
                           gleich(H(k), gleich(bruch(UA(k), UE(k)), std::move(t.formel))),
                           gleich(H(k), std::move(t.mit_zahlen)));
  komplex(s14, H(k), t.wert, "");

  Harmonische e = ausgang_der_harmonischen(a, k, t.wert);
  auto punkt = [](Komplex c) { return Zeigerpunkt{c.re.w, c.im.w}; };
  a.zeiger_setzen(Zeigersatz{punkt(u.U_E), punkt(u.I), punkt(u.U_R1), punkt(u.U_L), punkt(u.U_p),
                             punkt(u.U_R2), punkt(u.U_C)});
  a.plausibilitaet(plausibilitaet_der_harmonischen(z, k, i.X_L, i.X_C, i.c_offen));
  return e;
}

// One term Û·sin(k ω_1 t + φ) of a voltage as a sum, with the digits of the
// summary boxes: amplitude in 5 significant digits, phase in 3 decimals.
Formel sinusglied(int k, long double amplitude, long double phase) {
  Formel winkel = zahl(phase, Zahlformat::f7_3);
  const bool minus = winkel.negativ;
  winkel.negativ = false;
  return folge({groesse(amplitude, "V", Zahlformat::e5), op("·"),
                funktion("sin", folge({ganze_zahl(k), omega(1), bezeichner("t"),
                                       op(minus ? "−" : "+"), winkel, einheit("°")}))});
}

Formel zeitfunktion_mit_zahlen(const std::string& name, const std::array<long double, 5>& a,
                               const std::array<long double, 5>& phase) {
  Folge teile{bezeichner("u", name), klammer(bezeichner("t")), op("="),
              groesse(a[0], "V", Zahlformat::e5)};
  for (int k = 1; k <= 4; ++k) {
    teile.push_back(op("+"));
    teile.push_back(sinusglied(k, a[k], phase[k]));
  }
  return folge(std::move(teile));
}

Formel zeitfunktion_formel(const std::string& name, const std::string& spannung) {
  return gleich(
      folge({bezeichner("u", name), klammer(bezeichner("t"))}),
      folge({bezeichner("U", spannung + ",0"), op("+"),
             summe_ueber(
                 "k=1", "4",
                 mal(zeiger("U", spannung + ",k"),
                     funktion("sin", folge({bezeichner("k"), omega(1), bezeichner("t"), op("+"),
                                            bezeichner("φ", spannung == "A" ? "A,k" : "k")}))))}));
}

// U_eff = √(U_0² + Σ Û_k²/2)
Formel effektivwert_formel(const std::string& spannung) {
  return gleich(
      bezeichner("U", spannung + ",eff"),
      wurzel_aus(folge(
          {hoch(bezeichner("U", spannung + ",0"), ganze_zahl(2)), op("+"),
           summe_ueber("k=1", "4",
                       bruch(hoch(zeiger("U", spannung + ",k"), ganze_zahl(2)), ganze_zahl(2)))})));
}

Formel effektivwert_zahlen(const std::string& spannung, const std::array<long double, 5>& a,
                           Zahlformat format) {
  Folge summe;
  for (int k = 1; k <= 4; ++k) {
    if (k > 1) summe.push_back(op("+"));
    summe.push_back(quadrat_von(a[k], format));
  }
  return gleich(bezeichner("U", spannung + ",eff"),
                wurzel_aus(folge({quadrat_von(a[0], format), op("+"),
                                  bruch(folge(std::move(summe)), ganze_zahl(2))})));
}

Erw quadrat(Erw x) {
  return x * x;
}

// The output's steps of the total: u_A(t) as a sum, U_A,eff and k_UA.
void gesamt_ausgang(Aufbau& a, const std::array<Harmonische, 5>& h,
                    std::optional<long double> k_ua) {
  const Schaltungszustand& z = a.z();
  std::array<long double, 5> phase_a{};
  for (int k = 1; k <= 4; ++k) phase_a[k] = summe_roh(z.Phi[k], z.dPhi[k]);

  Schritt& s1 =
      a.schritt("Ausgangsspannung als Summe der Harmonischen", zeitfunktion_formel("A", "A"));
  a.programmwerte_noetig();
  s1.ergebnis = zeitfunktion_mit_zahlen("A", z.UA_A, phase_a);

  Schritt& s2 = a.schritt("Effektivwert der Ausgangsspannung", effektivwert_formel("A"),
                          effektivwert_zahlen("A", z.UA_A, Zahlformat::e5));
  Erw summe = quadrat(h[1].amplitude);
  for (int k = 2; k <= 4; ++k) summe = summe + quadrat(h[k].amplitude);
  const Erw ua_eff = wurzel(summe / 2 + quadrat(h[0].amplitude));
  a.formwert(s2, bezeichner("U", "A,eff"), ua_eff, Formwert::Ausgang_eff, z.UA_eff, "V",
             Zahlformat::e6);

  // The output's factor as the program takes it: from the effective value of
  // the whole voltage minus its DC part and its fundamental.
  const Formel wechsel = folge({hoch(bezeichner("U", "A,eff"), ganze_zahl(2)), op("−"),
                                hoch(bezeichner("U", "A,0"), ganze_zahl(2))});
  Schritt& s3 = a.schritt(
      "Klirrfaktor der Ausgangsspannung",
      gleich(bezeichner("k", "UA"),
             mal(wurzel_aus(
                     bruch(folge({wechsel, op("−"),
                                  bruch(hoch(zeiger("U", "A,1"), ganze_zahl(2)), ganze_zahl(2))}),
                           wechsel)),
                 folge({ganze_zahl(100), einheit("%")}))));
  {
    const Formel w_zahlen = folge(
        {quadrat_von(z.UA_eff, Zahlformat::e6), op("−"), quadrat_von(z.UA_A[0], Zahlformat::e5)});
    s3.mit_zahlen = gleich(
        bezeichner("k", "UA"),
        mal(wurzel_aus(bruch(folge({w_zahlen, op("−"),
                                    bruch(quadrat_von(z.UA_A[1], Zahlformat::e5), ganze_zahl(2))}),
                             w_zahlen)),
            folge({ganze_zahl(100), einheit("%")})));
  }
  // The factor with the program's rules: no harmonics 2..4 give 0, no
  // fundamental or no alternating part no factor, and a rounding residue
  // below zero counts as 0. It subtracts squares of nearly equal size where
  // the DC part dominates, so it takes the numbers written above it, the
  // program's amplitudes and effective value, as a student copies them: from
  // the route's own last bits the difference could come out a digit apart.
  const bool ohne_oberschwingung = z.UA_A[2] == 0 && z.UA_A[3] == 0 && z.UA_A[4] == 0;
  const Erw d_ua = ohne_oberschwingung ? Erw(1) : quadrat(z.UA_eff) - quadrat(z.UA_A[0]);
  const Erw n_ua = ohne_oberschwingung
                       ? Erw(0)
                       : quadrat(z.UA_eff) - quadrat(z.UA_A[0]) - quadrat(z.UA_A[1]) / 2;
  if (!k_ua || z.UA_A[1] == 0 || d_ua.w == 0) {
    s3.erlaeuterung =
        "k_UA entfällt: Die Ausgangsspannung hat keine Grundschwingung (Û_A,1 = 0) "
        "oder keinen Wechselanteil.";
    s3.ergebnis = folge({bezeichner("k", "UA"), op(":"), wort("ENTFÄLLT")});
  } else {
    Erw q = n_ua / d_ua;
    if (q.w < 0) q = 0;
    a.formwert(s3, bezeichner("k", "UA"), Erw(100) * wurzel(q), Formwert::Klirrfaktor_aus, *k_ua,
               "%", Zahlformat::f7_3);
  }
}

// The input's steps of the total: u_E(t) as a sum, U_E,eff and k_UE.
void gesamt_eingang(Aufbau& a, std::optional<long double> k_ue) {
  const Schaltungszustand& z = a.z();
  std::array<long double, 5> phase_e = z.Phi;
  Schritt& s4 =
      a.schritt("Eingangsspannung als Summe der Harmonischen", zeitfunktion_formel("E", "E"));
  s4.ergebnis = zeitfunktion_mit_zahlen("E", z.A, phase_e);

  Schritt& s5 = a.schritt("Effektivwert der Eingangsspannung", effektivwert_formel("E"),
                          effektivwert_zahlen("E", z.A, Zahlformat::e6));
  Erw summe_e = quadrat(z.A[1]);
  for (int k = 2; k <= 4; ++k) summe_e = summe_e + quadrat(z.A[k]);
  const Erw ue_eff = wurzel(summe_e / 2 + quadrat(z.A[0]));
  a.formwert(s5, bezeichner("U", "E,eff"), ue_eff, Formwert::Eingang_eff, z.UE_eff, "V",
             Zahlformat::e6);

  Folge n_e, d_e, n_z, d_z;
  for (int k = 1; k <= 4; ++k) {
    Folge& f = d_e;
    if (k > 1) f.push_back(op("+"));
    f.push_back(hoch(zeiger("U", "E," + std::to_string(k)), ganze_zahl(2)));
    if (!d_z.empty()) d_z.push_back(op("+"));
    d_z.push_back(quadrat_von(z.A[k], Zahlformat::e6));
    if (k >= 2) {
      if (!n_e.empty()) n_e.push_back(op("+"));
      n_e.push_back(hoch(zeiger("U", "E," + std::to_string(k)), ganze_zahl(2)));
      if (!n_z.empty()) n_z.push_back(op("+"));
      n_z.push_back(quadrat_von(z.A[k], Zahlformat::e6));
    }
  }
  Schritt& s6 =
      a.schritt("Klirrfaktor der Eingangsspannung",
                gleich(bezeichner("k", "UE"),
                       mal(wurzel_aus(bruch(folge(std::move(n_e)), folge(std::move(d_e)))),
                           folge({ganze_zahl(100), einheit("%")}))),
                gleich(bezeichner("k", "UE"),
                       mal(wurzel_aus(bruch(folge(std::move(n_z)), folge(std::move(d_z)))),
                           folge({ganze_zahl(100), einheit("%")}))));
  const Erw n_ue = quadrat(z.A[2]) + quadrat(z.A[3]) + quadrat(z.A[4]);
  const Erw d_ue = quadrat(z.A[1]) + n_ue;
  if (!k_ue || z.A[1] == 0 || d_ue.w == 0) {
    s6.erlaeuterung = "k_UE entfällt: Die Eingangsspannung hat keine Grundschwingung (Û_E,1 = 0).";
    s6.ergebnis = folge({bezeichner("k", "UE"), op(":"), wort("ENTFÄLLT")});
  } else {
    a.formwert(s6, bezeichner("k", "UE"), Erw(100) * wurzel(n_ue / d_ue), Formwert::Klirrfaktor_ein,
               *k_ue, "%", Zahlformat::f7_3);
  }
}

void gesamt(Aufbau& a, const std::array<Harmonische, 5>& h, std::optional<long double> k_ua,
            std::optional<long double> k_ue) {
  a.abschnitt(-1, "Gesamt");
  gesamt_ausgang(a, h, k_ua);
  gesamt_eingang(a, k_ue);
  // |U_0| <= U_eff <= |U_0| + Σ Û_k/√2: the root of a sum of squares lies
  // between its largest term and the sum of all. Unchecked, as it only
  // writes a text after the last step: it must not turn into a fault there.
  const Schaltungszustand& z = a.z();
  const long double gleich_a = z.UA_A[0] < 0 ? -z.UA_A[0] : z.UA_A[0];
  long double summe = gleich_a;
  const long double wurzel2 = wurzel_roh(2);
  for (int k = 1; k <= 4; ++k) summe = summe_roh(summe, quotient_roh(z.UA_A[k], wurzel2));
  a.plausibilitaet(
      "Der Effektivwert liegt zwischen dem Betrag des Gleichanteils und der Summe "
      "der Effektivwerte aller Anteile, hier " +
      zahltext(gleich_a) + " V ≤ " + zahltext(z.UA_eff) + " V ≤ " + zahltext(summe) +
      " V; ohne 2. bis 4. Harmonische ist der Klirrfaktor 0.");
}

}  // namespace

Rechenweg rechenweg_erstellen(const Schaltungszustand& eingabe) {
  Schaltungszustand z = eingabe;
  std::optional<Gleitkommafehler> programmfehler;
  std::optional<long double> k_ua, k_ue;
  try {
    ue_ua_berechnen(z);
    k_ue = k_ue_berechnen(z);
    k_ua = k_ua_berechnen(z);
  } catch (const Gleitkommafehler& f) {
    programmfehler = f;
  }
  if (z.ua_name.empty()) {
    // uefkt_berechnen sets the name first; a fault before it leaves the copy's.
    static const char* const namen[] = {"", "U R1", "U R2", "U R3", "U L", "U C"};
    z.ua_name = z.ua_wahl <= 5 ? namen[z.ua_wahl] : "";
  }

  Rechenweg rw;
  rw.ua_name = z.ua_name;
  Aufbau a(rw, z, programmfehler);
  try {
    std::array<Harmonische, 5> h{};
    h[0] = gleichanteil(a);
    for (int k = 1; k <= 4; ++k) h[k] = harmonische(a, k);
    gesamt(a, h, k_ua, k_ue);
  } catch (const Gleitkommafehler& f) {
    rw.abgebrochen = true;
    Schritt& s = rw.abschnitte.back().schritte.back();
    s.fehler = f.what();
    s.ergebnis = {};
    s.art = Ergebnisart::Keins;
    s.formwert = Formwert::Keiner;
  }
  return rw;
}

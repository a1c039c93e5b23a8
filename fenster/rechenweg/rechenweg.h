#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analyse/zustand.h"
#include "fenster/rechenweg/formel.h"
#include "fenster/rechenweg/zahlformat.h"

// The worked solution of the current state as data: for each harmonic k = 0..4
// a section of numbered steps from the angular frequency through the
// impedances, the current and the component voltages to the chosen output's
// gain, amplitude and phase, and a section "Gesamt" with the output and input
// voltage as sums, their effective values and distortion factors. The
// front-ends typeset it (MathML, LaTeX, their own layout); this file decides
// no layout.
//
// Every value the form also shows is the program's own value with the digits
// the form shows. The steps compute their way through impedances, as a
// student would, in checked extended arithmetic; the tests hold those values
// against the program's at the digits shown.

// What a step's result is: one real value (an angular frequency, a reactance,
// a magnitude, an angle, an effective value) or a complex one, shown
// rectangular and polar.
enum class Ergebnisart { Reell, Komplex, Keins };

// Which of the form's values a step shows, if any; the step then writes the
// program's value, and `wert_re` is the route's own value of the same quantity.
enum class Formwert {
  Keiner,
  Verstaerkung,        // G[k], as the frequency-response table
  Phasenverschiebung,  // dPhi[k]
  Ausgangsamplitude,   // UA_A[k], as the output box
  Ausgangsphase,       // Phi[k] + dPhi[k]
  Ausgang_eff,         // UA_eff
  Eingang_eff,         // UE_eff
  Klirrfaktor_aus,     // k_UA
  Klirrfaktor_ein,     // k_UE
};

struct Schritt {
  int nummer = 0;            // 1, 2, ... within its section
  std::string name;          // "Blindwiderstand der Spule"
  Formel formel;             // the definition: X_L = ω_k · L
  Formel mit_zahlen;         // the values put in: X_L = 628,319 1/s · 0,1 H
  Formel ergebnis;           // X_L = 62,8319 Ω, or a + jb = r ∠ φ°
  std::string erlaeuterung;  // words instead of or besides a formula (k = 0, H = 0)

  // The route's result: the rectangular parts, and magnitude and angle in
  // degrees for a complex one; a real one has only wert_re.
  Ergebnisart art = Ergebnisart::Keins;
  long double wert_re = 0, wert_im = 0, betrag = 0, winkel_grad = 0;
  std::string einheit;
  Zahlformat format = Zahlformat::e6;

  Formwert formwert = Formwert::Keiner;
  long double programmwert = 0;  // the form's value when formwert is set
  // The route has no value of its own here: the angle of H = 0 is not
  // determined, and the step shows the program's value alone.
  bool route_unbestimmt = false;

  // The fault's German text, as the fault box shows it, when the calculation
  // fails at this step; no step follows it.
  std::string fehler;
};

// The phasors of one complete harmonic section, as the steps computed them,
// for the phasor diagram: rectangular parts in V and A.
struct Zeigerpunkt {
  long double re = 0, im = 0;
};
struct Zeigersatz {
  Zeigerpunkt U_E, I, U_R1, U_L, U_R3, U_R2, U_C;
};

struct Abschnitt {
  int k = 0;          // harmonic number, -1 for "Gesamt"
  std::string titel;  // "k = 1: Grundschwingung", "Gesamt"
  std::vector<Schritt> schritte;
  std::string plausibilitaet;  // one line: what the network does as ω → 0, ω → ∞, what dominates
  std::optional<Zeigersatz> zeiger;  // a harmonic section that ran to its end
};

struct Rechenweg {
  std::string ua_name;  // "U R3"
  std::vector<Abschnitt> abschnitte;
  bool abgebrochen = false;  // a step failed; it is the last step of the last section
};

// The worked solution of z's parameters and output choice. z is copied and
// analysed afresh, so the values are those the form shows after its redraw.
// Never throws for a fault of the arithmetic: that ends the document at the
// failing step.
Rechenweg rechenweg_erstellen(const Schaltungszustand& z);

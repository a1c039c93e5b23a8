/*
 * Cuts a worked solution down to a reading level and a number of revealed steps. The cut works on
 * copies and leaves the source document unchanged, and it blanks the formulas a level hides
 * instead of dropping the step, so step counts are the same at every level.
 */
#include "fenster/rechenweg/stufen.h"

#include <utility>

const char* stufe_name(Stufe stufe) {
  switch (stufe) {
    case Stufe::Formeln:
      return "Formeln";
    case Stufe::Formeln_mit_Zahlen:
      return "Formeln mit Zahlen";
    case Stufe::Ergebnisse:
      return "Ergebnisse";
  }
  return "Formeln";
}

std::vector<Formel> sichtbare_formeln(const Schritt& s, Stufe stufe) {
  std::vector<Formel> f;
  // A formula of kind Folge without parts is empty and is skipped; other kinds are kept even
  // without parts.
  auto dazu = [&f](const Formel& x) {
    if (!x.teile.empty() || x.art != Formelart::Folge) f.push_back(x);
  };
  if (stufe != Stufe::Ergebnisse) dazu(s.formel);
  if (stufe == Stufe::Formeln_mit_Zahlen) dazu(s.mit_zahlen);
  if (stufe != Stufe::Formeln) dazu(s.ergebnis);
  return f;
}

Rechenweg sichtbarer_teil(const Rechenweg& rw, Stufe stufe, int schritte) {
  Rechenweg teil;
  teil.ua_name = rw.ua_name;
  int gezeigt = 0;
  for (const Abschnitt& a : rw.abschnitte) {
    // Checked before the copy, so no empty section follows the cut: with sections of 4 and 6
    // steps, a limit of 4 gives one section, 5 gives two.
    if (schritte >= 0 && gezeigt >= schritte) break;
    Abschnitt b = a;
    b.schritte.clear();
    for (const Schritt& s : a.schritte) {
      if (schritte >= 0 && gezeigt >= schritte) break;
      Schritt t = s;
      if (stufe == Stufe::Ergebnisse) t.formel = {}, t.mit_zahlen = {};
      if (stufe == Stufe::Formeln) t.mit_zahlen = {}, t.ergebnis = {};
      b.schritte.push_back(std::move(t));
      ++gezeigt;
    }
    // The plausibility line and the phasor diagram close a section: they show
    // once the section is complete, the diagram drawing the last steps' values.
    if (b.schritte.size() != a.schritte.size()) {
      b.plausibilitaet.clear();
      b.zeiger.reset();
    }
    teil.abschnitte.push_back(std::move(b));
  }
  // The fault comes after the last step, so it shows only once all steps do.
  teil.abgebrochen = rw.abgebrochen && gezeigt == anzahl_schritte(rw);
  return teil;
}

int anzahl_schritte(const Rechenweg& rw) {
  int n = 0;
  for (const Abschnitt& a : rw.abschnitte) n += static_cast<int>(a.schritte.size());
  return n;
}

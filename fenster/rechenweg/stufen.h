#pragma once

#include <vector>

#include "fenster/rechenweg/formel.h"
#include "fenster/rechenweg/rechenweg.h"

// How it is read: formulas only, formulas with the values put in, or results
// only. A step's visible part for a level: the name always, then the
// formula (Formeln), formula and values put in (Formeln mit Zahlen), or the
// result (Ergebnisse); the result follows in "Formeln mit Zahlen" too.
enum class Stufe { Formeln, Formeln_mit_Zahlen, Ergebnisse };

// The German names of the levels, for the front-ends' controls.
const char* stufe_name(Stufe stufe);

// One step as shown at a level: the formulas in order.
std::vector<Formel> sichtbare_formeln(const Schritt& schritt, Stufe stufe);

// "Schritt für Schritt": the document cut after the first `schritte` steps
// counted over all sections (sections without a visible step left out); a
// negative count shows everything. Each step keeps only what its level shows.
Rechenweg sichtbarer_teil(const Rechenweg& rw, Stufe stufe, int schritte);

// Number of steps of the whole document.
int anzahl_schritte(const Rechenweg& rw);

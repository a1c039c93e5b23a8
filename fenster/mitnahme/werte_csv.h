#pragma once

#include <string>

#include "analyse/zustand.h"

// The values of a setup as a table that German spreadsheets open without a
// dialog: UTF-8 with a byte order mark, ";" between cells, "," as the decimal
// separator, CRLF after every row. Five sections, each under its heading row
// and separated by an empty row:
//
//   Parameter;Wert;Einheit         A0 .. C, then the output's name (Ausgang)
//   k;A UE in V;Phase UE in °;A U R3 in V;Phase U R3 in °;Verstärkung;Phasenverschiebung in °
//                                  k = 0 .. 4
//   Größe;Wert;Einheit             U0eff .. U4eff, UE eff, k UE, U R3 eff, k U R3
//   t in s;UE in V;U R3 in V       the 321 samples of one period
//   w/w1;Verstärkung;Phasenverschiebung in °
//                                  the 331 points of the sweep
//
// The output is named by its voltage, ua_name ("U R3" above). The gain and
// the phase shift have one name in both tables. The distortion factors are
// in percent; one that does not apply reads "ENTFÄLLT", as in the window.
//
// Every number is written with 21 significant digits from the exact decimal
// expansion, correctly rounded, enough to give back its extended value
// exactly: "-1,23456789012345678901E-05", trailing zeros dropped ("4E+01"); a
// zero is "0" or "-0"; infinities and NaNs read "INF", "-INF", "NAN", which a
// spreadsheet keeps as text.
//
// The values are computed here from the parameters and the output choice of
// `z` (ue_ua_berechnen on a copy); like the analysis, this throws
// Gleitkommafehler for parameters that make it fault, and the caller reports
// the fault as it reports it for the picture.
std::string werte_csv(const Schaltungszustand& z);

// One number as the table writes it, without the decimal comma: "4E+01".
std::string csv_zahl(long double v);

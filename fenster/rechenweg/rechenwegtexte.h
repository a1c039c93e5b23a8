#pragma once

// The texts of the worked solution's controls, the same in the window and on
// the page.
namespace rechenwegtext {
inline constexpr const char* titel = "Rechenweg";
inline constexpr const char* teil = "Teil";
inline constexpr const char* stufe = "Stufe";
inline constexpr const char* schrittweise = "Schritt für Schritt";
inline constexpr const char* zurueck = "Zurück";
inline constexpr const char* weiter = "Weiter";
inline constexpr const char* drucken = "Rechenweg drucken";
inline constexpr const char* latex = "Als LaTeX kopieren";
inline constexpr const char* schliessen = "Schließen";
// The visible way in above the form: a menu of the views that teach.
inline constexpr const char* lernen = "Lernen";
}  // namespace rechenwegtext

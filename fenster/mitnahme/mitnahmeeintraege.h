#pragma once

#include <span>

// The context menu on the drawing area, the same in the window and on the
// page: what a user can take away, in the menu's order, with its text and
// the file name offered when saving.

enum class Mitnahme { bild_speichern, bild_kopieren, werte_speichern, verweis_kopieren, drucken };

struct Mitnahmeeintrag {
  Mitnahme aktion;
  // The page's name for the entry.
  const char* kennung;
  const char* text;
  // Only the page prints (the browser's print dialog); the window has no
  // printout.
  bool nur_seite;
};

std::span<const Mitnahmeeintrag> mitnahmeeintraege();

// The file names offered for the picture and for the values.
inline constexpr const char* bilddatei_name = "oberwelle.png";
inline constexpr const char* wertedatei_name = "oberwelle.csv";

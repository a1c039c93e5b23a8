#pragma once

#include <span>
#include <string>
#include <vector>

// The context menu on the drawing area, the same in the window and on the
// page: what a user can take away, in the menu's order, with its text and
// the file name offered when saving.

enum class Mitnahme {
  bild_speichern,
  bild_kopieren,
  werte_speichern,
  verweis_kopieren,
  drucken,
  // Not a take-away but the way into the worked solution, at the end of the
  // menu after a separator; the visible control above the form has it too.
  rechenweg,
};

struct Mitnahmeeintrag {
  Mitnahme aktion;
  // The page's name for the entry.
  const char* kennung;
  const char* text;
  // Only the page prints (the browser's print dialog); the window has no
  // printout.
  bool nur_seite;
  // Opens a view beside the form rather than taking something away: the menu
  // sets it apart with a separator, and the visible control lists it.
  bool ansicht = false;
};

std::span<const Mitnahmeeintrag> mitnahmeeintraege();

// The file names offered for the picture and for the values.
inline constexpr const char* bilddatei_name = "oberwelle.png";
inline constexpr const char* wertedatei_name = "oberwelle.csv";

// Where the menu is shown, and what the front-end there may do, as it reports
// it. A browser grants the clipboard, the offline worker and installing only
// in a secure context (https, or a page from localhost); a browser may also
// lack the clipboard for pictures. The window may do everything.
enum class Mitnahmeort { fenster, seite };

struct Mitnahmelage {
  bool sicherer_kontext = true;
  bool bild_zwischenablage = true;
  bool text_zwischenablage = true;
};

// How an entry is carried out where it stands.
enum class Ausfuehrung {
  // As its text says.
  wie_benannt,
  // The picture is saved as a file, since it cannot go to the clipboard.
  bild_speichern,
  // The link is shown selected in a box, for the user to copy it, since it
  // cannot go to the clipboard.
  verweis_zeigen,
  // A text (the worked solution in LaTeX) is shown selected in a box, for the
  // user to copy it, since it cannot go to the clipboard.
  text_zeigen,
};

struct Menuepunkt {
  const Mitnahmeeintrag* eintrag;
  Ausfuehrung ausfuehrung;
  // Why the entry does something else than its text says, in German, shown
  // with the entry; empty when it does as named.
  std::string hinweis;
};

// The entries the menu shows at the place, in order, each with the way it is
// carried out there.
std::vector<Menuepunkt> mitnahmemenue(Mitnahmeort ort, const Mitnahmelage& lage);

// How "Als LaTeX kopieren" of the worked solution's view is carried out
// where it stands: to the clipboard as named, or shown selected in a box
// (text_zeigen) with the reason.
struct Textkopie {
  Ausfuehrung ausfuehrung = Ausfuehrung::wie_benannt;
  std::string hinweis;
};
Textkopie latex_kopie(const Mitnahmelage& lage);

// What the page says of the features it lacks outside a secure context (using
// it offline, installing it); empty in a secure context.
std::string seitenhinweis(const Mitnahmelage& lage);

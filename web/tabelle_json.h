#pragma once

#include <string>
#include <string_view>

#include "fenster/mitnahme/mitnahmeeintraege.h"

// The control table as JSON for the page, which lays out its controls from
// it: per control its name, kind, container, box, text at creation,
// effective font (inherited from the containers where the row names none),
// and for a control that takes the focus its element number, its place in
// the focus order (as a tab index) and its accessible name and description.
// Also the window's caption at creation and size, the names of the kinds, the
// items of the output choice and the one selected at creation, the numbers
// of the arrow keys, the most characters a field holds, the window's font and
// the face colour of the panels, and the worked solution's controls (the
// names of its parts and levels, its texts, and the numbers of its commands
// and keys by the browser's key names).
std::string steuertabelle_json();

// The context menu as the page shows it where it stands, from what the page
// reports of itself: its entries in order, each by the page's name with its
// text, the way it is carried out ("wie_benannt", "bild_speichern",
// "verweis_zeigen") and the German reason when that is not as named, and
// whether it opens a view (the strip above the form lists those); the page's
// own note on what it lacks (empty when nothing); the file names offered when
// saving; how "Als LaTeX kopieren" is carried out ("wie_benannt" or
// "text_zeigen") with the reason.
std::string mitnahme_json(const Mitnahmelage& lage);

// A JSON string of the text: quotes, backslashes and control characters
// escaped, every other byte (UTF-8 included) as it is.
std::string json_zitat(std::string_view text);

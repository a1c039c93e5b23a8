#pragma once

#include <string>
#include <string_view>

// The control table as JSON for the page, which lays out its controls from
// it: per control its name, kind, container, box, text at creation,
// effective font (inherited from the containers where the row names none),
// and for a control that takes the focus its element number, its place in
// the focus order (as a tab index) and its accessible name and description.
// Also the window's caption at creation and size, the names of the kinds, the
// items of the output choice and the one selected at creation, the numbers
// of the arrow keys, the most characters a field holds, the window's font and
// the face colour of the panels.
std::string steuertabelle_json();

// A JSON string of the text: quotes, backslashes and control characters
// escaped, every other byte (UTF-8 included) as it is.
std::string json_zitat(std::string_view text);

#pragma once

#include <string>
#include <string_view>

// The control table as JSON for the page, which lays out its controls from
// it: per control its name, kind, container, box, caption at creation,
// effective font (inherited from the containers where the row names none),
// accessible name and description, and for a control that takes the focus
// its element number. Also the focus order, the value-label placeholder, the
// items of the output choice and the face colour of the panels.
std::string steuertabelle_json();

// A JSON string of the text: quotes, backslashes and control characters
// escaped, every other byte (UTF-8 included) as it is.
std::string json_zitat(std::string_view text);

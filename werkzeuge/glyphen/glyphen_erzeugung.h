#pragma once

#include <string>
#include <vector>

// Renders the glyphs of glyphen.h from a TrueType file with FreeType
// (monochrome target, full hinting, as the window toolkit did) at the given
// pixel sizes and returns the C++ source of glyphen_daten.cpp. The first
// lines name the font's version and FreeType's, which the glyphs depend on.
// Throws std::runtime_error when the file cannot be read.
std::string glyphendaten_erzeugen(const std::string& schriftdatei,
                                  const std::vector<int>& pixelgroessen);

// The pixel sizes the program draws in: those of its two faces at every scale
// the canvas supports, which are all sizes from round(11 * 0.5) to
// round(13 * 4) pixels.
std::vector<int> programm_pixelgroessen();

#pragma once

#include <string>
#include <string_view>

#include "fenster/ansichten/leinwand.h"
#include "fenster/raster/glyphen.h"
#include "fenster/raster/massstab.h"
#include "fenster/raster/pixelpuffer.h"

// Texts on the canvas, laid out as the window toolkit laid them out: every
// glyph advances by its hinted advance, without kerning; the baseline lies at
// y + ascent, and the cell is ascent + descent rows high.

// The face a font setting draws in on the form. Every name stands for
// Liberation Sans (the program asks for "Arial" and "MS Sans Serif", whose
// metrics it shares; an empty name is the canvas's start face, which is
// Liberation Sans too). A negative height is the pixel size, 0 the start size
// of 11 pixels, a positive one the height of the cell, for which the larger
// form face is taken when its cell fits, else the smaller. Of the two form
// faces (11 and 13 pixels) the nearest one is used, the smaller one on a tie.
const Schriftbild& schriftbild_fuer(const Schrift& schrift);

// The same face drawn at `skala` device pixels per form pixel: the glyphs of
// round(form size * skala) pixels, rendered at that size.
const Schriftbild& schriftbild_fuer(const Schrift& schrift, double skala);

// The size in the glyph data nearest to `pixel`, the smaller one on a tie.
const Schriftbild& schriftbild_in_groesse(long long pixel);

// The code points of a UTF-8 text; every byte that does not begin a valid
// sequence becomes U+FFFD.
std::u32string utf8_zeichen(std::string_view text);

// The width of the text: the sum of the advances. A soft hyphen (U+00AD) has
// no width and shows only as the text's last character.
long long textbreite(const Schriftbild& schrift, std::u32string_view zeichen);

// Draws the glyphs of `geraet` in `farbe` for a text laid out in `form` at
// (x, y) on the form: each glyph at the device position of its pen position
// on the form, on the device row of the form's baseline, so that a text keeps
// its place among the lines around it at any scale, whatever the hinted
// advances of the device size. At a scale of 1, with the same face, the
// glyphs follow one another by their advances with the baseline at y + ascent.
void text_zeichnen(Pixelpuffer& puffer, const Massstab& m, const Schriftbild& form,
                   const Schriftbild& geraet, long long x, long long y, std::u32string_view zeichen,
                   Farbe farbe);

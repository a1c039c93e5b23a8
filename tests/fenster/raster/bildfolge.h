#pragma once

// The pictures of the window for a parameter set, drawn on any canvas with the
// views' real drawing sequence: the pixel comparison of the rasteriser and its
// regression reference draw the same sets the same way.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "eingabe/felder.h"
#include "fenster/ansichten/leinwand.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"

// Field texts typed over the start values, and the output choice.
struct Parametersatz {
  std::string name;
  std::vector<std::pair<Feld, std::string>> eingaben;
  int ua_wahl = 3;
};

// The start values, a fixed list of hostile sets (zeros, extremes of the
// entry range, values that make the analysis fault part-way), then
// `zufaellige` random sets from a fixed seed.
std::vector<Parametersatz> parametersaetze(int zufaellige);

// The pictures of one set, in this order on one canvas: the very first redraw
// after start (its schematic labelled in the canvas's start font), the output
// view over it, a fresh redraw with the frequency-response view, and the
// output view over that.
enum class Bild { erster_zeichenlauf, ausgang, frequenzgang, ausgang_nach_frequenzgang };
inline constexpr std::array<Bild, 4> alle_bilder{
    Bild::erster_zeichenlauf, Bild::ausgang, Bild::frequenzgang, Bild::ausgang_nach_frequenzgang};
const char* bildname(Bild bild);

// Draws the pictures of `satz` in the light (hell) or dark scheme on a canvas
// fresh from its constructor, as the window's handlers do: a floating-point
// fault ends a picture where it arose, the next one starts normally. After
// each picture `fertig` gets the picture and whether a fault ended it.
void bildfolge_zeichnen(Leinwand& leinwand, const Parametersatz& satz, bool hell,
                        const std::function<void(Bild, bool)>& fertig);

// The frequency-response view drawn straight from a state whose sweep the
// analysis could not produce (gains and phases of any size, NaN, a Gmax of
// either sign), so that its curves run to coordinates far outside the window.
void extremer_frequenzgang(Leinwand& leinwand, std::uint64_t saat, bool hell);

// FNV-1a over the bytes of a picture.
std::uint64_t bild_hash(const std::uint8_t* bytes, std::size_t anzahl);

// The drawing calls of the whole last picture of the start values (redraw,
// frequency-response view, output view in the dark scheme): everything from
// its redraw's Refresh on, as the views made them.
std::vector<Zeichenbefehl> volles_startbild();

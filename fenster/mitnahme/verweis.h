#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analyse/zustand.h"
#include "eingabe/felder.h"
#include "fenster/rechenweg/rechenwegsicht.h"

// A link that carries a setup: a URL fragment of name=value pairs joined by
// "&", an optional leading "#". The names are
//   EA0 ... E_c  the sixteen entry fields, with the text as a user types it
//   UA           the output item, "1" to "5"
//   hell         the colour scheme: "1" light, "0" dark
//   ausgang      "1": the output view is shown over the picture
//   fg           "1": the frequency response is shown
//   rw           the worked solution is open: its part, level and revealed
//                steps as rechenwegsicht_schreiben writes them ("1.z")
// (with ausgang=1 and fg=1 the frequency response is drawn first and the
// output view over it, the one order in which the window shows both)
// for example "#EA1=60&EP1=-45.5&E_c=2e-6&UA=5&hell=1&fg=1". Pairs left out
// keep their start values. Names and values are percent-encoded; "+" is a plus
// sign, not a blank. Reading never runs anything: it only sorts the pairs into
// what may be taken over and what is refused.

// The fragment as a whole is refused when it is longer than this (bytes).
inline constexpr std::size_t verweis_hoechstlaenge = 4096;
// A value is refused when its decoded text is longer than this (bytes).
inline constexpr std::size_t verweiswert_hoechstlaenge = 256;

// A pair that is not taken over: "name=value" decoded for showing (the raw
// text where it does not decode) and the German reason.
struct AbgelehntesPaar {
  std::string paar;
  std::string grund;
};

// The view state a link carries; empty means "left out".
struct Verweisansicht {
  std::optional<bool> hell;
  std::optional<bool> ausgang;
  std::optional<bool> frequenzgang;
};

struct Verweis {
  // True when the fragment was refused whole (too long); then nothing else is set
  // but the one entry of `abgelehnt`.
  bool ganz_abgelehnt = false;
  std::vector<std::pair<Feld, std::string>> felder;  // in the fragment's order
  std::optional<int> ua_wahl;                        // 1..5
  Verweisansicht ansicht;
  std::optional<Rechenwegsicht> rechenweg;  // open, as the link names it
  std::vector<AbgelehntesPaar> abgelehnt;   // in the fragment's order
};

// Sorts the pairs of a fragment. A pair is refused when it has no "=", when
// its name is unknown or was seen before, when its percent-encoding is broken
// or does not decode to UTF-8, when its value is too long, or when UA or a
// view flag has a value other than the ones listed above. Empty pairs (as
// between "&&" or after a final "&") are skipped.
Verweis verweis_lesen(std::string_view fragment);

// The fragment, with "#", of the pairs of `verweis`: its fields in their
// order, then UA and the view flags that are set; the empty text when it
// holds no pair. Everything but A-Z a-z 0-9 - . _ ~ is percent-encoded, so
// the fragment is safe in a URL and a shell argument. What `abgelehnt` and
// `ganz_abgelehnt` say is not written.
std::string verweis_schreiben(const Verweis& verweis);

// The field pairs of the link of a setup: one for each parameter of `z` that
// differs in any bit from its start value, in the order of alle_felder, with
// the shortest text that the take-over turns back into exactly the stored
// value (kuerzeste_zahl of it, or the text last typed into the field, in
// `getippt` by the order of alle_felder, without the blanks, zeros and sign
// the reader passes over, where that is shorter in the link and gives the
// same bits: the one text for the few values that no text of up to 21
// digits gives, which only a typed text of more digits reaches). f1 and w1
// set each other, and a setup holds the pair that one of them gave: of E_f1
// and E_w1 the one that gives both back is written (the shorter where both
// do, E_f1 of equal lengths), neither while both hold their start values.
// Applied to the start values field by field, the pairs give every parameter
// of `z` back bit for bit.
std::vector<std::pair<Feld, std::string>> verweisfelder(
    const Schaltungszustand& z,
    const std::array<std::optional<std::string>, alle_felder.size()>& getippt = {});

// The entry that names a field pair whose text the take-over refused.
AbgelehntesPaar verweisfeld_abgelehnt(Feld feld, const std::string& text);

// The fragment of a link given as a whole address ("https://…/#EA0=…"), as a
// fragment with "#" or without it: everything after the first "#", or the
// whole text when it has none.
std::string_view verweis_aus_adresse(std::string_view adresse);

// The link to share: the base address (without a fragment of its own) with
// the fragment after it; the bare fragment when the base is empty.
std::string verweis_adresse(std::string_view basis, const std::string& fragment);

// The text of the one box that names every refused pair, lines separated by
// "\r" (character 13) like the other boxes. Each pair is cut after 60
// characters with "…"; after 12 pairs the rest is counted, not listed. Empty
// when nothing was refused.
std::string verweis_meldung(const std::vector<AbgelehntesPaar>& abgelehnt);

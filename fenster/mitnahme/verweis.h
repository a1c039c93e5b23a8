#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analyse/zustand.h"
#include "eingabe/felder.h"

// A link that carries a setup: a URL fragment of name=value pairs joined by
// "&", an optional leading "#". The names are
//   EA0 ... E_c  the sixteen entry fields, with the text as a user types it
//   UA           the output item, "1" to "5"
//   hell         the colour scheme: "1" light, "0" dark
//   ausgang      "1": the output view is shown over the picture
//   fg           "1": the frequency response is shown
// (with ausgang=1 and fg=1 the frequency response is drawn first and the
// output view over it, the one order in which the window shows both)
// for example "#EA0=40&EA1=80&EP1=0&E_c=1e-6&UA=3&hell=1&fg=1". Pairs left out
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
  std::vector<AbgelehntesPaar> abgelehnt;  // in the fragment's order
};

// Sorts the pairs of a fragment. A pair is refused when it has no "=", when
// its name is unknown or was seen before, when its percent-encoding is broken
// or does not decode to UTF-8, when its value is too long, or when UA or a
// view flag has a value other than the ones listed above. Empty pairs (as
// between "&&" or after a final "&") are skipped.
Verweis verweis_lesen(std::string_view fragment);

// The fragment, with "#", for the sixteen field texts (in the order of
// alle_felder), the output item and the view state: every field not in
// `ausgelassen` and UA are written, a view flag only when it is set. (E_f1 and
// E_w1 set each other when taken over, so a link that is to give the values
// exactly names at most the one entered last.) Everything but A-Z a-z 0-9 - . _ ~
// is percent-encoded, so the fragment is safe in a URL and a shell argument.
std::string verweis_schreiben(const std::array<std::string, alle_felder.size()>& feldtexte,
                              int ua_wahl, const Verweisansicht& ansicht,
                              const std::vector<Feld>& ausgelassen = {});

// The entry that names a field pair whose text the take-over refused.
AbgelehntesPaar verweisfeld_abgelehnt(Feld feld, const std::string& text);

// The fragment of a link given as a whole address ("https://…/#EA0=…"), as a
// fragment with "#" or without it: everything after the first "#", or the
// whole text when it has none.
std::string_view verweis_aus_adresse(std::string_view adresse);

// The link to share: the base address (without a fragment of its own) with
// the fragment after it; the bare fragment when the base is empty.
std::string verweis_adresse(std::string_view basis, const std::string& fragment);

// Takes the field texts of the link over in their order, as leaving each field
// after typing its text would (feld_uebernehmen), and returns the pairs the
// take-over refused. The output item and the view state are the caller's.
std::vector<AbgelehntesPaar> verweis_felder_uebernehmen(const Verweis& verweis,
                                                        Schaltungszustand& z);

// The text of the one box that names every refused pair, lines separated by
// "\r" (character 13) like the other boxes. Each pair is cut after 60
// characters with "…"; after 12 pairs the rest is counted, not listed. Empty
// when nothing was refused.
std::string verweis_meldung(const std::vector<AbgelehntesPaar>& abgelehnt);

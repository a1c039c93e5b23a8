// Writes referenzbilder.h anew from the pictures the rasteriser draws now, and
// says which pictures differ from the hashes compiled in: after a deliberate
// change of what the views draw, one run refreshes the reference and lists
// what the change touched. An entry whose hash stays is written as it stood,
// with the note behind it.
//
//   referenzbilder_schreiben DATEI   (the target `referenzbilder` passes the
//                                     file of the source tree)

#include <cinttypes>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "bildfolge.h"
#include "fenster/raster/rasterleinwand.h"
#include "referenzbilder.h"

namespace {

using Schluessel = std::tuple<int, bool, std::string>;

// Hashes the pixels as they stand at the moment of the call, so a picture has to be hashed before
// anything further is drawn on the same canvas.
std::uint64_t hash(const Rasterleinwand& l) {
  return bild_hash(l.puffer().bytes(), l.puffer().byteanzahl());
}

std::string hex(std::uint64_t wert) {
  // The longest result is "0x", 16 digits, "ULL" and the terminating zero, 22 characters in all.
  char text[24];
  std::snprintf(text, sizeof text, "0x%" PRIx64 "ULL", wert);
  return text;
}

// An entry of the old file: its hash as written and the note behind it.
struct Alter_eintrag {
  // Kept as text rather than as a number, so that digits written in capitals or with leading zeros
  // survive, which hex() would spell differently.
  std::string hash;
  std::string notiz;
};

// The entries of the old file, by set, scheme and picture.
std::map<Schluessel, Alter_eintrag> alte_eintraege(const std::string& text) {
  std::map<Schluessel, Alter_eintrag> eintraege;
  // The hash may stand on the line after the picture's name, but a note counts only on the line
  // where its entry ends. Entries of the second table name no Bild and so do not match.
  static const std::regex eintrag(
      R"(\{(\d+), (true|false), Bild::(\w+),\s*(0x[0-9a-fA-F]+ULL)\},[ \t]*(//[^\n]*)?)");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), eintrag);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    // Without a note m[5] is unmatched and gives an empty string. If a key occurs twice, the later
    // entry wins.
    eintraege[{std::stoi(m[1]), m[2] == "true", m[3]}] = {m[4], m[5]};
  }
  return eintraege;
}

// The name serves both as part of the key and as source text after "Bild::", so it must be spelled
// exactly like the enumerator, and a new enumerator needs its case here.
const char* bildbezeichner(Bild bild) {
  switch (bild) {
    case Bild::erster_zeichenlauf:
      return "erster_zeichenlauf";
    case Bild::ausgang:
      return "ausgang";
    case Bild::frequenzgang:
      return "frequenzgang";
    case Bild::ausgang_nach_frequenzgang:
      return "ausgang_nach_frequenzgang";
  }
  return "";
}

// Ends just before the value of referenz_zufallssaetze; main appends the number and the semicolon.
const char* const kopf =
    R"(// Hashes (FNV-1a over the bytes R, G, B, 255 of each pixel) of the pictures
// the rasteriser draws: every picture of the start values, the hostile sets
// and the first random sets in both schemes, and the frequency-response view
// with coordinates far outside the window. They were first recorded from the
// Qt canvas with QPainter before it gave way to the rasteriser, which drew
// every one of them with the same pixels. A picture changed on purpose since
// then carries a note: "0 V" left out where it would cover "Umin" or "Umax"
// (15 sets whose signal stays on one side of 0 V), or the program's own
// correctly rounded sine and arc tangent in place of the C library's (a pixel
// moved in one set with phases of about 1E+999). Written by
// referenzbilder_schreiben (cmake --build build --target referenzbilder),
// which says which pictures differ.
#pragma once

#include <cstdint>

#include "bildfolge.h"

// The sets: parametersaetze(referenz_zufallssaetze), every one.
inline constexpr int referenz_zufallssaetze = )";

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::cerr << "Aufruf: referenzbilder_schreiben DATEI\n";
    return 2;
  }
  std::string alt;
  {
    // A file that cannot be opened leaves the text empty: no old entries are found, and the table
    // is written with fresh hashes and no notes.
    std::ifstream ein(argv[1]);
    alt.assign(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>());
  }
  const std::map<Schluessel, Alter_eintrag> alte = alte_eintraege(alt);
  // The compiled table decides whether a picture differs, while the file only supplies spelling
  // and notes. The program should therefore be built from the same state of the file it is given.
  std::map<Schluessel, std::uint64_t> bisher;
  for (const Referenzbild& r : referenzbilder)
    bisher[{r.satz, r.hell, bildbezeichner(r.bild)}] = r.hash;

  // The new text is gathered in memory, so the old file stays intact until the last picture has
  // been drawn.
  std::ostringstream neu;
  neu << kopf << referenz_zufallssaetze << ";\n\n"
      << "struct Referenzbild {\n  int satz;\n  bool hell;\n  Bild bild;\n  std::uint64_t "
         "hash;\n};\n\n"
      << "inline constexpr Referenzbild referenzbilder[] = {\n";
  int anzahl = 0, verschieden = 0;
  // Counts the picture and returns true if its hash differs or, with a null vorher, if it has no
  // earlier hash. Hashes 0x1f now and 0x2a before print "0x1fULL statt 0x2aULL".
  const auto melden = [&](const std::string& was, std::uint64_t jetzt,
                          const std::uint64_t* vorher) {
    ++anzahl;
    if (vorher != nullptr && *vorher == jetzt) return false;
    ++verschieden;
    std::cout << was << ": " << hex(jetzt) << (vorher ? " statt " + hex(*vorher) : " (neu)")
              << "\n";
    return true;
  };
  const std::vector<Parametersatz> saetze = parametersaetze(referenz_zufallssaetze);
  // The index s is the set's number in the key. A set inserted at 3 moves the old 3 to 4, where it
  // is compared with the hash of the old 4.
  for (std::size_t s = 0; s < saetze.size(); ++s)
    for (bool hell : {false, true}) {
      // A fresh canvas for each set and scheme keeps pixels of the previous one out of the hashes.
      Rasterleinwand l;
      bildfolge_zeichnen(l, saetze[s], hell, [&](Bild bild, bool) {
        const Schluessel k{static_cast<int>(s), hell, bildbezeichner(bild)};
        const std::uint64_t h = hash(l);
        const auto vorher = bisher.find(k);
        const bool anders = melden("Satz " + std::to_string(s) + " (" + saetze[s].name + "), " +
                                       (hell ? "hell" : "dunkel") + ", " + bildname(bild),
                                   h, vorher == bisher.end() ? nullptr : &vorher->second);
        const auto alt_eintrag = alte.find(k);
        const bool wie_bisher = !anders && alt_eintrag != alte.end();
        neu << "    {" << s << ", " << (hell ? "true" : "false")
            << ", Bild::" << bildbezeichner(bild) << ", "
            << (wie_bisher ? alt_eintrag->second.hash : hex(h)) << "},";
        // A picture that differs loses its note, which belonged to the old hash; a new one has to
        // be added by hand.
        if (wie_bisher && !alt_eintrag->second.notiz.empty())
          neu << "  " << alt_eintrag->second.notiz;
        neu << "\n";
      });
    }
  neu << "};\n\n"
      << "// The frequency-response view from extremer_frequenzgang(saat, hell).\n"
      << "struct Referenz_extrem {\n  int saat;\n  bool hell;\n  std::uint64_t hash;\n};\n\n"
      << "inline constexpr Referenz_extrem referenz_extrembilder[] = {\n";
  // Seeds and schemes come from the compiled table itself, so an earlier hash is always at hand
  // and a run neither adds nor drops entries here.
  for (const Referenz_extrem& r : referenz_extrembilder) {
    Rasterleinwand l;
    extremer_frequenzgang(l, static_cast<std::uint64_t>(r.saat), r.hell);
    const std::uint64_t h = hash(l);
    melden("Frequenzgang weit ausserhalb, Saat " + std::to_string(r.saat) +
               (r.hell ? ", hell" : ", dunkel"),
           h, &r.hash);
    neu << "    {" << r.saat << ", " << (r.hell ? "true" : "false") << ", " << hex(h) << "},\n";
  }
  neu << "};\n";

  // Opening truncates the file, which is why it was read at the start. Binary mode keeps the line
  // ends as "\n" on every platform.
  std::ofstream aus(argv[1], std::ios::binary | std::ios::trunc);
  aus << neu.str();
  if (!aus) {
    std::cerr << argv[1] << " konnte nicht geschrieben werden\n";
    return 1;
  }
  std::cout << verschieden << " von " << anzahl << " Bildern verschieden; " << argv[1]
            << " geschrieben\n";
  // Differing pictures do not count as failure; 1 and 2 stand for a failed write and a wrong call.
  return 0;
}

#include "werkzeuge/glyphen/glyphen_erzeugung.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "fenster/raster/glyphen.h"
#include "fenster/raster/massstab.h"

namespace {

struct Bibliothek {
  FT_Library ft = nullptr;
  Bibliothek() {
    if (FT_Init_FreeType(&ft) != 0) throw std::runtime_error("FreeType startet nicht");
  }
  ~Bibliothek() { FT_Done_FreeType(ft); }
  Bibliothek(const Bibliothek&) = delete;
  Bibliothek& operator=(const Bibliothek&) = delete;
};

struct Gesicht {
  FT_Face face = nullptr;
  Gesicht(FT_Library ft, const std::string& datei) {
    if (FT_New_Face(ft, datei.c_str(), 0, &face) != 0)
      throw std::runtime_error("Schriftdatei nicht lesbar: " + datei);
  }
  ~Gesicht() { FT_Done_Face(face); }
  Gesicht(const Gesicht&) = delete;
  Gesicht& operator=(const Gesicht&) = delete;
};

// The version string of the font's name table (ASCII only).
std::string schriftversion(FT_Face face) {
  const FT_UInt anzahl = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < anzahl; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != TT_NAME_ID_VERSION_STRING)
      continue;
    std::string text;
    // Windows names are UTF-16 big-endian, Macintosh names single bytes.
    const bool breit = name.platform_id == TT_PLATFORM_MICROSOFT;
    for (FT_UInt j = breit ? 1 : 0; j < name.string_len; j += breit ? 2 : 1) {
      const unsigned char c = name.string[j];
      if (c >= 0x20 && c < 0x7F) text += static_cast<char>(c);
    }
    if (!text.empty()) return text;
  }
  return "unbekannt";
}

// Ascent and descent of the text cell in whole pixels, as the window toolkit
// reported them: from the OS/2 table's typographic values when the font asks
// for them, else from its Windows values (the horizontal header's when there
// is no OS/2 table), scaled to the pixel size in 1/64 pixel with the quotient
// truncated, then rounded to whole pixels.
struct Zellmasse {
  int oberlaenge, unterlaenge;
};

Zellmasse zellmasse(FT_Face face, int pixel) {
  long oben = 0, unten = 0;
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  const auto* hhea = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
  constexpr unsigned typografisch = 1u << 7;
  if (os2 != nullptr && (os2->fsSelection & typografisch) != 0) {
    oben = os2->sTypoAscender;
    unten = -os2->sTypoDescender;
  } else if (os2 != nullptr && (os2->usWinAscent != 0 || os2->usWinDescent != 0)) {
    oben = os2->usWinAscent;
    unten = os2->usWinDescent;
  } else if (hhea != nullptr) {
    oben = hhea->Ascender;
    unten = -hhea->Descender;
  } else {
    throw std::runtime_error("Schrift ohne Höhenangaben");
  }
  const long em = face->units_per_EM;
  auto pixel_von = [&](long wert) {
    const long in_64steln = wert * pixel * 64 / em;
    return static_cast<int>((in_64steln + 32) >> 6);
  };
  return {pixel_von(oben), pixel_von(unten)};
}

// Code point of each glyph index; index 0 is .notdef, which has none.
char32_t zeichen_von(int index) {
  if (index >= 1 && index <= 95) return static_cast<char32_t>(0x20 + index - 1);
  if (index >= 96 && index < 192) return static_cast<char32_t>(0xA0 + index - 96);
  return weitere_zeichen[index - 192];
}

struct Gerendert {
  int vorschub, links, oben, breite, hoehe;
  std::vector<std::uint8_t> zeilen;
};

Gerendert rendern(FT_Face face, int index) {
  const FT_UInt glyph = index == 0 ? 0 : FT_Get_Char_Index(face, zeichen_von(index));
  // A symbol the font lacks would draw as the empty box without notice.
  if (index != 0 && glyph == 0) throw std::runtime_error("Zeichen fehlt in der Schrift");
  if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_MONO | FT_LOAD_RENDER) != 0)
    throw std::runtime_error("Glyphe nicht ladbar");
  const FT_GlyphSlot s = face->glyph;
  Gerendert g{static_cast<int>((s->advance.x + 32) >> 6),
              s->bitmap_left,
              s->bitmap_top,
              static_cast<int>(s->bitmap.width),
              static_cast<int>(s->bitmap.rows),
              {}};
  const int bytes = (g.breite + 7) / 8;
  bool gesetzt = false;
  for (int y = 0; y < g.hoehe; ++y)
    for (int b = 0; b < bytes; ++b) {
      const std::uint8_t wert = s->bitmap.buffer[y * s->bitmap.pitch + b];
      g.zeilen.push_back(wert);
      gesetzt |= wert != 0;
    }
  // A glyph without ink (the blank) keeps only its advance.
  if (!gesetzt) {
    g.links = g.oben = g.breite = g.hoehe = 0;
    g.zeilen.clear();
  }
  return g;
}

// "U+00D8" for a glyph index, ".notdef" for 0.
std::string zeichenname(int index) {
  if (index == 0) return ".notdef";
  std::ostringstream name;
  name << "U+" << std::uppercase << std::hex;
  name.width(4);
  name.fill('0');
  name << static_cast<unsigned>(zeichen_von(index));
  return name.str();
}

void schriftbild_schreiben(std::ostringstream& aus, FT_Face face, int pixel) {
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixel)) != 0)
    throw std::runtime_error("Pixelgröße nicht einstellbar");
  std::ostringstream glyphen, bits;
  int anfang = 0;
  for (int i = 0; i < glyphenanzahl; ++i) {
    const Gerendert g = rendern(face, i);
    glyphen << "    {" << g.vorschub << ", " << g.links << ", " << g.oben << ", " << g.breite
            << ", " << g.hoehe << ", " << anfang << "},  // " << zeichenname(i) << "\n";
    for (std::uint8_t wert : g.zeilen) {
      if (anfang % 16 == 0) bits << "\n   ";
      bits << " " << static_cast<int>(wert) << ",";
      ++anfang;
    }
  }
  if (anfang > 0xFFFF) throw std::runtime_error("zu viele Glyphendaten");
  aus << "constexpr std::uint8_t bits_" << pixel << "[] = {" << bits.str() << "\n};\n\n";
  aus << "constexpr Glyphe glyphen_" << pixel << "[glyphenanzahl] = {\n"
      << glyphen.str() << "};\n\n";
}

}  // namespace

std::string glyphendaten_erzeugen(const std::string& schriftdatei,
                                  const std::vector<int>& pixelgroessen) {
  Bibliothek bibliothek;
  Gesicht gesicht(bibliothek.ft, schriftdatei);
  FT_Int major = 0, minor = 0, patch = 0;
  FT_Library_Version(bibliothek.ft, &major, &minor, &patch);
  const std::string datei = schriftdatei.substr(schriftdatei.find_last_of('/') + 1);

  std::ostringstream aus;
  aus << "// Generated by glyphen_erzeugen; do not edit.\n"
      << "// Font: " << datei << ", " << schriftversion(gesicht.face) << "\n"
      << "// FreeType: " << major << "." << minor << "." << patch << "\n"
      << "// Monochrome rendering with full hinting; advances are the hinted ones.\n"
      << "// The test regenerates this file and compares its bytes, so it keeps the\n"
      << "// generator's layout.\n"
      << "// clang-format off\n\n"
      << "#include \"fenster/raster/glyphen.h\"\n\nnamespace {\n\n";
  for (int pixel : pixelgroessen) schriftbild_schreiben(aus, gesicht.face, pixel);
  aus << "constexpr Schriftbild alle[] = {\n";
  for (int pixel : pixelgroessen) {
    const Zellmasse m = zellmasse(gesicht.face, pixel);
    aus << "    {" << pixel << ", " << m.oberlaenge << ", " << m.unterlaenge << ", glyphen_"
        << pixel << ", bits_" << pixel << "},\n";
  }
  aus << "};\n\n}  // namespace\n\nstd::span<const Schriftbild> schriftbilder() {\n"
      << "  return alle;\n}\n// clang-format on\n";
  return aus.str();
}

std::vector<int> programm_pixelgroessen() {
  const long kleinste = std::lround(kleine_formschrift * kleinste_skala);
  const long groesste = std::lround(grosse_formschrift * groesste_skala);
  std::vector<int> groessen;
  for (long pixel = kleinste; pixel <= groesste; ++pixel)
    groessen.push_back(static_cast<int>(pixel));
  return groessen;
}

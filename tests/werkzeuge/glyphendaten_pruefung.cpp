// Regenerates the checked-in glyph data from the installed font with FreeType
// and requires the same bytes: the data is what the toolkit drew, and it must
// not drift from the font it claims to come from. Built only where FreeType
// and Liberation Sans are installed (scripts/umgebung.sh installs both).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "werkzeuge/glyphen/glyphen_erzeugung.h"

namespace {

std::string datei_lesen(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  std::ostringstream inhalt;
  inhalt << ein.rdbuf();
  return inhalt.str();
}

// The lines that name the font's version and FreeType's.
std::string herkunft(const std::string& quelltext) {
  std::istringstream zeilen(quelltext);
  std::string zeile, ergebnis;
  while (std::getline(zeilen, zeile))
    if (zeile.rfind("// Font:", 0) == 0 || zeile.rfind("// FreeType:", 0) == 0)
      ergebnis += zeile + "\n";
  return ergebnis;
}

TEST(Glyphendaten, ErzeugungGibtDieEingecheckteDateiByteGleich) {
  const std::string eingecheckt = datei_lesen(OBERWELLE_GLYPHENDATEN);
  ASSERT_FALSE(eingecheckt.empty()) << OBERWELLE_GLYPHENDATEN;
  const std::string erzeugt =
      glyphendaten_erzeugen(OBERWELLE_SCHRIFTDATEI, programm_pixelgroessen());
  if (herkunft(erzeugt) != herkunft(eingecheckt))
    GTEST_SKIP() << "Andere Schrift- oder FreeType-Version installiert; eingecheckt:\n"
                 << herkunft(eingecheckt) << "installiert:\n"
                 << herkunft(erzeugt);
  EXPECT_TRUE(erzeugt == eingecheckt)
      << "glyphen_daten.cpp weicht ab; neu erzeugen mit glyphen_erzeugen " << OBERWELLE_SCHRIFTDATEI
      << " fenster/raster/glyphen_daten.cpp";
}

}  // namespace

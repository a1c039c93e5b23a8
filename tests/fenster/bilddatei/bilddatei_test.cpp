#include "fenster/bilddatei/bilddatei.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "analyse/wellen.h"
#include "bildfolge.h"
#include "eingabe/uebernahme.h"
#include "fenster/ansichten/eingabeansicht.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/formular/fensterdaten.h"
#include "fenster/mitnahme/python_lauf.h"

namespace {

Schaltungszustand zustand(const Parametersatz& satz, bool hell) {
  Schaltungszustand z;
  startwerte_setzen(z);
  for (const auto& [feld, text] : satz.eingaben) feld_uebernehmen(feld, text, z);
  z.ua_wahl = static_cast<std::uint8_t>(satz.ua_wahl);
  z.invertiert = hell;
  LeinwandAufzeichnung egal;
  palette_setzen(z, egal);
  ue_ua_berechnen(z);
  return z;
}

// The first picture of a set at a scale, as the window draws it after start:
// the drawing stops when it is done.
std::unique_ptr<Rasterleinwand> erstes_bild(const Parametersatz& satz, bool hell, double skala) {
  struct Fertig {};
  auto leinwand =
      std::make_unique<Rasterleinwand>(fenstergroesse.breite, fenstergroesse.hoehe, skala);
  try {
    bildfolge_zeichnen(*leinwand, satz, hell, [](Bild, bool) { throw Fertig{}; });
  } catch (const Fertig&) {
  }
  return leinwand;
}

std::string_view als_text(const std::vector<std::uint8_t>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// The start picture in the dark scheme at the scales 1 and 2 (a device pixel
// ratio of 2) and in the light one at 1: Python's zlib and the independent reader decode each file,
// its CRCs hold, the text chunk holds the link, and the pixels are the canvas's with the parameter
// strip drawn by the rasteriser at the picture's scale. The compressed data stay within 1.3 times
// what zlib's strongest level makes of the same pixels.
TEST(Bilddatei, StartbildMitParameternKleinWieZlib) {
  if (!python_vorhanden()) GTEST_SKIP() << "python3 fehlt";
  const std::string verweis = "https://schule.example/oberwelle/#EA1=60&UA=5";
  const Parametersatz start = parametersaetze(0).front();
  std::string argumente;
  std::vector<std::filesystem::path> dateien;
  const std::pair<bool, double> faelle[] = {{false, 1.0}, {false, 2.0}, {true, 1.0}};
  for (const auto& [hell, skala] : faelle) {
    const auto bild = erstes_bild(start, hell, skala);
    const Schaltungszustand z = zustand(start, hell);
    const std::vector<std::uint8_t> png = bilddatei(*bild, z, verweis);
    Rasterleinwand tafel(parametertafel_breite(), fenstergroesse.hoehe, skala);
    parametertafel_zeichnen(tafel, z);
    std::vector<std::uint8_t> erwartet(bild->puffer().bytes(),
                                       bild->puffer().bytes() + bild->puffer().byteanzahl());
    for (int y = 0; y < bild->hoehe(); ++y)
      std::memcpy(&erwartet[4 * static_cast<std::size_t>(y * bild->breite())],
                  tafel.puffer().bytes() + 4 * static_cast<std::size_t>(y * tafel.breite()),
                  4 * static_cast<std::size_t>(tafel.breite()));
    EXPECT_NE(erwartet,
              std::vector<std::uint8_t>(bild->puffer().bytes(),
                                        bild->puffer().bytes() + bild->puffer().byteanzahl()));
    dateien.push_back(temporaere_datei("bild.png", dateien.size()));
    datei_schreiben(dateien.back(), als_text(png));
    argumente.append(" ").append(dateien.back().string());
    dateien.push_back(temporaere_datei("bild.rgbx", dateien.size()));
    datei_schreiben(dateien.back(), als_text(erwartet));
    argumente.append(" ").append(dateien.back().string());
  }
  std::istringstream ausgabe(python_ausgabe("png_lesen.py", argumente));
  for (const auto& datei : dateien) std::filesystem::remove(datei);
  std::string zeile;
  int gelesen = 0;
  std::string befund;
  while (std::getline(ausgabe, zeile)) {
    if (zeile.starts_with("== ")) {
      ++gelesen;
      continue;
    }
    if (zeile.starts_with("komprimiert ")) {
      long long idat = 0, zlib9 = 0;
      std::sscanf(zeile.c_str(), "komprimiert %lld zlib9 %lld", &idat, &zlib9);
      std::printf("Bild %d: %s (%.2f)\n", gelesen, zeile.c_str(),
                  static_cast<double>(idat) / static_cast<double>(zlib9));
      EXPECT_GT(zlib9, 0);
      EXPECT_LE(idat * 10, zlib9 * 13) << zeile;
      continue;
    }
    if (zeile.starts_with("IHDR")) continue;
    befund += zeile + "\n";
  }
  EXPECT_EQ(gelesen, 3);
  std::string einmal = "tEXt Software oberwelle\ntEXt oberwelle " + verweis +
                       "\nIEND 0 am Ende\nfilter gültig\npixel gleich\n";
  EXPECT_EQ(befund, einmal + einmal + einmal);
}

// The strip shows every field's text as the field shows it, on the field's
// row, its short name and unit beside it, the panels' captions and the output
// chosen; long texts of every field stay inside the strip.
TEST(Bilddatei, ParametertafelZeigtJedesFeld) {
  Parametersatz lang{"lang", {}, 5};
  for (Feld feld : alle_felder) lang.eingaben.emplace_back(feld, "-1.23456e-123");
  for (const Parametersatz& satz : {parametersaetze(0).front(), lang}) {
    SCOPED_TRACE(satz.name);
    const Schaltungszustand z = zustand(satz, false);
    LeinwandAufzeichnung aufzeichnung;
    parametertafel_zeichnen(aufzeichnung, z);
    for (Feld feld : alle_felder) {
      std::string gezeigt = " ";
      gezeigt += feldtext(z, feld);
      const Zeichenbefehl* text = aufzeichnung.text_suchen(gezeigt);
      ASSERT_NE(text, nullptr) << feld_name(feld);
    }
    for (const char* text : {"Tarovel am Eingang", "Werte  der  Bauelemente",
                             "Wahl der Ausgangsspannung", "A0 =", "Phi 4 =", "w1 =", "C ="})
      EXPECT_NE(aufzeichnung.text_suchen(text), nullptr) << text;
    EXPECT_NE(aufzeichnung.text_suchen("UA = " + z.ua_name), nullptr);

    Rasterleinwand breit(fenstergroesse.breite, fenstergroesse.hoehe, 1.0);
    parametertafel_zeichnen(breit, z);
    const Farbe grund = fensterfarbe(z);
    int text_pixel = 0;
    for (int y = 0; y < breit.hoehe(); ++y) {
      for (int x = 0; x < breit.breite(); ++x) {
        const bool im_streifen = x < parametertafel_breite();
        if (!im_streifen) {
          ASSERT_EQ(breit.puffer().farbe(x, y), grund) << x << ", " << y;
        }
        text_pixel += im_streifen && breit.puffer().farbe(x, y) == z.farbe_text;
      }
    }
    EXPECT_GT(text_pixel, 1000);
  }
}

}  // namespace

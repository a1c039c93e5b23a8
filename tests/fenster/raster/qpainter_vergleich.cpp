// Draws every picture of the window once through the Qt canvas (QPainter) and
// once through the rasteriser and compares them pixel by pixel: the views for
// the start values, hostile and random parameter sets in both schemes, the
// frequency-response view with coordinates far outside the window, and sweeps
// over the primitives (lines, rectangles, ellipses, texts) beyond what the
// views use. With --referenz DATEI it also writes the hashes of a subset of the
// pictures as the data of the rasteriser's regression test.
//
//   raster_qpainter_vergleich [ZUFALLSSAETZE] [--referenz DATEI]

#include <QApplication>
#include <QImage>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bildfolge.h"
#include "fenster/anwendung.h"
#include "fenster/leinwand_qt.h"
#include "fenster/raster/rasterleinwand.h"

namespace {

// The Qt picture in the rasteriser's byte order: red, green, blue, 255.
std::vector<std::uint8_t> rgbx(const QImage& bild) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(bild.width()) * bild.height() * 4);
  for (int y = 0; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) {
      // QImage::pixel returns the colour unpremultiplied whatever the image's storage format. Its
      // alpha is dropped and 255 written instead, so alpha never counts as a difference on the Qt
      // side.
      const QRgb p = bild.pixel(x, y);
      bytes.insert(bytes.end(),
                   {static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
                    static_cast<std::uint8_t>(qBlue(p)), 255});
    }
  return bytes;
}

// Counts differing pixels, not bytes: a pixel off in all three channels counts once. The loop runs
// over the Qt bytes and reads the raster at the same offsets, so both pictures must have the same
// dimensions.
long long unterschiede(const std::vector<std::uint8_t>& qt, const Pixelpuffer& raster) {
  long long n = 0;
  const std::uint8_t* r = raster.bytes();
  for (std::size_t i = 0; i < qt.size(); i += 4)
    if (std::memcmp(&qt[i], r + i, 4) != 0) ++n;
  return n;
}

// Running tally of one group of comparisons. zaehlen keeps the picture and pixel counts, while
// mit_fehler is raised directly by the caller that learns of a fault.
struct Bilanz {
  long long bilder = 0;
  long long abweichende_bilder = 0;
  long long abweichende_pixel = 0;
  long long mit_fehler = 0;
  std::string beispiele;

  // Takes the number of differing pixels of one picture. After calls with 0, 5 and 3 the tally
  // stands at 3 pictures, 2 of them deviating, and 8 deviating pixels.
  void zaehlen(long long pixel, const std::string& was) {
    ++bilder;
    if (pixel == 0) return;
    ++abweichende_bilder;
    abweichende_pixel += pixel;
    // The length is tested before appending, so the last example may run past 400 characters but
    // is never cut. Later deviations still enter the totals.
    if (beispiele.size() < 400) beispiele += "\n    " + was + ": " + std::to_string(pixel);
  }
  // Each example starts with its own line break, so the list follows the summary line directly and
  // an empty list leaves nothing behind.
  void ausgeben(const char* titel) const {
    std::printf("%s: %lld Bilder, %lld abweichend, %lld abweichende Pixel%s\n", titel, bilder,
                abweichende_bilder, abweichende_pixel, beispiele.c_str());
    if (mit_fehler > 0)
      std::printf("  davon %lld durch einen Gleitkommafehler beendet\n", mit_fehler);
  }
};

// One line of the reference data. For the views satz is the index into the parameter sets and bild
// the enumerator's source text; for the extreme sweeps satz carries the seed and bild the marker
// "extrem", by which referenz_schreiben sorts the entries into its two tables.
struct Referenzeintrag {
  int satz;
  bool hell;
  std::string bild;
  std::uint64_t hash;
};

// ---------------------------------------------------------------------------
// The views

// The enumerator's name in C++ source.
std::string bildbezeichner(Bild bild) {
  // There is no default branch, so a compiler with switch warnings can point out an enumerator
  // added to Bild but not named here. The text goes verbatim into generated C++ and must stay a
  // valid expression.
  switch (bild) {
    case Bild::erster_zeichenlauf:
      return "Bild::erster_zeichenlauf";
    case Bild::ausgang:
      return "Bild::ausgang";
    case Bild::frequenzgang:
      return "Bild::frequenzgang";
    case Bild::ausgang_nach_frequenzgang:
      return "Bild::ausgang_nach_frequenzgang";
  }
  return "";
}

// Runs the whole sequence on the Qt canvas first, then on the rasteriser, and compares picture by
// picture. Each scheme gets fresh canvases, because the sequence expects one straight from its
// constructor. The hashes are taken from the Qt pictures, so the reference does not depend on what
// the rasteriser drew.
void ansichten_vergleichen(const std::vector<Parametersatz>& saetze, int referenzsaetze,
                           Bilanz& bilanz, std::vector<Referenzeintrag>& referenz) {
  for (std::size_t s = 0; s < saetze.size(); ++s) {
    for (bool hell : {false, true}) {
      // The pictures of a sequence are drawn over one another on the same canvas, so each must be
      // copied out in the callback before the next one begins.
      std::map<Bild, std::vector<std::uint8_t>> qt_bilder;
      LeinwandQt qt;
      bildfolge_zeichnen(qt, saetze[s], hell,
                         [&](Bild bild, bool) { qt_bilder[bild] = rgbx(qt.bild()); });
      Rasterleinwand raster;
      bildfolge_zeichnen(raster, saetze[s], hell, [&](Bild bild, bool fehler) {
        const std::string was = saetze[s].name + (hell ? " hell, " : " dunkel, ") + bildname(bild);
        bilanz.zaehlen(unterschiede(qt_bilder[bild], raster.puffer()), was);
        // Counted in the raster run alone; counting in the Qt callback as well would enter the
        // same faulted picture twice.
        if (fehler) ++bilanz.mit_fehler;
        // The first referenzsaetze sets go into the reference, and their index is stored as satz,
        // so the order of the sets is part of the data.
        if (static_cast<int>(s) < referenzsaetze) {
          const std::vector<std::uint8_t>& b = qt_bilder[bild];
          referenz.push_back(
              {static_cast<int>(s), hell, bildbezeichner(bild), bild_hash(b.data(), b.size())});
        }
      });
    }
  }
}

// Seeds run from 1 to anzahl, each in both schemes on fresh canvases. The first referenzanzahl
// seeds also go into the reference, so 20 seeds give 40 entries.
void extreme_vergleichen(int anzahl, int referenzanzahl, Bilanz& bilanz,
                         std::vector<Referenzeintrag>& referenz) {
  for (int saat = 1; saat <= anzahl; ++saat)
    for (bool hell : {false, true}) {
      LeinwandQt qt;
      extremer_frequenzgang(qt, static_cast<std::uint64_t>(saat), hell);
      Rasterleinwand raster;
      extremer_frequenzgang(raster, static_cast<std::uint64_t>(saat), hell);
      const std::vector<std::uint8_t> b = rgbx(qt.bild());
      bilanz.zaehlen(unterschiede(b, raster.puffer()), "Saat " + std::to_string(saat));
      if (saat <= referenzanzahl)
        referenz.push_back({saat, hell, "extrem", bild_hash(b.data(), b.size())});
    }
}

// ---------------------------------------------------------------------------
// Sweeps over the primitives

// Draws the same thing on a small Qt canvas and a small raster canvas.
template <typename Zeichnen>
long long vergleich(int breite, int hoehe, Zeichnen zeichnen) {
  LeinwandQt qt(breite, hoehe);
  Rasterleinwand raster(breite, hoehe);
  // Both canvases start from the same state, with a different colour each for ground, pen, brush
  // and text, so that a pixel painted by the wrong tool shows up. Widths and styles are not set
  // here; zeichnen has to set those it depends on.
  for (Leinwand* l : {static_cast<Leinwand*>(&qt), static_cast<Leinwand*>(&raster)}) {
    l->Refresh(clBlue);
    l->Pen.Color = clWhite;
    l->Brush.Color = clRed;
    l->Font.Color = clYellow;
    zeichnen(*l);
  }
  return unterschiede(rgbx(qt.bild()), raster.puffer());
}

// Compares every size from 1x1 to 32x32 with a clear and a solid brush, which makes 2 * 32 * 32 =
// 2048 pictures per pen width. The canvas is 24 pixels larger than the shape and the shape starts
// at 12, leaving 12 pixels on every side where a pen reaching too far becomes visible.
void formen_vergleichen(bool ellipse, bool gepunktet, int breite_von, int breite_bis,
                        Bilanz& bilanz) {
  for (int breite = breite_von; breite <= breite_bis; ++breite)
    for (bool voll : {false, true})
      for (int w = 1; w <= 32; ++w)
        for (int h = 1; h <= 32; ++h)
          bilanz.zaehlen(
              vergleich(w + 24, h + 24,
                        [&](Leinwand& l) {
                          l.Pen.Width = breite;
                          l.Pen.Style = gepunktet ? Stiftstil::psDot : Stiftstil::psSolid;
                          l.Brush.Style = voll ? Pinselstil::bsSolid : Pinselstil::bsClear;
                          if (ellipse)
                            l.Ellipse(12, 12, 12 + w, 12 + h);
                          else
                            l.Rectangle(12, 12, 12 + w, 12 + h);
                        }),
              "Stift " + std::to_string(breite) + (voll ? " voll " : " leer ") + std::to_string(w) +
                  "x" + std::to_string(h));
}

void linien_vergleichen(int breite_von, int breite_bis, bool gepunktet, Bilanz& bilanz) {
  // The generator is seeded anew in each call, and its raw values are reduced with % instead of a
  // library distribution, whose results differ between implementations. A deviation therefore
  // comes back at the same line in every run.
  std::mt19937_64 gen(7);
  // About one value in ten lies within two million either side of zero and one in ten is an end of
  // the int range. The rest fall in or near the canvas: for grenze 80 the remainder 0..119 less 20
  // gives -20..99.
  auto koordinate = [&gen](int grenze) {
    const int art = static_cast<int>(gen() % 10);
    if (art == 0) return static_cast<int>(gen() % 4000001) - 2000000;
    // The smallest int is written as a difference because 2147483648 does not fit an int, so its
    // negation would have a wider type.
    if (art == 1) return static_cast<int>(gen() % 2) ? 2147483647 : -2147483647 - 1;
    return static_cast<int>(gen() % static_cast<std::uint64_t>(grenze + 40)) - 20;
  };
  for (int breite = breite_von; breite <= breite_bis; ++breite)
    for (int i = 0; i < 300; ++i) {
      // Drawn outside the lambda because vergleich calls that twice; drawing the numbers inside
      // would give the two canvases different lines.
      const int x0 = koordinate(80), y0 = koordinate(60), x1 = koordinate(80), y1 = koordinate(60);
      bilanz.zaehlen(vergleich(80, 60,
                               [&](Leinwand& l) {
                                 l.Pen.Width = breite;
                                 l.Pen.Style = gepunktet ? Stiftstil::psDot : Stiftstil::psSolid;
                                 l.Linie(x0, y0, x1, y1);
                                 // Continues from the current position, so that is compared too.
                                 // Dividing first keeps the sum within int even at the extremes:
                                 // 2147483647 / 2 + 20 is 1073741843.
                                 l.LineTo(x0 / 2 + 20, y1 / 3 + 10);
                               }),
                     "Stift " + std::to_string(breite) + " (" + std::to_string(x0) + "," +
                         std::to_string(y0) + ")-(" + std::to_string(x1) + "," +
                         std::to_string(y1) + ")");
    }
}

// Encodes a code point up to U+FFFF in one to three bytes. U+00D8, for example, gives 0xC0 | 3 =
// 0xC3 and 0x80 | 0x18 = 0x98.
std::string utf8(char32_t z) {
  std::string s;
  if (z < 0x80) {
    s += static_cast<char>(z);
  } else if (z < 0x800) {
    s += static_cast<char>(0xC0 | (z >> 6));
    s += static_cast<char>(0x80 | (z & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (z >> 12));
    s += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (z & 0x3F));
  }
  return s;
}

void texte_vergleichen(Bilanz& bilanz) {
  std::vector<std::string> texte;
  // The two ranges leave out the control characters 0x00..0x1F and 0x7F..0x9F, which gives 95 + 96
  // = 191 single characters.
  for (char32_t z = 0x20; z <= 0x7E; ++z) texte.push_back(utf8(z));
  for (char32_t z = 0xA0; z <= 0xFF; ++z) texte.push_back(utf8(z));
  // Pairs of every character with a few others, and the texts of the views.
  for (char32_t a = 0x20; a <= 0xFF; ++a) {
    if (a > 0x7E && a < 0xA0) continue;
    // A pair shows whether the first character's advance puts the second in the same place, which
    // a single character cannot. The 191 characters with 10 partners each give 1910 pairs.
    for (char32_t b : {U'0', U'A', U'T', U'f', U'j', U'°', U'Ø', U'·', U' ', U'\u00AD'})
      texte.push_back(utf8(a) + utf8(b));
  }
  // The short texts put the soft hyphen inside a text, at its end, doubled and before a blank.
  for (const char* t : {"w / w1    |U R3(jw) / UE(jw)|       Ø{U R3(jw)} - Ø{UE(jw)}",
                        "1.0000E+000 V · sin ( 1·w1·t +  90.000 ° )", " k UE : ENTFÄLLT",
                        "a\u00ADb", "a\u00AD", "\u00AD\u00AD", "a\u00AD "})
    texte.push_back(t);
  for (const std::string& text : texte)
    for (int groesse : {-11, -13})
      for (bool voll : {false, true})
        bilanz.zaehlen(vergleich(120, 40,
                                 [&](Leinwand& l) {
                                   l.Font.Name = groesse == -13 ? "Arial" : "";
                                   l.Font.Height = groesse;
                                   l.Brush.Style = voll ? Pinselstil::bsSolid : Pinselstil::bsClear;
                                   l.TextOut(5, 7, text);
                                   // The current position after the text.
                                   l.Pen.Width = 1;
                                   // A text width off by one moves the start of this line and so
                                   // shows as differing pixels, even where the glyphs themselves
                                   // agree.
                                   l.LineTo(3, 38);
                                 }),
                       "\"" + text + "\" " + std::to_string(groesse) + (voll ? " voll" : ""));
}

// Writes a header with two tables, going through the entries once for each. The stored satz values
// index parametersaetze(zufallssaetze), so they fit only as long as the leading sets do not depend
// on how many random ones are requested.
void referenz_schreiben(const std::string& datei, const std::vector<Referenzeintrag>& eintraege,
                        int zufallssaetze) {
  std::ofstream aus(datei);
  aus << "// Hashes (FNV-1a over the bytes R, G, B, 255 of each pixel) of pictures drawn\n"
         "// by the Qt canvas with QPainter, written by raster_qpainter_vergleich\n"
         "// --referenz before that canvas gave way to the rasteriser; the rasteriser\n"
         "// drew every one of them with the same pixels.\n"
         "#pragma once\n\n#include <cstdint>\n\n#include \"bildfolge.h\"\n\n"
      << "// The sets: parametersaetze(referenz_zufallssaetze), every one.\n"
      << "inline constexpr int referenz_zufallssaetze = " << zufallssaetze << ";\n\n"
      << "struct Referenzbild {\n  int satz;\n  bool hell;\n  Bild bild;\n  std::uint64_t "
         "hash;\n};\n\n"
      << "inline constexpr Referenzbild referenzbilder[] = {\n";
  // std::dec has to follow each hash because the stream keeps std::hex: the next index 10 would
  // otherwise be written as a.
  for (const Referenzeintrag& e : eintraege)
    if (e.bild != "extrem")
      aus << "    {" << e.satz << ", " << (e.hell ? "true" : "false") << ", " << e.bild << ", 0x"
          << std::hex << e.hash << std::dec << "ULL},\n";
  aus << "};\n\n// The frequency-response view from extremer_frequenzgang(saat, hell).\n"
      << "struct Referenz_extrem {\n  int saat;\n  bool hell;\n  std::uint64_t hash;\n};\n\n"
      << "inline constexpr Referenz_extrem referenz_extrembilder[] = {\n";
  // Here satz holds the seed, which the table names saat.
  for (const Referenzeintrag& e : eintraege)
    if (e.bild == "extrem")
      aus << "    {" << e.satz << ", " << (e.hell ? "true" : "false") << ", 0x" << std::hex
          << e.hash << std::dec << "ULL},\n";
  aus << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
  int zufaellige = 1000;
  std::string referenzdatei;
  for (int i = 1; i < argc; ++i) {
    // The file name is taken by advancing i, so it is not read as a count afterwards. Any other
    // argument sets the number of random sets, and atoi turns text without a leading number into
    // 0.
    if (std::strcmp(argv[i], "--referenz") == 0 && i + 1 < argc)
      referenzdatei = argv[++i];
    else
      zufaellige = std::atoi(argv[i]);
  }
  // Qt needs the application object before fonts and text can be used, so it is created before the
  // first LeinwandQt.
  QApplication anwendung(argc, argv);
  anwendung_einrichten(anwendung);

  const std::vector<Parametersatz> saetze = parametersaetze(zufaellige);
  constexpr int referenz_zufall = 40;
  // The size less the random sets is the number of fixed ones. With 12 fixed sets and 1000 random
  // ones this would be 1012 - 1000 + 40 = 52, so sets 0 to 51 enter the reference.
  const int referenzsaetze = static_cast<int>(saetze.size()) - zufaellige + referenz_zufall;
  constexpr int extreme = 200, referenz_extreme = 20;
  std::vector<Referenzeintrag> referenz;

  std::printf("Parametersätze: %zu (Startwerte, %d feindliche, %d zufällige), je beide Schemata\n",
              saetze.size(), static_cast<int>(saetze.size()) - zufaellige - 1, zufaellige);
  Bilanz ansichten;
  ansichten_vergleichen(saetze, referenzsaetze, ansichten, referenz);
  ansichten.ausgeben("Ansichten");
  Bilanz extrem;
  extreme_vergleichen(extreme, referenz_extreme, extrem, referenz);
  extrem.ausgeben("Frequenzgang mit Koordinaten weit außerhalb");

  struct Formprobe {
    const char* titel;
    bool ellipse, gepunktet;
    int breite_von, breite_bis;
  };
  // Every row gets a tally of its own, so deviations with wide or dotted pens are reported apart
  // from the others.
  for (const Formprobe& p :
       {Formprobe{"Rechtecke 1x1 bis 32x32, Stift 0..8, Pinsel leer und voll", false, false, 0, 8},
        Formprobe{"Rechtecke gepunktet", false, true, 0, 1},
        Formprobe{"Ellipsen 1x1 bis 32x32, Stift 0..4, Pinsel leer und voll", true, false, 0, 4},
        Formprobe{"Ellipsen, Stift 5..8", true, false, 5, 8},
        Formprobe{"Ellipsen gepunktet", true, true, 0, 1}}) {
    Bilanz b;
    formen_vergleichen(p.ellipse, p.gepunktet, p.breite_von, p.breite_bis, b);
    b.ausgeben(p.titel);
  }
  // Each call restarts the same random sequence, so the first width of every group is tested with
  // the same 300 lines.
  Bilanz linien_duenn, linien_breit, linien_sehr_breit, linien_punkt;
  linien_vergleichen(0, 1, false, linien_duenn);
  linien_duenn.ausgeben("Linien, Stift 0..1");
  linien_vergleichen(2, 8, false, linien_breit);
  linien_breit.ausgeben("Linien, Stift 2..8");
  linien_vergleichen(9, 14, false, linien_sehr_breit);
  linien_sehr_breit.ausgeben("Linien, Stift 9..14");
  linien_vergleichen(1, 3, true, linien_punkt);
  linien_punkt.ausgeben("Linien gepunktet");
  Bilanz texte;
  texte_vergleichen(texte);
  texte.ausgeben("Texte");

  if (!referenzdatei.empty()) referenz_schreiben(referenzdatei, referenz, referenz_zufall);
  // The exit status depends on the views and the extreme frequency responses; deviations in the
  // sweeps over shapes, lines and texts are printed but do not change it.
  return ansichten.abweichende_pixel == 0 && extrem.abweichende_pixel == 0 ? 0 : 1;
}

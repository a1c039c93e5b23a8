// Drives the real program through an X server as a person would: clicks,
// typing, Tab and Enter, the buttons, an error box, and reads the results from
// screenshots of the window. Expected pixel positions are computed here from
// the analysis, with the plot scales written out in this file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>

#include "analyse/uefkt.h"
#include "analyse/wellen.h"
#include "prozess.h"

namespace {

using namespace std::chrono_literals;

// Colours as 0xRRGGBB, without alpha: the highest bit marks a colour a point
// must not show.
const QRgb gelb = 0xffff00;
const QRgb hellgruen = 0x00ff00;
const QRgb tuerkis = 0x00ffff;
const QRgb weiss = 0xffffff;
const QRgb schwarz = 0x000000;
const QRgb rot = 0xff0000;
const QRgb violett = 0x800080;

// Screen coordinates inside the window's client area (no window manager runs,
// so the window has no frame).
struct Punkt {
  int x, y;
};

long double runden_gerade(long double v) {
  return std::nearbyint(v);
}  // halves to even

// Row of a voltage in the time plot: Umin at 650, Umax at 340.
int zeit_zeile(long double u, const Schaltungszustand& z) {
  return 650 - static_cast<int>(runden_gerade((u - z.Umin) / (z.Umax - z.Umin) * 310));
}

// Row of a gain in the gain plot: Gmax at 25, 0 at 195.
int gain_zeile(long double g, const Schaltungszustand& z) {
  return 25 - static_cast<int>(runden_gerade((g - z.Gmax) / z.Gmax * 170));
}

// One run of the program on its own X server.
class Sitzung {
 public:
  Sitzung() {
    anzeige_ = ":" + std::to_string(freie_anzeige());
    xserver_ =
        std::make_unique<Kindprozess>(std::vector<std::string>{"Xvfb", anzeige_, "-screen", "0",
                                                               "1280x1024x24", "-nolisten", "tcp"},
                                      std::map<std::string, std::string>{});
    // Ready when a client can connect and read the screen size.
    bereit_ =
        warten_bis([&] { return x("xdotool getdisplaygeometry").rfind("1280 1024", 0) == 0; }, 30s);
  }

  bool bereit() const { return bereit_; }
  const std::string& anzeige() const { return anzeige_; }

  void programm_starten(const std::string& pfad) {
    const char* lsan = std::getenv("LSAN_OPTIONS");
    std::map<std::string, std::string> umgebung{{"DISPLAY", anzeige_}, {"QT_QPA_PLATFORM", "xcb"}};
    if (lsan != nullptr) umgebung["LSAN_OPTIONS"] = lsan;
    programm_ = std::make_unique<Kindprozess>(std::vector<std::string>{pfad}, umgebung);
  }

  Kindprozess& programm() { return *programm_; }

  // Runs xdotool (or another X client) on this display.
  std::string x(const std::string& befehl) {
    return ausgabe_von("DISPLAY=" + anzeige_ + " " + befehl + " 2>/dev/null");
  }

  std::string fenster_suchen(const std::string& muster) {
    std::string id = x("xdotool search --onlyvisible --name '" + muster + "'");
    return id.substr(0, id.find('\n'));
  }

  QImage bildschirmfoto(const std::string& fenster) {
    const std::string datei = verzeichnis_ + "/foto.png";
    x("import -window " + fenster + " png:" + datei);
    return QImage(QString::fromStdString(datei));
  }

  ~Sitzung() {
    programm_.reset();
    xserver_.reset();
    std::filesystem::remove_all(verzeichnis_);
  }

 private:
  static int freie_anzeige() {
    for (int n = 90 + getpid() % 50;; ++n)
      if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) return n;
  }

  std::string anzeige_;
  std::string verzeichnis_ = [] {
    char muster[] = "/tmp/oberwelle-e2e-XXXXXX";
    return std::string(mkdtemp(muster));
  }();
  bool bereit_ = false;
  std::unique_ptr<Kindprozess> xserver_;
  std::unique_ptr<Kindprozess> programm_;
};

class EndeZuEnde : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* pfad = std::getenv("OBERWELLE_PROGRAMM");
    ASSERT_NE(pfad, nullptr) << "OBERWELLE_PROGRAMM nicht gesetzt";
    ASSERT_TRUE(sitzung.bereit()) << "Xvfb startet nicht";
    sitzung.programm_starten(pfad);
    ASSERT_TRUE(
        warten_bis([&] { return !(fenster = sitzung.fenster_suchen("OBERWELLE")).empty(); }, 30s))
        << "kein Fenster";
  }

  QRgb farbe(const QImage& bild, Punkt p) { return bild.pixel(p.x, p.y) & 0xffffff; }

  // Waits until every point shows its colour; on time-out reports the first mismatch.
  void erwarte_farben(const std::vector<std::pair<Punkt, QRgb>>& punkte, const char* schritt) {
    QImage bild;
    const bool ok = warten_bis(
        [&] {
          bild = sitzung.bildschirmfoto(fenster);
          if (bild.isNull()) return false;
          for (const auto& [p, f] : punkte)
            if (!passt(bild.pixel(p.x, p.y), f)) return false;
          return true;
        },
        20s);
    if (ok) return;
    ASSERT_FALSE(bild.isNull()) << schritt << ": kein Bildschirmfoto";
    for (const auto& [p, f] : punkte)
      EXPECT_TRUE(passt(bild.pixel(p.x, p.y), f))
          << schritt << " bei (" << p.x << ", " << p.y
          << "): " << QColor(farbe(bild, p)).name().toStdString()
          << ((f & 0x80000000u) ? " statt nicht " : " statt ")
          << QColor(f & 0xffffff).name().toStdString();
    bild.save(QString("/tmp/oberwelle-e2e-fehler.png"));
  }

  void klicken(Punkt p) {
    sitzung.x("xdotool mousemove --window " + fenster + " " + std::to_string(p.x) + " " +
              std::to_string(p.y) + " click 1");
  }
  void tasten(const std::string& tasten) { sitzung.x("xdotool key --delay 30 " + tasten); }
  void tippen(const std::string& text) { sitzung.x("xdotool type --delay 30 '" + text + "'"); }

  // Clicks into a field (which selects its text), types over it and leaves it by the key.
  void feld_eingeben(Punkt feld, const std::string& text, const std::string& taste) {
    klicken(feld);
    tippen(text);
    tasten(taste);
  }

  // The input curve of the state after an accepted entry, recomputed here.
  void eingangskurve_pruefen(Schaltungszustand& z, const char* schritt) {
    ue_ua_berechnen(z);
    erwarte_farben(kurvenpunkte(z.ue_t, z, gelb), schritt);
  }

  // Points of a curve where it runs flat (its neighbours lie within one row),
  // so that its 3-pixel pen covers only the rows around it: the point itself
  // must show the colour, the rows 4 above and below must not. A curve off by
  // two rows or more fails.
  static std::vector<std::pair<Punkt, QRgb>> kurvenpunkte(const std::array<long double, 321>& u,
                                                          const Schaltungszustand& z, QRgb f) {
    std::vector<std::pair<Punkt, QRgb>> punkte;
    int letzter = -100;
    for (int i = 2; i <= 318; ++i) {
      const int y = zeit_zeile(u[i], z);
      bool flach = true;
      for (int j = i - 2; j <= i + 2; ++j) flach = flach && std::abs(zeit_zeile(u[j], z) - y) <= 1;
      if (!flach || i - letzter < 30) continue;
      letzter = i;
      punkte.push_back({{650 + i, y}, f});
      punkte.push_back({{650 + i, y - 4}, nicht(f)});
      punkte.push_back({{650 + i, y + 4}, nicht(f)});
    }
    return punkte;
  }

  // A colour that a point must not show is marked by the highest bit.
  static QRgb nicht(QRgb f) { return (f & 0xffffff) | 0x80000000u; }
  static bool passt(QRgb ist, QRgb soll) {
    const bool verneint = (soll & 0x80000000u) != 0;
    return ((ist & 0xffffff) == (soll & 0xffffff)) != verneint;
  }

  Sitzung sitzung;
  std::string fenster;
};

// Control centres in client coordinates, from the window's layout.
const Punkt feld_EA1{2 + 55 + 52, 27 + 115 + 12};
const Punkt feld_EA2{2 + 55 + 52, 27 + 188 + 12};
const Punkt feld_EA3{2 + 55 + 52, 27 + 259 + 12};
const Punkt knopf_frequenzgang{552 + 57, 677 + 11};
const Punkt knopf_ua{688 + 52, 677 + 11};
const Punkt knopf_invertieren{803 + 45, 677 + 11};
const Punkt knopf_beenden{910 + 45, 677 + 11};
// The item "UA = U C ": second column (108 from the group's left edge), second
// of the three rows below one text line of the group.
const Punkt radio_uc{8 + 108 + 30, 628 + 23 + 34};
// Arrows of the schematic: U E, U R3 and U C (their shafts).
const Punkt pfeil_ue{297, 605};
const Punkt pfeil_ur3{495, 605};
const Punkt pfeil_uc{391, 665};
const Punkt leerer_grund{600, 480};

TEST_F(EndeZuEnde, BedienungWieEinMensch) {
  // Title in capitals, outer size and centred position on the 1280 x 1024 screen.
  const std::string titel = sitzung.x("xdotool getwindowname " + fenster);
  EXPECT_NE(titel.find("OBERWELLE"), std::string::npos);
  std::string gross = titel;
  for (char& c : gross) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(titel, gross);
  const std::string lage = sitzung.x("xdotool getwindowgeometry " + fenster);
  EXPECT_NE(lage.find("Geometry: 1024x740"), std::string::npos) << lage;
  EXPECT_NE(lage.find("Position: 128,128"), std::string::npos) << lage;

  Schaltungszustand z;
  startwerte_setzen(z);
  ue_ua_berechnen(z);
  auto erwartet = kurvenpunkte(z.ue_t, z, gelb);
  erwartet.push_back({leerer_grund, schwarz});
  erwartet.push_back({pfeil_ur3, hellgruen});
  erwartet.push_back({pfeil_ue, gelb});
  erwarte_farben(erwartet, "Start");

  // A1 = 60 by clicking into the field, typing over its selected text and Tab.
  feld_eingeben(feld_EA1, "60", "Tab");
  z.A[1] = 60;
  eingangskurve_pruefen(z, "A1 = 60 mit Tab");

  // A3 = 20,5 with a decimal comma, taken over by Enter.
  feld_eingeben(feld_EA3, "20,5", "Return");
  z.A[3] = 20.5L;
  eingangskurve_pruefen(z, "A3 = 20,5 mit Enter");

  // A bad text gives the "Fehler" box; after OK the field has the focus with
  // its text selected, so typing replaces it.
  feld_eingeben(feld_EA2, "12 V", "Tab");
  std::string box;
  ASSERT_TRUE(warten_bis([&] { return !(box = sitzung.fenster_suchen("^Fehler$")).empty(); }, 20s))
      << "keine Fehlermeldung";
  sitzung.x("xdotool key --window " + box + " Return");
  ASSERT_TRUE(warten_bis([&] { return sitzung.fenster_suchen("^Fehler$").empty(); }, 20s));
  tippen("5");
  tasten("Tab");
  z.A[2] = 5;
  eingangskurve_pruefen(z, "A2 = 5 nach der Fehlermeldung");

  // Output view: the output curve in the output colour.
  klicken(knopf_ua);
  erwarte_farben(kurvenpunkte(z.ua_t, z, hellgruen), "UA anzeigen");

  // Frequency response: a fresh redraw (the output curve is gone) and the gain curve.
  klicken(knopf_frequenzgang);
  std::vector<std::pair<Punkt, QRgb>> frequenz;
  for (int i : {0, 30, 90, 170, 250, 293, 330})
    frequenz.push_back({{650 + i, gain_zeile(z.G_f[i], z)}, tuerkis});
  auto nur_eingang = kurvenpunkte(z.ue_t, z, gelb);
  frequenz.insert(frequenz.end(), nur_eingang.begin(), nur_eingang.end());
  erwarte_farben(frequenz, "Frequenzgang");

  // Another output: the arrow of U C takes the output colour, U R3's turns white.
  klicken(radio_uc);
  erwarte_farben({{pfeil_uc, hellgruen}, {pfeil_ur3, weiss}, {pfeil_ue, gelb}}, "UA = U C");

  // Light scheme: white ground, red input curve, purple output arrow.
  klicken(knopf_invertieren);
  auto hell = kurvenpunkte(z.ue_t, z, rot);
  hell.push_back({leerer_grund, weiss});
  hell.push_back({pfeil_uc, violett});
  hell.push_back({pfeil_ur3, schwarz});
  hell.push_back({pfeil_ue, rot});
  erwarte_farben(hell, "Invertieren");

  // "Beenden" ends the program with status 0.
  klicken(knopf_beenden);
  EXPECT_EQ(sitzung.programm().warten(20s), 0);
}

}  // namespace

// Drives the real program through an X server as a person would: clicks,
// typing, Tab and Enter, the buttons, an error box, and reads the results from
// screenshots of the window. Expected pixel positions are computed here from
// the analysis, with the plot scales of the shared test header. A second test
// runs the program under a window manager at several scale factors and
// measures where its frame stands. Without Xvfb, xdotool, ImageMagick's
// import, xwininfo or (for the second test) openbox the tests are skipped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>

#include "analyse/uefkt.h"
#include "analyse/wellen.h"
#include "fenster/ansichten/frequenzgang.h"
#include "fenster/ansichten/zeitplot.h"
#include "fenster/qt/bild_testhilfe.h"
#include "prozess.h"

namespace {

using namespace std::chrono_literals;

// The first of the programs that is not installed, if any.
std::optional<std::string> fehlendes_programm(std::initializer_list<const char*> programme) {
  for (const char* programm : programme)
    if (ausgabe_von(std::string("command -v ") + programm).empty()) return programm;
  return std::nullopt;
}

// Why a test is skipped: a program it needs is missing.
std::string uebersprungen(const std::string& programm) {
  return "uebersprungen: " + programm +
         " ist nicht installiert (scripts/umgebung.sh installiert die Pakete der Tests)";
}

// A palette colour as 0xRRGGBB, without alpha: the highest bit is free to
// mark a colour that a point must not show.
QRgb farbwert(Farbe f) {
  return rgb(f) & 0xffffff;
}

// A point in the window's client area, in its own pixels.
struct Punkt {
  int x, y;
};

// The word that xwininfo prints after the label, or nothing. (std::regex
// would do, but GCC 12 warns falsely inside it in the sanitizer build.)
std::string wort_nach(const std::string& text, const std::string& marke) {
  const std::size_t stelle = text.find(marke);
  if (stelle == std::string::npos) return {};
  std::istringstream rest(text.substr(stelle + marke.size()));
  std::string wort;
  rest >> wort;
  return wort;
}

// The number after the label, or -1.
int wert_nach(const std::string& text, const std::string& marke) {
  const std::string wort = wort_nach(text, marke);
  char* ende = nullptr;
  const long wert = std::strtol(wort.c_str(), &ende, 10);
  return !wort.empty() && *ende == '\0' ? static_cast<int>(wert) : -1;
}

// The window id (0x...) after the label, or nothing.
std::string fenster_nach(const std::string& text, const std::string& marke) {
  const std::string wort = wort_nach(text, marke);
  return wort.rfind("0x", 0) == 0 ? wort : std::string();
}

// One run of the program on an X server of its own, with a window manager if
// asked for.
class Sitzung {
 public:
  Sitzung(int breite, int hoehe, bool fensterverwaltung) {
    anzeige_ = ":" + std::to_string(freie_anzeige());
    const std::string schirm = std::to_string(breite) + "x" + std::to_string(hoehe);
    // Without -noreset the server starts anew whenever its last client
    // leaves, and refuses the next one meanwhile.
    xserver_ = std::make_unique<Kindprozess>(
        std::vector<std::string>{"Xvfb", anzeige_, "-screen", "0", schirm + "x24", "-nolisten",
                                 "tcp", "-noreset"},
        std::map<std::string, std::string>{});
    // Ready when a client can connect and read the screen size.
    const std::string erwartet = std::to_string(breite) + " " + std::to_string(hoehe);
    bereit_ =
        warten_bis([&] { return x("xdotool getdisplaygeometry").rfind(erwartet, 0) == 0; }, 30s);
    if (!bereit_ || !fensterverwaltung) return;
    verwaltung_ =
        std::make_unique<Kindprozess>(std::vector<std::string>{"openbox"},
                                      std::map<std::string, std::string>{{"DISPLAY", anzeige_}});
    // Ready when it has announced itself on the root window.
    bereit_ = warten_bis(
        [&] { return x("xprop -root _NET_SUPPORTING_WM_CHECK").find("window id") != npos; }, 30s);
  }

  bool bereit() const { return bereit_; }

  void programm_starten(const std::string& pfad, std::map<std::string, std::string> umgebung = {},
                        std::vector<std::string> argumente = {}) {
    umgebung["DISPLAY"] = anzeige_;
    umgebung["QT_QPA_PLATFORM"] = "xcb";
    if (const char* lsan = std::getenv("LSAN_OPTIONS")) umgebung["LSAN_OPTIONS"] = lsan;
    argumente.insert(argumente.begin(), pfad);
    programm_ = std::make_unique<Kindprozess>(argumente, umgebung);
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

  // The window on the screen in device pixels, any frame included: the
  // window manager's frame is the window's ancestor right below the root.
  QRect aussenrahmen(const std::string& fenster) {
    std::string aussen = fenster;
    for (int tiefe = 0; tiefe < 10; ++tiefe) {
      const std::string baum = x("xwininfo -tree -id " + aussen);
      const std::string eltern = fenster_nach(baum, "Parent window id:");
      if (eltern.empty() || eltern == fenster_nach(baum, "Root window id:")) break;
      aussen = eltern;
    }
    const std::string info = x("xwininfo -id " + aussen);
    return QRect(wert_nach(info, "Absolute upper-left X:"),
                 wert_nach(info, "Absolute upper-left Y:"), wert_nach(info, "Width:"),
                 wert_nach(info, "Height:"));
  }

  ~Sitzung() {
    programm_.reset();
    verwaltung_.reset();
    xserver_.reset();
    std::filesystem::remove_all(verzeichnis_);
  }

 private:
  static constexpr auto npos = std::string::npos;

  // A display number no server uses, and none this test has used before:
  // the server of the last session may still be on its way out.
  static int freie_anzeige() {
    static int naechste = 90 + getpid() % 50;
    for (;; ++naechste) {
      const std::string n = std::to_string(naechste);
      if (!std::filesystem::exists("/tmp/.X" + n + "-lock") &&
          !std::filesystem::exists("/tmp/.X11-unix/X" + n))
        return naechste++;
    }
  }

  std::string anzeige_;
  std::string verzeichnis_ = [] {
    char muster[] = "/tmp/oberwelle-e2e-XXXXXX";
    return std::string(mkdtemp(muster));
  }();
  bool bereit_ = false;
  std::unique_ptr<Kindprozess> xserver_;
  std::unique_ptr<Kindprozess> verwaltung_;
  std::unique_ptr<Kindprozess> programm_;
};

class EndeZuEnde : public ::testing::Test {
 protected:
  // Starts the program on a screen of that size and waits for its window.
  void starten(int breite, int hoehe, bool fensterverwaltung,
               std::map<std::string, std::string> umgebung = {},
               std::vector<std::string> argumente = {}) {
    const char* pfad = std::getenv("OBERWELLE_PROGRAMM");
    ASSERT_NE(pfad, nullptr) << "OBERWELLE_PROGRAMM nicht gesetzt";
    sitzung = std::make_unique<Sitzung>(breite, hoehe, fensterverwaltung);
    ASSERT_TRUE(sitzung->bereit()) << "Xvfb oder openbox startet nicht";
    sitzung->programm_starten(pfad, std::move(umgebung), std::move(argumente));
    ASSERT_TRUE(
        warten_bis([&] { return !(fenster = sitzung->fenster_suchen("OBERWELLE")).empty(); }, 30s))
        << "kein Fenster";
    // Without a frame the window is the form's 1024 x 740 and the menu bar
    // above the form: the form's points lie lower by the bar.
    if (!fensterverwaltung) {
      QRect r;
      ASSERT_TRUE(
          warten_bis([&] { return (r = sitzung->aussenrahmen(fenster)).height() > 740; }, 20s));
      leiste = r.height() - 740;
    }
  }

  // A point of the form in the window.
  Punkt im_fenster(Punkt p) const { return {p.x, p.y + leiste}; }
  QRgb pixel(const QImage& bild, Punkt p) const {
    const Punkt q = im_fenster(p);
    return bild.pixel(q.x, q.y);
  }
  QRgb farbe(const QImage& bild, Punkt p) const { return pixel(bild, p) & 0xffffff; }

  // Waits until every point shows its colour; on time-out reports the first mismatch.
  void erwarte_farben(const std::vector<std::pair<Punkt, QRgb>>& punkte, const char* schritt) {
    QImage bild;
    const bool ok = warten_bis(
        [&] {
          bild = sitzung->bildschirmfoto(fenster);
          if (bild.isNull()) return false;
          for (const auto& [p, f] : punkte)
            if (!passt(pixel(bild, p), f)) return false;
          return true;
        },
        20s);
    if (ok) return;
    ASSERT_FALSE(bild.isNull()) << schritt << ": kein Bildschirmfoto";
    for (const auto& [p, f] : punkte)
      EXPECT_TRUE(passt(pixel(bild, p), f)) << schritt << " bei (" << p.x << ", " << p.y
                                            << "): " << QColor(farbe(bild, p)).name().toStdString()
                                            << ((f & 0x80000000u) ? " statt nicht " : " statt ")
                                            << QColor(f & 0xffffff).name().toStdString();
    bild.save(QString("/tmp/oberwelle-e2e-fehler.png"));
  }

  void klicken(Punkt form_punkt) {
    const Punkt p = im_fenster(form_punkt);
    sitzung->x("xdotool mousemove --window " + fenster + " " + std::to_string(p.x) + " " +
               std::to_string(p.y) + " click 1");
  }
  void tasten(const std::string& tasten) { sitzung->x("xdotool key --delay 30 " + tasten); }
  void tippen(const std::string& text) { sitzung->x("xdotool type --delay 30 '" + text + "'"); }

  // Clicks into a field (which selects its text), types over it and leaves it by the key.
  void feld_eingeben(Punkt feld, const std::string& text, const std::string& taste) {
    klicken(feld);
    tippen(text);
    tasten(taste);
  }

  // The "Fehler" box that a refused entry has opened, looked at and closed
  // with Enter: it lies on the screen, and its "OK" carries no icon. The
  // style's tick is olive green; nothing else in the box leans to green.
  void fehlerbox_pruefen(QRect bildschirm) {
    std::string box;
    ASSERT_TRUE(
        warten_bis([&] { return !(box = sitzung->fenster_suchen("^Fehler$")).empty(); }, 20s))
        << "keine Fehlermeldung";
    EXPECT_TRUE(bildschirm.contains(sitzung->aussenrahmen(box))) << "Box ausserhalb";
    QImage bild;
    ASSERT_TRUE(warten_bis([&] { return !(bild = sitzung->bildschirmfoto(box)).isNull(); }, 20s));
    int gruen = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) {
        const QColor c = bild.pixelColor(x, y);
        if (c.green() - std::max(c.red(), c.blue()) >= 12) ++gruen;
      }
    EXPECT_EQ(gruen, 0) << "gruene Punkte in der Box";
    sitzung->x("xdotool key --window " + box + " Return");
    ASSERT_TRUE(warten_bis([&] { return sitzung->fenster_suchen("^Fehler$").empty(); }, 20s));
  }

  // The input curve of the state after an accepted entry, recomputed here.
  void eingangskurve_pruefen(Schaltungszustand& z, const char* schritt) {
    ue_ua_berechnen(z);
    erwarte_farben(kurvenpunkte(z.ue_t, z, farbwert(clYellow)), schritt);
  }

  // Points of a curve where it runs flat (its neighbours lie within one row),
  // so that its 3-pixel pen covers only the rows around it: the point itself
  // must show the colour, the rows 4 above and below must not. A curve off by
  // two rows or more fails.
  static std::vector<std::pair<Punkt, QRgb>> kurvenpunkte(const Abtastwerte& u,
                                                          const Schaltungszustand& z, QRgb f) {
    std::vector<std::pair<Punkt, QRgb>> punkte;
    int letzter = -100;
    for (int i = 2; i <= 318; ++i) {
      const int y = zeit_y(u[i], z.Umin, z.Umax);
      bool flach = true;
      for (int j = i - 2; j <= i + 2; ++j)
        flach = flach && std::abs(zeit_y(u[j], z.Umin, z.Umax) - y) <= 1;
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

  std::unique_ptr<Sitzung> sitzung;
  std::string fenster;
  // The menu bar's height in device pixels, measured without a frame.
  int leiste = 0;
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

// Without a window manager: the window has no frame.
TEST_F(EndeZuEnde, BedienungWieEinMensch) {
  if (const auto fehlt = fehlendes_programm({"Xvfb", "xdotool", "import", "xwininfo", "xprop"}))
    GTEST_SKIP() << uebersprungen(*fehlt);
  starten(1280, 1024, false);
  // Title in capitals, outer size and centred position on the 1280 x 1024
  // screen: the form's 1024 x 740 and the menu bar above it.
  const std::string titel = sitzung->x("xdotool getwindowname " + fenster);
  EXPECT_NE(titel.find("OBERWELLE"), std::string::npos);
  std::string gross = titel;
  for (char& c : gross) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(titel, gross);
  EXPECT_TRUE(warten_bis(
      [&] {
        return sitzung->aussenrahmen(fenster) ==
               QRect(128, (1024 - 28 - 740 - leiste) / 2, 1024, 740 + leiste);
      },
      20s))
      << "Lage " << sitzung->aussenrahmen(fenster).x() << ", "
      << sitzung->aussenrahmen(fenster).y();

  Schaltungszustand z;
  startwerte_setzen(z);
  ue_ua_berechnen(z);
  auto erwartet = kurvenpunkte(z.ue_t, z, farbwert(clYellow));
  erwartet.push_back({leerer_grund, farbwert(clBlack)});
  erwartet.push_back({pfeil_ur3, farbwert(clLime)});
  erwartet.push_back({pfeil_ue, farbwert(clYellow)});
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
  fehlerbox_pruefen(QRect(0, 0, 1280, 1024));
  tippen("5");
  tasten("Tab");
  z.A[2] = 5;
  eingangskurve_pruefen(z, "A2 = 5 nach der Fehlermeldung");

  // Output view: the output curve in the output colour.
  klicken(knopf_ua);
  erwarte_farben(kurvenpunkte(z.ua_t, z, farbwert(clLime)), "UA anzeigen");

  // Frequency response: a fresh redraw (the output curve is gone) and the gain curve.
  klicken(knopf_frequenzgang);
  std::vector<std::pair<Punkt, QRgb>> frequenz;
  for (int i : {0, 30, 90, 170, 250, 293, 330})
    frequenz.push_back({{650 + i, verstaerkung_y(z.G_f[i], z.Gmax)}, farbwert(clAqua)});
  auto nur_eingang = kurvenpunkte(z.ue_t, z, farbwert(clYellow));
  frequenz.insert(frequenz.end(), nur_eingang.begin(), nur_eingang.end());
  erwarte_farben(frequenz, "Frequenzgang");

  // Another output: the arrow of U C takes the output colour, U R3's turns white.
  klicken(radio_uc);
  erwarte_farben({{pfeil_uc, farbwert(clLime)},
                  {pfeil_ur3, farbwert(clWhite)},
                  {pfeil_ue, farbwert(clYellow)}},
                 "UA = U C");

  // Light scheme: white ground, red input curve, purple output arrow.
  klicken(knopf_invertieren);
  auto hell = kurvenpunkte(z.ue_t, z, farbwert(clRed));
  hell.push_back({leerer_grund, farbwert(clWhite)});
  hell.push_back({pfeil_uc, farbwert(clPurple)});
  hell.push_back({pfeil_ur3, farbwert(clBlack)});
  hell.push_back({pfeil_ue, farbwert(clRed)});
  erwarte_farben(hell, "Invertieren");

  // "Beenden" ends the program with status 0.
  klicken(knopf_beenden);
  EXPECT_EQ(sitzung->programm().warten(20s), 0);
}

// Started with a link: after the first picture one "Fehler" box names the
// refused pair; the picture is that of the link's accepted texts, item and
// scheme. Two arguments end the program at once with status 2.
TEST_F(EndeZuEnde, StartMitLink) {
  if (const auto fehlt = fehlendes_programm({"Xvfb", "xdotool", "import", "xwininfo", "xprop"}))
    GTEST_SKIP() << uebersprungen(*fehlt);
  starten(1280, 1024, false, {},
          {"https://schule.example/oberwelle/#EA1=60&EA3=20%2C5&EA2=12%20V&UA=5&hell=1"});
  fehlerbox_pruefen(QRect(0, 0, 1280, 1024));
  Schaltungszustand z;
  startwerte_setzen(z);
  z.A[1] = 60;
  z.A[3] = 20.5L;
  z.ua_wahl = 5;
  ue_ua_berechnen(z);
  auto hell = kurvenpunkte(z.ue_t, z, farbwert(clRed));
  hell.push_back({leerer_grund, farbwert(clWhite)});
  hell.push_back({pfeil_uc, farbwert(clPurple)});
  hell.push_back({pfeil_ur3, farbwert(clBlack)});
  erwarte_farben(hell, "Start mit Link");
  klicken(knopf_beenden);
  EXPECT_EQ(sitzung->programm().warten(20s), 0);

  const char* pfad = std::getenv("OBERWELLE_PROGRAMM");
  Kindprozess falsch({pfad, "#EA0=1", "#EA1=2"}, {{"QT_QPA_PLATFORM", "offscreen"}});
  EXPECT_EQ(falsch.warten(20s), 2);
  Kindprozess option({pfad, "--hilfe"}, {{"QT_QPA_PLATFORM", "offscreen"}});
  EXPECT_EQ(option.warten(20s), 2);
}

// "--help" prints the usage on stdout and ends with status 0, also without
// a display; a wrong option prints it on stderr only and ends with 2.
TEST_F(EndeZuEnde, AufrufHilfeAufDerStandardausgabe) {
  const char* pfad = std::getenv("OBERWELLE_PROGRAMM");
  ASSERT_NE(pfad, nullptr) << "OBERWELLE_PROGRAMM nicht gesetzt";
  const std::string ohne_anzeige = std::string("env -u DISPLAY -u WAYLAND_DISPLAY '") + pfad + "'";
  const std::string hilfe = ausgabe_von(ohne_anzeige + " --help 2>/dev/null; echo \"Status $?\"");
  EXPECT_EQ(hilfe.rfind("Aufruf: oberwelle [Link oder Fragment", 0), 0u) << hilfe;
  EXPECT_NE(hilfe.find("\nStatus 0\n"), std::string::npos) << hilfe;
  const std::string falsch = ausgabe_von("QT_QPA_PLATFORM=offscreen '" + std::string(pfad) +
                                         "' --hilfe 2>&1 >/dev/null; echo \"Status $?\"");
  EXPECT_NE(falsch.find("Aufruf: oberwelle"), std::string::npos) << falsch;
  EXPECT_NE(falsch.find("\nStatus 2\n"), std::string::npos) << falsch;
}

struct Skalierungsfall {
  const char* faktor;
  int schirm_breite, schirm_hoehe;
  QRect aussen;  // device pixels
};

// Under openbox, whose frame is 1, 1, 20 and 5 device pixels (left, right,
// top, bottom) at every scale, the outer window is 1024 x 740 logical pixels
// and the menu bar above the form,
// its top-left corner where the centring puts it: both exact in device
// pixels, though the frame is no whole number of logical pixels at 1.5 and 2
// (it once came out 2046 x 1479 at 257, 32). A screen too small for the form
// at scale 1 gets it at the largest scale that fits, its frame on the screen.
// The "Fehler" box lies on the
// screen with a plain "OK" at every scale.
TEST_F(EndeZuEnde, FensterlageUnterFensterverwaltungJeSkalierung) {
  if (const auto fehlt =
          fehlendes_programm({"Xvfb", "xdotool", "import", "xwininfo", "xprop", "openbox"}))
    GTEST_SKIP() << uebersprungen(*fehlt);
  const Skalierungsfall faelle[] = {
      // The menu bar above the form, 18 logical pixels, adds 18, 27 and 36
      // device pixels to the form's height.
      {"1", 1280, 1024, QRect(128, 119, 1024, 740 + 18)},
      {"1.5", 1920, 1200, QRect(192, 11, 1536, 1110 + 27)},
      {"2", 2560, 1600, QRect(256, 14, 2048, 1480 + 36)},
      // Too small for the form at scale 1: the largest scale at which the
      // form fits below the bar, the centring applied to that size, the
      // title bar kept on the screen.
      {"1.5", 1920, 1080, QRect(231, 0, 1457, 1053 + 27)},
      {"1.5", 1280, 1024, QRect(0, 15, 1280, 924 + 27)},
      {"2", 1280, 1024, QRect(0, 4, 1280, 924 + 36)},
  };
  for (const Skalierungsfall& fall : faelle) {
    SCOPED_TRACE(std::string("QT_SCALE_FACTOR=") + fall.faktor);
    starten(fall.schirm_breite, fall.schirm_hoehe, true, {{"QT_SCALE_FACTOR", fall.faktor}});
    if (HasFatalFailure()) return;
    QRect aussen;
    const bool ok =
        warten_bis([&] { return (aussen = sitzung->aussenrahmen(fenster)) == fall.aussen; }, 20s);
    EXPECT_TRUE(ok) << aussen.width() << " x " << aussen.height() << " bei " << aussen.x() << ", "
                    << aussen.y();
    EXPECT_TRUE(QRect(0, 0, fall.schirm_breite, fall.schirm_hoehe).contains(aussen))
        << "frame on the screen";
    // EA0 holds the focus with its text selected: a bad text and Tab.
    tippen("x");
    tasten("Tab");
    fehlerbox_pruefen(QRect(0, 0, fall.schirm_breite, fall.schirm_hoehe));
    sitzung.reset();
  }
}

}  // namespace

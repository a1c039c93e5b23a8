#include "fenster/rechenwegblatt/rechenwegblatt.h"

#include <algorithm>
#include <climits>
#include <sstream>
#include <utility>

#include "fenster/ansichten/farbschema.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/rechenweg/stufen.h"

namespace {

constexpr int RAND = 8;             // left, right and top margin
constexpr int EINRUECKUNG = 20;     // formulas and explanations under a step's name
constexpr int UMBRUCH_EINZUG = 24;  // the following lines of a broken formula
constexpr int ZEILENABSTAND = 4;    // rows between two lines of a step
constexpr int SCHRITTABSTAND = 8;   // rows between two steps
constexpr int ABSCHNITTABSTAND = 18;
constexpr int ZEIGER_BREITE = 400, ZEIGER_HOEHE = 240;

// Dark ground takes a lighter red, which reads on black.
constexpr Farbe fehler_hell = clRed;
constexpr Farbe fehler_dunkel{255, 96, 96};

// Lays out the sheet from the top down.
class Setzer {
 public:
  explicit Setzer(int breite) { blatt_.breite = breite; }

  // A line of a formula or text with its left edge at x, below what stands.
  void zeile(const Formelsatz& satz, int x, Blattrolle rolle = Blattrolle::Text) {
    Blattstueck s;
    s.rolle = rolle;
    s.x = x;
    s.grundlinie = y_ + satz.oben;
    s.satz = satz;
    y_ = s.grundlinie + std::max(satz.unten, 3) + ZEILENABSTAND;
    blatt_.stuecke.push_back(std::move(s));
  }

  // Running text broken at blanks into lines no wider than the sheet from x.
  // A line is as wide as its words and blanks: the face has no kerning, and
  // an index ends at a blank.
  void fliesstext(const std::string& text, int x, Blattrolle rolle = Blattrolle::Text) {
    const int platz = blatt_.breite - RAND - x;
    const int leer = text_breite(" ", Satzschrift::Text);
    std::istringstream woerter(text);
    std::string wort, laufend;
    int breite = 0;
    while (woerter >> wort) {
      const int w = text_mit_indizes(wort).breite;
      if (!laufend.empty() && breite + leer + w > platz) {
        zeile(text_mit_indizes(laufend), x, rolle);
        laufend.clear();
      }
      if (laufend.empty()) {
        laufend = wort;
        breite = w;
      } else {
        laufend.append(" ").append(wort);
        breite += leer + w;
      }
    }
    if (!laufend.empty()) zeile(text_mit_indizes(laufend), x, rolle);
  }

  void regel() {
    Blattstueck s;
    s.rolle = Blattrolle::Linie;
    s.x = RAND;
    s.grundlinie = y_;
    s.satz.breite = blatt_.breite - 2 * RAND;
    blatt_.stuecke.push_back(std::move(s));
    y_ += 1 + ZEILENABSTAND + 2;
  }

  void zeigerbild(const Zeigersatz& satz) {
    Blattstueck s;
    s.rolle = Blattrolle::Zeigerbild;
    s.zeiger = satz;
    s.box = {RAND, y_, std::min(ZEIGER_BREITE, blatt_.breite - 2 * RAND), ZEIGER_HOEHE};
    blatt_.stuecke.push_back(std::move(s));
    y_ += ZEIGER_HOEHE + SCHRITTABSTAND;
  }

  void schritt(const Schritt& s, int abschnitt) {
    Blattschritt b;
    b.abschnitt = abschnitt;
    b.nummer = s.nummer;
    b.oben = y_;
    const std::string kopf = std::to_string(s.nummer) + ". " + s.name;
    b.klartext = kopf;
    fliesstext(kopf, RAND);
    const int x = RAND + EINRUECKUNG;
    const int platz = blatt_.breite - RAND - x;
    for (const Formel* f : {&s.formel, &s.mit_zahlen, &s.ergebnis}) {
      if (f->art == Formelart::Folge && f->teile.empty()) continue;
      for (const Formelsatz& z : formel_umbrechen(*f, platz, UMBRUCH_EINZUG)) zeile(z, x);
      b.klartext.append("\n").append(klartext(*f));
    }
    if (!s.erlaeuterung.empty()) {
      fliesstext(s.erlaeuterung, x);
      b.klartext.append("\n").append(s.erlaeuterung);
    }
    if (!s.fehler.empty()) {
      fliesstext(s.fehler, x, Blattrolle::Fehler);
      b.klartext.append("\n").append(s.fehler);
    }
    b.unten = y_ - ZEILENABSTAND;
    blatt_.schritte.push_back(std::move(b));
    y_ += SCHRITTABSTAND;
  }

  void abschnitt(const Abschnitt& a, int index) {
    if (index > 0) y_ += ABSCHNITTABSTAND - SCHRITTABSTAND;
    blatt_.abschnitte.push_back({a.k, y_});
    // The title stays on the page of what follows it.
    const int kopf = y_;
    fliesstext(a.titel, RAND);
    regel();
    bool erster = true;
    auto block = [&](int von) {
      blatt_.bloecke.push_back({erster ? kopf : von, y_ - SCHRITTABSTAND});
      erster = false;
    };
    if (a.zeiger) {
      const int von = y_;
      zeigerbild(*a.zeiger);
      block(von);
    }
    for (const Schritt& s : a.schritte) {
      const int von = y_;
      schritt(s, index);
      block(von);
    }
    if (!a.plausibilitaet.empty()) {
      const int von = y_;
      fliesstext(a.plausibilitaet, RAND);
      y_ += SCHRITTABSTAND - ZEILENABSTAND;
      block(von);
    }
    if (erster) block(kopf);
  }

  Blatt fertig() && {
    blatt_.hoehe = y_ + RAND;
    return std::move(blatt_);
  }

 private:
  Blatt blatt_;
  int y_ = RAND;  // the top of what comes next
};

void stueck_zeichnen(Leinwand& l, const Blattstueck& s, const Blattfarben& f, int dy) {
  switch (s.rolle) {
    case Blattrolle::Text:
    case Blattrolle::Fehler:
      formelsatz_zeichnen(l, s.satz, s.x, s.grundlinie - dy,
                          s.rolle == Blattrolle::Fehler ? f.fehler : f.text);
      break;
    case Blattrolle::Linie:
      l.Pen.Color = f.linie;
      l.Pen.Width = 1;
      l.Pen.Style = Stiftstil::psSolid;
      l.Linie(s.x, s.grundlinie - dy, s.x + s.satz.breite, s.grundlinie - dy);
      break;
    case Blattrolle::Zeigerbild: {
      Zeigerbox box = s.box;
      box.oben -= dy;
      zeigerbild_zeichnen(l, *s.zeiger, f.zustand, box);
      break;
    }
  }
}

void zeichnen(Leinwand& l, const Blatt& blatt, const Blattfarben& f, int von, int bis) {
  l.Refresh(f.grund);
  l.Brush.Style = Pinselstil::bsClear;
  // A page holds whole pieces; only a block taller than a page has pieces
  // that reach over its edge, and they show cut on both pages.
  for (const Blattstueck& s : blatt.stuecke)
    if (s.unten() > von && s.oben() < bis) stueck_zeichnen(l, s, f, von);
}

}  // namespace

int Blattstueck::oben() const {
  switch (rolle) {
    case Blattrolle::Linie:
      return grundlinie;
    case Blattrolle::Zeigerbild:
      return box.oben;
    default:
      return grundlinie - satz.oben;
  }
}

int Blattstueck::unten() const {
  switch (rolle) {
    case Blattrolle::Linie:
      return grundlinie + 1;
    case Blattrolle::Zeigerbild:
      return box.oben + box.hoehe;
    default:
      return grundlinie + satz.unten;
  }
}

Blatt blatt_setzen(const Rechenweg& gezeigt, int breite) {
  Setzer s(breite);
  for (std::size_t i = 0; i < gezeigt.abschnitte.size(); ++i)
    s.abschnitt(gezeigt.abschnitte[i], static_cast<int>(i));
  return std::move(s).fertig();
}

Blattfarben blattfarben(const Schaltungszustand& z, Blattausgabe ausgabe) {
  Blattfarben f{{}, {}, {}, {}, z};
  if (ausgabe == Blattausgabe::Papier) f.zustand.invertiert = true;
  LeinwandAufzeichnung egal;
  palette_setzen(f.zustand, egal);
  f.grund = fensterfarbe(f.zustand);
  f.text = f.zustand.farbe_text;
  f.linie = f.zustand.farbe_gitter;
  f.fehler = f.zustand.invertiert ? fehler_hell : fehler_dunkel;
  return f;
}

void blatt_zeichnen(Leinwand& l, const Blatt& blatt, const Schaltungszustand& z,
                    Blattausgabe ausgabe) {
  zeichnen(l, blatt, blattfarben(z, ausgabe), 0, INT_MAX);
}

std::unique_ptr<Bildleinwand> blatt_bild(const Blatt& blatt, const Schaltungszustand& z,
                                         double skala, Blattausgabe ausgabe) {
  auto bild = std::make_unique<Bildleinwand>(blatt.breite, blatt.hoehe, skala);
  blatt_zeichnen(*bild, blatt, z, ausgabe);
  return bild;
}

std::vector<Blattseite> blatt_seiten(const Blatt& blatt, int seitenhoehe) {
  std::vector<Blattseite> seiten;
  for (const Blattblock& b : blatt.bloecke) {
    if (!seiten.empty() && b.unten - seiten.back().oben <= seitenhoehe) {
      seiten.back().unten = b.unten;
      continue;
    }
    if (b.unten - b.oben <= seitenhoehe) {
      // The page begins a margin above the block, where the sheet has room.
      const int vorige = seiten.empty() ? 0 : seiten.back().unten;
      const int oben = std::max({vorige, b.oben - RAND, b.unten - seitenhoehe});
      seiten.push_back({oben, b.unten});
      continue;
    }
    for (int oben = b.oben; oben < b.unten; oben += seitenhoehe)
      seiten.push_back({oben, std::min(oben + seitenhoehe, b.unten)});
  }
  return seiten;
}

void blattseite_zeichnen(Leinwand& l, const Blatt& blatt, const Blattseite& seite,
                         const Schaltungszustand& z) {
  zeichnen(l, blatt, blattfarben(z, Blattausgabe::Papier), seite.oben, seite.unten);
}

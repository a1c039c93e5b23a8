#include "fenster/rechenwegblatt/formelsatz.h"

#include <algorithm>
#include <utility>

#include "fenster/raster/schrift.h"

namespace {

using Art = Satzelement::Art;

// The two faces, looked up once: a formula asks for their metrics at every part.
const Schriftbild& bild(Satzschrift s) {
  static const Schriftbild* const faces[2] = {&schriftbild_in_groesse(grosse_formschrift),
                                              &schriftbild_in_groesse(kleine_formschrift)};
  return *faces[s == Satzschrift::Text ? 0 : 1];
}

// Sizes of one face: the ink of a capital above the baseline, the axis on
// which fraction bars and the middle of the sum sign lie (the middle of the
// minus sign), and the gaps beside relations and binary operators and the
// shifts of indices and exponents.
struct Masse {
  int versal, achse, rel, bin, klein_tief, klein_hoch;
};

Masse masse_von(Satzschrift s) {
  const Schriftbild& b = bild(s);
  const Glyphe& h = b.glyphen[glyphenindex(U'H')];
  const Glyphe& minus = b.glyphen[glyphenindex(U'\u2212')];
  const bool gross = s == Satzschrift::Text;
  return {h.oben,       minus.oben - minus.hoehe / 2, gross ? 4 : 3, gross ? 3 : 2, gross ? 3 : 2,
          gross ? 6 : 5};
}

const Masse& masse(Satzschrift s) {
  static const Masse m[2] = {masse_von(Satzschrift::Text), masse_von(Satzschrift::Klein)};
  return m[s == Satzschrift::Text ? 0 : 1];
}

Satzschrift kleiner(Satzschrift) {
  return Satzschrift::Klein;
}

// Places the pieces of `teil` at (dx, dy) into `ziel`. The pieces are moved
// over; a moved part keeps its sizes, which its caller may still read.
void einsetzen(Formelsatz& ziel, Formelsatz&& teil, int dx, int dy) {
  ziel.elemente.reserve(ziel.elemente.size() + teil.elemente.size());
  for (Satzelement& e : teil.elemente) {
    e.x1 += dx, e.x2 += dx;
    e.y1 += dy, e.y2 += dy;
    ziel.elemente.push_back(std::move(e));
  }
  ziel.oben = std::max(ziel.oben, teil.oben - dy);
  ziel.unten = std::max(ziel.unten, teil.unten + dy);
}

void linie(Formelsatz& s, int x1, int y1, int x2, int y2) {
  Satzelement e;
  e.art = Art::Linie;
  e.x1 = x1, e.y1 = y1, e.x2 = x2, e.y2 = y2;
  s.elemente.push_back(std::move(e));
  s.oben = std::max({s.oben, -y1, -y2});
  s.unten = std::max({s.unten, y1 + 1, y2 + 1});
}

// Parts one after the other on one baseline, `abstand` columns before each.
struct Reihe {
  Formelsatz satz;
  void anhaengen(Formelsatz teil, int abstand = 0) {
    const int breite = teil.breite;
    einsetzen(satz, std::move(teil), satz.breite + abstand, 0);
    satz.breite += abstand + breite;
  }
  void luecke(int abstand) { satz.breite += abstand; }
};

Formelsatz mit_index(Formelsatz basis, const std::string& unten, const std::string& oben,
                     Satzschrift s) {
  const Masse m = masse(s);
  int rechts = basis.breite;
  if (!unten.empty()) {
    Formelsatz i = text_setzen(unten, kleiner(s));
    einsetzen(basis, std::move(i), basis.breite + 1, m.klein_tief);
    rechts = std::max(rechts, basis.breite + 1 + i.breite);
  }
  if (!oben.empty()) {
    Formelsatz i = text_setzen(oben, kleiner(s));
    const int heben = std::max(m.klein_hoch, basis.oben - i.oben / 2 - 1);
    einsetzen(basis, std::move(i), basis.breite + 1, -heben);
    rechts = std::max(rechts, basis.breite + 1 + i.breite);
  }
  basis.breite = rechts;
  return basis;
}

// A small caret over the box: its peak over the middle, two rows above the ink.
void hut(Formelsatz& s) {
  const int mitte = s.breite / 2;
  const int spitze = -s.oben - 3;
  linie(s, mitte - 3, spitze + 2, mitte, spitze);
  linie(s, mitte, spitze, mitte + 3, spitze + 2);
}

Formelsatz bezeichner_setzen(const Formel& f, Satzschrift s) {
  // Û and Î have glyphs of their own; any other symbol gets a drawn hat.
  const bool eigenes_zeichen = f.hut && (f.text == "U" || f.text == "I");
  Formelsatz b = text_setzen(eigenes_zeichen ? (f.text == "U" ? "Û" : "Î") : f.text, s);
  if (f.hut && !eigenes_zeichen) hut(b);
  return mit_index(std::move(b), f.unten, f.oben, s);
}

Formelsatz zahl_setzen(const Formel& f, Satzschrift s) {
  std::string t = f.negativ ? "−" : "";
  t += f.text;
  if (f.oben.empty()) return text_setzen(t, s);
  t += "·10";
  return mit_index(text_setzen(t, s), {}, f.oben, s);
}

// The angle sign and the parallel sign, which the face lacks, as lines.
Formelsatz zeichen_gezeichnet(const std::string& zeichen, Satzschrift s) {
  const Masse m = masse(s);
  Formelsatz z;
  z.oben = m.versal;
  if (zeichen == "∠") {
    z.breite = m.versal;
    linie(z, 0, -1, m.versal - 1, -1);
    linie(z, 0, -1, m.versal - 2, -m.versal);
  } else {
    z.breite = 5;
    linie(z, 1, -m.versal, 1, 2);
    linie(z, 4, -m.versal, 4, 2);
    z.unten = 3;
  }
  return z;
}

bool relation(const std::string& t) {
  return t == "=" || t == "≈" || t == "→" || t == "∠" || t == "≤" || t == "≥";
}
bool binaer(const std::string& t) {
  return t == "+" || t == "−" || t == "·" || t == "∥";
}
bool satzzeichen(const std::string& t) {
  return t == "," || t == ";" || t == ":";
}

// A parenthesis of the content's height drawn as lines, opening to the right
// (links) or to the left.
void klammer_linie(Formelsatz& s, int x, int oben, int unten, bool links) {
  const int innen = links ? x + 1 : x + 3;
  const int aussen = links ? x + 4 : x;
  linie(s, aussen, oben, innen, oben + 3);
  linie(s, innen, oben + 3, innen, unten - 3);
  linie(s, innen, unten - 3, aussen, unten);
}

Formelsatz geklammert(Formelsatz inhalt, Satzschrift s, bool betrag) {
  const Masse m = masse(s);
  Formelsatz probe = text_setzen("(", s);
  // An index or exponent may reach a little beyond the face's parenthesis;
  // only a taller content (a fraction, a sum) gets drawn ones.
  const bool hoch = inhalt.oben > probe.oben + 3 || inhalt.unten > probe.unten + 3;
  Formelsatz k;
  if (betrag) {
    const int oben = -std::max(inhalt.oben + 1, m.versal + 1);
    const int unten = std::max(inhalt.unten, 2);
    linie(k, 1, oben, 1, unten);
    einsetzen(k, std::move(inhalt), 4, 0);
    linie(k, 4 + inhalt.breite + 2, oben, 4 + inhalt.breite + 2, unten);
    k.breite = inhalt.breite + 8;
    return k;
  }
  if (!hoch) {
    Reihe r;
    r.anhaengen(std::move(probe));
    r.anhaengen(std::move(inhalt));
    r.anhaengen(text_setzen(")", s));
    return r.satz;
  }
  const int oben = -inhalt.oben - 1;
  const int unten = inhalt.unten;
  klammer_linie(k, 0, oben, unten, true);
  einsetzen(k, std::move(inhalt), 7, 0);
  klammer_linie(k, 7 + inhalt.breite + 2, oben, unten, false);
  k.breite = inhalt.breite + 7 + 2 + 5;
  return k;
}

Formelsatz setzen(const Formel& f, Satzschrift s, bool im_bruch);

Formelsatz bruch_setzen(const Formel& f, Satzschrift s, bool im_bruch) {
  // The parts of a fraction within a fraction, or of one in small type, are small.
  const Satzschrift teil = im_bruch ? kleiner(s) : s;
  Formelsatz z = setzen(f.teile[0], teil, true);
  Formelsatz n = setzen(f.teile[1], teil, true);
  const int zb = z.breite, zu = z.unten, nb = n.breite, no = n.oben;
  const int strich = -masse(s).achse;
  const int lang = std::max(z.breite, n.breite) + 2;
  Formelsatz b;
  b.breite = lang + 2;
  linie(b, 1, strich, lang, strich);
  einsetzen(b, std::move(z), 1 + (lang - zb) / 2, strich - 1 - zu);
  einsetzen(b, std::move(n), 1 + (lang - nb) / 2, strich + 2 + no);
  return b;
}

Formelsatz wurzel_setzen(const Formel& f, Satzschrift s, bool im_bruch) {
  Formelsatz inhalt = setzen(f.teile[0], s, im_bruch);
  const Masse m = masse(s);
  const int oben = -std::max(inhalt.oben, m.versal) - 2;
  const int unten = std::max(inhalt.unten, 1);
  Formelsatz w;
  // The hook: a short rise, the long stroke down to the bottom, the stroke
  // up to the top and the overline over the content.
  linie(w, 0, -m.achse + 1, 2, -m.achse - 1);
  linie(w, 2, -m.achse - 1, 5, unten);
  linie(w, 5, unten, 9, oben);
  linie(w, 9, oben, 9 + inhalt.breite + 3, oben);
  einsetzen(w, std::move(inhalt), 11, 0);
  w.breite = 11 + inhalt.breite + 2;
  return w;
}

Formelsatz summe_setzen(const Formel& f, Satzschrift s, bool im_bruch) {
  const Masse m = masse(s);
  const int halb = s == Satzschrift::Text ? 8 : 6;
  const int breit = s == Satzschrift::Text ? 11 : 9;
  const int oben = -m.achse - halb, unten = -m.achse + halb;
  Formelsatz z;
  linie(z, 0, oben, breit - 1, oben);
  linie(z, breit - 1, oben, breit - 1, oben + 2);
  linie(z, 0, oben, breit / 2, -m.achse);
  linie(z, breit / 2, -m.achse, 0, unten);
  linie(z, 0, unten, breit - 1, unten);
  linie(z, breit - 1, unten, breit - 1, unten - 2);
  z.breite = breit;
  Formelsatz o = text_setzen(f.oben, kleiner(s));
  Formelsatz u = text_setzen(f.unten, kleiner(s));
  const int ob = o.breite, ou = o.unten, ub = u.breite, uo = u.oben;
  const int spalte = std::max({breit, o.breite, u.breite});
  Formelsatz summe;
  einsetzen(summe, std::move(z), (spalte - breit) / 2, 0);
  einsetzen(summe, std::move(o), (spalte - ob) / 2, oben - 2 - ou);
  einsetzen(summe, std::move(u), (spalte - ub) / 2, unten + 3 + uo);
  summe.breite = spalte;
  Reihe r;
  r.anhaengen(std::move(summe));
  r.anhaengen(setzen(f.teile[0], s, im_bruch), 3);
  return r.satz;
}

Formelsatz hoch_setzen(const Formel& f, Satzschrift s, bool im_bruch) {
  const Masse m = masse(s);
  Formelsatz b = setzen(f.teile[0], s, im_bruch);
  Formelsatz e = setzen(f.teile[1], kleiner(s), true);
  const int heben = std::max(m.klein_hoch, b.oben - e.oben / 2 - 1);
  const int eb = e.breite;
  einsetzen(b, std::move(e), b.breite + 1, -heben);
  b.breite += 1 + eb;
  return b;
}

// The gap before a part of a sequence and after it, by what the part is and
// what stands before it.
std::pair<int, int> abstaende(const Formel& teil, const Formel* vorher, Satzschrift s) {
  const Masse m = masse(s);
  switch (teil.art) {
    case Formelart::Operator: {
      const std::string& t = teil.text;
      if (satzzeichen(t)) return {0, m.rel};
      if (relation(t)) return {m.rel, m.rel};
      // A sign at the start or after an operator or an opening parenthesis is unary.
      const bool unaer =
          vorher == nullptr || (vorher->art == Formelart::Operator && vorher->text != ")");
      if (binaer(t) && !unaer) return {m.bin, m.bin};
      return {0, 0};
    }
    case Formelart::Wort:
      return {m.rel, m.rel};
    case Formelart::Einheit:
      return {teil.text == "°" ? 0 : m.bin, 0};
    default:
      return {0, 0};
  }
}

// `fortsetzung`: the parts continue a broken line, so that a sign at their
// start is the binary operator it was before the break.
Formelsatz folge_setzen(const std::vector<Formel>& teile, Satzschrift s, bool im_bruch,
                        bool fortsetzung = false) {
  static const Formel zuvor = bezeichner("x");
  Reihe r;
  int nachher = 0;
  const Formel* vorher = fortsetzung ? &zuvor : nullptr;
  for (const Formel& t : teile) {
    const auto [davor, danach] = abstaende(t, vorher, s);
    const bool erstes = &t == &teile.front();
    r.anhaengen(setzen(t, s, im_bruch), erstes ? 0 : std::max(nachher, davor));
    nachher = danach;
    vorher = &t;
  }
  return r.satz;
}

Formelsatz setzen(const Formel& f, Satzschrift s, bool im_bruch) {
  switch (f.art) {
    case Formelart::Folge:
      return folge_setzen(f.teile, s, im_bruch);
    case Formelart::Zahl:
      return zahl_setzen(f, s);
    case Formelart::Bezeichner:
      return bezeichner_setzen(f, s);
    case Formelart::Operator:
      if (f.text == "∠" || f.text == "∥") return zeichen_gezeichnet(f.text, s);
      return text_setzen(f.text, s);
    case Formelart::Wort:
    case Formelart::Einheit:
    case Formelart::J:
      return text_setzen(f.text, s);
    case Formelart::Bruch:
      return bruch_setzen(f, s, im_bruch);
    case Formelart::Wurzel:
      return wurzel_setzen(f, s, im_bruch);
    case Formelart::Betrag:
      return geklammert(setzen(f.teile[0], s, im_bruch), s, true);
    case Formelart::Klammer:
      return geklammert(setzen(f.teile[0], s, im_bruch), s, false);
    case Formelart::Funktion: {
      Reihe r;
      r.anhaengen(text_setzen(f.text, s));
      r.anhaengen(geklammert(setzen(f.teile[0], s, im_bruch), s, false), 1);
      return r.satz;
    }
    case Formelart::Hoch:
      return hoch_setzen(f, s, im_bruch);
    case Formelart::Summe:
      return summe_setzen(f, s, im_bruch);
  }
  return {};
}

bool ist_op(const Formel& f, bool nur_gleich) {
  return f.art == Formelart::Operator && (nur_gleich ? f.text == "=" : !satzzeichen(f.text));
}

// Breaks the parts [von, bis) of a sequence into lines: greedily, before a
// part that starts with `bruchstelle`, the first line from 0, the others
// from einzug.
struct Umbruch {
  int breite, einzug;
  std::vector<Formelsatz> zeilen;
  std::vector<Formel> laufend;
  int start() const { return zeilen.empty() ? 0 : einzug; }
  Formelsatz gesetzt(const std::vector<Formel>& teile) const {
    return folge_setzen(teile, Satzschrift::Text, false, !zeilen.empty());
  }
  void abschliessen() {
    if (laufend.empty()) return;
    Formelsatz z;
    const int x = start();
    einsetzen(z, gesetzt(laufend), x, 0);
    z.breite = x + gesetzt(laufend).breite;
    zeilen.push_back(std::move(z));
    laufend.clear();
  }
  bool passt(const std::vector<Formel>& dazu) const {
    std::vector<Formel> probe = laufend;
    probe.insert(probe.end(), dazu.begin(), dazu.end());
    return start() + gesetzt(probe).breite <= breite;
  }
};

// The parts split before each part for which `stelle` holds.
std::vector<std::vector<Formel>> stuecke(const std::vector<Formel>& teile, bool nur_gleich) {
  std::vector<std::vector<Formel>> s;
  for (const Formel& t : teile) {
    if (s.empty() || ist_op(t, nur_gleich)) s.emplace_back();
    s.back().push_back(t);
  }
  return s;
}

}  // namespace

int schrift_pixel(Satzschrift s) {
  return s == Satzschrift::Text ? grosse_formschrift : kleine_formschrift;
}

int text_breite(const std::string& text, Satzschrift s) {
  return static_cast<int>(textbreite(bild(s), utf8_zeichen(text)));
}

Formelsatz text_setzen(const std::string& text, Satzschrift s) {
  const Schriftbild& b = bild(s);
  Formelsatz t;
  t.oben = masse(s).versal;
  const std::u32string zeichen = utf8_zeichen(text);
  for (char32_t z : zeichen) {
    const Glyphe& g = b.glyphen[glyphenindex(z)];
    if (g.hoehe == 0) continue;
    t.oben = std::max(t.oben, static_cast<int>(g.oben));
    t.unten = std::max(t.unten, g.hoehe - g.oben);
  }
  t.breite = static_cast<int>(textbreite(b, zeichen));
  Satzelement e;
  e.text = text;
  e.schrift = s;
  t.elemente.push_back(std::move(e));
  return t;
}

Formelsatz text_mit_indizes(const std::string& text, Satzschrift s) {
  const auto index_zeichen = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  };
  Reihe r;
  std::string laufend;
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '_' || laufend.empty() || i + 1 >= text.size() || !index_zeichen(text[i + 1])) {
      laufend += text[i++];
      continue;
    }
    // The index: letters and digits, and a comma between two of them.
    std::size_t ende = i + 1;
    while (ende < text.size() &&
           (index_zeichen(text[ende]) ||
            (text[ende] == ',' && ende + 1 < text.size() && index_zeichen(text[ende + 1]))))
      ++ende;
    r.anhaengen(mit_index(text_setzen(laufend, s), text.substr(i + 1, ende - i - 1), {}, s));
    laufend.clear();
    i = ende;
  }
  if (!laufend.empty() || r.satz.elemente.empty()) r.anhaengen(text_setzen(laufend, s));
  return r.satz;
}

Formelsatz formel_setzen(const Formel& f, Satzschrift s) {
  return setzen(f, s, false);
}

std::vector<Formelsatz> formel_umbrechen(const Formel& f, int breite, int einzug) {
  Formelsatz ganz = formel_setzen(f);
  if (ganz.breite <= breite || f.art != Formelart::Folge) return {std::move(ganz)};
  Umbruch u{breite, einzug, {}, {}};
  for (const std::vector<Formel>& glied : stuecke(f.teile, true)) {
    if (u.passt(glied)) {
      u.laufend.insert(u.laufend.end(), glied.begin(), glied.end());
      continue;
    }
    u.abschliessen();
    if (u.passt(glied)) {
      u.laufend = glied;
      continue;
    }
    // Too wide for a line of its own: before its operators, else before any part.
    for (const std::vector<Formel>& stueck : stuecke(glied, false)) {
      if (!u.passt(stueck)) u.abschliessen();
      for (const Formel& t : stueck) {
        if (!u.passt({t})) u.abschliessen();
        u.laufend.push_back(t);
      }
    }
  }
  u.abschliessen();
  return u.zeilen;
}

void formelsatz_zeichnen(Leinwand& l, const Formelsatz& satz, int x, int grundlinie, Farbe farbe) {
  l.Pen.Color = farbe;
  l.Pen.Width = 1;
  l.Pen.Style = Stiftstil::psSolid;
  l.Brush.Style = Pinselstil::bsClear;
  l.Font.Name = "Arial";
  l.Font.Color = farbe;
  for (const Satzelement& e : satz.elemente) {
    if (e.art == Art::Text) {
      l.Font.Height = -schrift_pixel(e.schrift);
      l.TextOut(x + e.x1, grundlinie + e.y1 - bild(e.schrift).oberlaenge, e.text);
      continue;
    }
    // LineTo leaves out its end pixel: a horizontal or vertical line goes
    // one step further to include it; a slanted one keeps its slope.
    int dx = (e.x2 > e.x1) - (e.x2 < e.x1), dy = (e.y2 > e.y1) - (e.y2 < e.y1);
    if (dx != 0 && dy != 0) dx = dy = 0;
    l.MoveTo(x + e.x1, grundlinie + e.y1);
    l.LineTo(x + e.x2 + dx, grundlinie + e.y2 + dy);
  }
}

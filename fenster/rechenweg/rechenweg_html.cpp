/*
 * Builds the HTML of a worked solution by appending to one string, from section to step to formula
 * row. Formulas are split at their equals signs and go out as MathML, while running text is
 * escaped and given subscripts on the way. The phasor description computes nothing: it finds its
 * values in the section's steps by their German names, so those names must agree with the ones the
 * steps carry. For printing, the shown part is copied and a freshly computed total may be appended
 * to the copy.
 */
#include "fenster/rechenweg/rechenweg_html.h"

#include <utility>
#include <vector>

#include "fenster/rechenweg/formelschrift.h"
#include "fenster/rechenweg/zahlformat.h"

namespace {

// The section's key in ids and data-k: the harmonic's number, "g" for the total.
std::string abschnittskennung(const Abschnitt& a) {
  return a.k < 0 ? std::string("g") : std::to_string(a.k);
}

// Running text with the indices of "R_2", "U_A,1" set as subscripts, as the
// desktop's sheet sets them; the rest escaped.
std::string lauftext(const std::string& text) {
  const auto index_zeichen = [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  };
  std::string html;
  std::size_t i = 0, laufend = 0;
  while (i < text.size()) {
    // An underscore stays literal at the start of the text, directly after a subscript, at the
    // end, or before anything but an ASCII letter or digit; there is then no base or no index to
    // set.
    if (text[i] != '_' || i == laufend || i + 1 >= text.size() || !index_zeichen(text[i + 1])) {
      ++i;
      continue;
    }
    std::size_t ende = i + 1;
    // A comma belongs to the index only if a letter or digit follows: "U_A,1" gives the subscript
    // "A,1", while in "R_2, dann" the index ends at "2" and the comma stays in the sentence.
    while (ende < text.size() &&
           (index_zeichen(text[ende]) ||
            (text[ende] == ',' && ende + 1 < text.size() && index_zeichen(text[ende + 1]))))
      ++ende;
    html.append(html_text(text.substr(laufend, i - laufend)))
        .append("<sub>")
        .append(html_text(text.substr(i + 1, ende - i - 1)))
        .append("</sub>");
    i = laufend = ende;
  }
  return html.append(html_text(text.substr(laufend)));
}

void absatz(std::string& html, const char* klasse, const std::string& text) {
  if (text.empty()) return;
  html.append("<p class=\"").append(klasse).append("\">").append(lauftext(text)).append("</p>");
}

// The parts of a sequence, nested sequences opened up: a sequence inside a
// sequence only continues it.
void flach(const Formel& f, std::vector<Formel>& teile) {
  if (f.art != Formelart::Folge) {
    teile.push_back(f);
    return;
  }
  for (const Formel& t : f.teile) flach(t, teile);
}

void schritt_schreiben(std::string& html, const Schritt& s, Stufe stufe) {
  // The explicit value makes the list show the step's own number instead of one the browser
  // counts.
  html.append("<li class=\"schritt\" value=\"")
      .append(std::to_string(s.nummer))
      .append("\"><p class=\"schrittname\">")
      .append(lauftext(s.name))
      .append("</p>");
  for (const Formel& f : sichtbare_formeln(s, stufe)) {
    const char* klasse = "formel";
    for (const Formel& zeile : formelzeilen(f)) {
      html.append("<div class=\"")
          .append(klasse)
          .append("\">")
          .append(mathml(zeile))
          .append("</div>");
      // Rows after the first carry a second class, so the style sheet can tell them apart; the
      // next formula starts again with the plain one.
      klasse = "formel fortsetzung";
    }
  }
  absatz(html, "erlaeuterung", s.erlaeuterung);
  absatz(html, "fehler", s.fehler);
  html.append("</li>");
}

void abschnitt_schreiben(std::string& html, const Abschnitt& a, Stufe stufe) {
  const std::string kennung = abschnittskennung(a);
  html.append("<section class=\"abschnitt\" data-k=\"")
      .append(kennung)
      .append("\" aria-labelledby=\"rw-titel-")
      .append(kennung)
      .append("\"><h3 id=\"rw-titel-")
      .append(kennung)
      .append("\">")
      .append(lauftext(a.titel))
      .append("</h3>");
  html.append("<ol class=\"schritte\">");
  for (const Schritt& s : a.schritte) schritt_schreiben(html, s, stufe);
  html.append("</ol>");
  // The label is an attribute value, so it goes through html_text and not lauftext, whose sub tags
  // have no place there.
  if (a.zeiger)
    html.append("<canvas class=\"zeiger\" data-k=\"")
        .append(kennung)
        .append("\" role=\"img\" aria-label=\"")
        .append(html_text(zeigerbild_beschreibung(a)))
        .append("\"></canvas>");
  absatz(html, "plausibel", a.plausibilitaet);
  html.append("</section>");
}

// "ÛE = 10 V ∠ 0°": magnitude and angle of a phasor as its step computed
// them in the extended type (so the text is the same on every machine), with
// the amplitudes' digits and the phases' three decimals.
std::string zeigertext(const char* name, const Schritt& s, const char* einheit) {
  std::string t = name;
  t.append(" = ")
      .append(zahl_de_text(s.betrag, Zahlformat::e5))
      .append(" ")
      .append(einheit)
      .append(" ∠ ")
      .append(zahl_de_text(s.winkel_grad, Zahlformat::f7_3))
      .append("°");
  return t;
}

// Matches the exact name and only complex results, since the caller reads magnitude and angle. The
// pointer refers into the section's steps and is valid only as long as they are unchanged.
const Schritt* schritt_namens(const Abschnitt& a, const char* name) {
  for (const Schritt& s : a.schritte)
    if (s.name == name && s.art == Ergebnisart::Komplex) return &s;
  return nullptr;
}

}  // namespace

std::vector<Formel> formelzeilen(const Formel& f) {
  std::vector<Formel> teile;
  flach(f, teile);
  std::vector<Formel> reihe(1, folge({}));
  bool erstes_gleich = true;
  for (Formel& t : teile) {
    // The first "=" stays in the opening row and each later one begins a new row: "Z = a + jb = r"
    // becomes "Z = a + jb" and "= r". An "=" inside a part that is not a sequence, which flach
    // keeps whole, does not split.
    if (t.art == Formelart::Operator && t.text == "=") {
      if (!erstes_gleich) reihe.push_back(folge({}));
      erstes_gleich = false;
    }
    reihe.back().teile.push_back(std::move(t));
  }
  // Returns the original, with its nesting intact, rather than the flattened copy.
  if (reihe.size() == 1) return {f};
  return reihe;
}

std::string html_text(const std::string& text) {
  std::string t;
  t.reserve(text.size());
  // One pass over the input, so the "&" of an inserted reference is not escaped again. Calling
  // this on text already escaped would turn "&lt;" into "&amp;lt;".
  for (char c : text) {
    switch (c) {
      case '&':
        t += "&amp;";
        break;
      case '<':
        t += "&lt;";
        break;
      case '>':
        t += "&gt;";
        break;
      case '"':
        t += "&quot;";
        break;
      case '\'':
        t += "&#39;";
        break;
      default:
        t += c;
    }
  }
  return t;
}

std::string zeigerbild_beschreibung(const Abschnitt& a) {
  std::string t = "Zeigerdiagramm k = ";
  t.append(std::to_string(a.k));
  if (!a.zeiger) return t;
  struct Zeigername {
    const char* name;
    const char* schritt;
    const char* einheit;
  };
  static constexpr Zeigername zeiger[] = {{"Î", "Strom", "A"},
                                          {"ÛE", "Zeiger der Eingangsspannung", "V"},
                                          {"ÛR1", "Spannung an R_1", "V"},
                                          {"ÛL", "Spannung an L", "V"},
                                          {"ÛR3", "Spannung am Querzweig (an R_3)", "V"},
                                          {"ÛR2", "Spannung an R_2", "V"},
                                          {"ÛC", "Spannung an C", "V"}};
  const char* trenner = ": ";
  for (const Zeigername& z : zeiger) {
    const Schritt* s = schritt_namens(a, z.schritt);
    // A phasor without a matching step is left out; the separator changes only after an entry is
    // written, so the colon still precedes the first one present.
    if (s == nullptr) continue;
    t.append(trenner).append(zeigertext(z.name, *s, z.einheit));
    trenner = ", ";
  }
  return t;
}

std::string rechenweg_html(const Rechenwegbild& bild) {
  std::string html;
  for (const Abschnitt& a : bild.gezeigt.abschnitte) abschnitt_schreiben(html, a, bild.sicht.stufe);
  return html;
}

Rechenwegbild rechenweg_druckteil(const Rechenwegbild& bild) {
  Rechenwegbild druck = bild;
  // Only a single harmonic gets the total added; any other part is printed as it is shown.
  if (bild.sicht.teil < 0 || bild.sicht.teil >= teil_gesamt) return druck;
  Rechenwegsicht gesamt = bild.sicht;
  gesamt.teil = teil_gesamt;
  // The total is not held back step by step, even if the harmonic on screen is; the harmonic's own
  // section keeps what was shown.
  gesamt.schrittweise = false;
  const Rechenweg summe = gezeigter_teil(rechenweg_erstellen(bild.zustand), gesamt);
  for (const Abschnitt& a : summe.abschnitte) druck.gezeigt.abschnitte.push_back(a);
  return druck;
}

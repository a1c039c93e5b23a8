#include "fenster/rechenweg/rechenweg_html.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "fenster/rechenweg/formelschrift.h"
#include "fenster/rechenweg/zahlformat.h"

namespace {

// The section's key in ids and data-k: the harmonic's number, "g" for the total.
std::string abschnittskennung(const Abschnitt& a) {
  return a.k < 0 ? std::string("g") : std::to_string(a.k);
}

void absatz(std::string& html, const char* klasse, const std::string& text) {
  if (text.empty()) return;
  html.append("<p class=\"").append(klasse).append("\">").append(html_text(text)).append("</p>");
}

void schritt_schreiben(std::string& html, const Schritt& s, Stufe stufe) {
  html.append("<li class=\"schritt\" value=\"")
      .append(std::to_string(s.nummer))
      .append("\"><p class=\"schrittname\">")
      .append(html_text(s.name))
      .append("</p>");
  for (const Formel& f : sichtbare_formeln(s, stufe))
    html.append("<div class=\"formel\">").append(mathml(f)).append("</div>");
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
      .append(html_text(a.titel))
      .append("</h3>");
  html.append("<ol class=\"schritte\">");
  for (const Schritt& s : a.schritte) schritt_schreiben(html, s, stufe);
  html.append("</ol>");
  if (a.zeiger)
    html.append("<canvas class=\"zeiger\" data-k=\"")
        .append(kennung)
        .append("\" role=\"img\" aria-label=\"")
        .append(html_text(zeigerbild_beschreibung(a)))
        .append("\"></canvas>");
  absatz(html, "plausibel", a.plausibilitaet);
  html.append("</section>");
}

// "ÛE = 10 V ∠ 0°": magnitude and angle of a phasor with the amplitudes' digits
// and the phases' three decimals.
std::string zeigertext(const char* name, const Zeigerpunkt& p, const char* einheit) {
  const long double betrag = std::hypot(p.re, p.im);
  const long double winkel =
      betrag == 0 ? 0 : std::atan2(p.im, p.re) * 180 / std::numbers::pi_v<long double>;
  std::string t = name;
  t.append(" = ")
      .append(zahl_de_text(betrag, Zahlformat::e5))
      .append(" ")
      .append(einheit)
      .append(" ∠ ")
      .append(zahl_de_text(winkel, Zahlformat::f7_3))
      .append("°");
  return t;
}

}  // namespace

std::string html_text(const std::string& text) {
  std::string t;
  t.reserve(text.size());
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
  const Zeigersatz& s = *a.zeiger;
  const std::pair<const char*, const Zeigerpunkt*> spannungen[] = {
      {"ÛE", &s.U_E},   {"ÛR1", &s.U_R1}, {"ÛL", &s.U_L},
      {"ÛR3", &s.U_R3}, {"ÛR2", &s.U_R2}, {"ÛC", &s.U_C}};
  t.append(": ").append(zeigertext("Î", s.I, "A"));
  for (const auto& [name, punkt] : spannungen) t.append(", ").append(zeigertext(name, *punkt, "V"));
  return t;
}

std::string rechenweg_html(const Rechenwegbild& bild) {
  std::string html;
  for (const Abschnitt& a : bild.gezeigt.abschnitte) abschnitt_schreiben(html, a, bild.sicht.stufe);
  return html;
}

Rechenwegbild rechenweg_druckteil(const Rechenwegbild& bild) {
  Rechenwegbild druck = bild;
  if (bild.sicht.teil < 0 || bild.sicht.teil >= teil_gesamt) return druck;
  Rechenwegsicht gesamt = bild.sicht;
  gesamt.teil = teil_gesamt;
  gesamt.schrittweise = false;
  const Rechenweg summe = gezeigter_teil(rechenweg_erstellen(bild.zustand), gesamt);
  for (const Abschnitt& a : summe.abschnitte) druck.gezeigt.abschnitte.push_back(a);
  return druck;
}

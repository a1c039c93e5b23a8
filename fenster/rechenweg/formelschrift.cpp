/*
 * Turns formula trees into MathML and LaTeX, and a whole worked solution into a LaTeX document.
 * Both formula writers recurse over the tree with one case per kind and read teile by index, so
 * they need the part counts that the builders set. On the LaTeX side two modes must be kept apart:
 * latex and its helpers write for math mode, latex_text writes for running text and opens math
 * itself where a symbol needs it. latex_dokument joins the two, with headings and explanations
 * through latex_text and formulas through latex.
 */
#include "fenster/rechenweg/formelschrift.h"

#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace {

// An empty text is not a number, and neither is one with a sign or a comma; callers strip a
// leading minus themselves.
bool nur_ziffern(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// Each input byte is replaced once, so the ampersand of an inserted entity is not escaped again.
// UTF-8 characters pass through unchanged.
std::string xml_escape(std::string_view s) {
  std::string t;
  for (char c : s) {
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
      default:
        t += c;
    }
  }
  return t;
}

// `inhalt` is inserted as markup, not as text: plain text has to go through xml_escape first. The
// name also serves for the closing tag, so elements with attributes are written out by hand.
std::string element(std::string_view name, std::string_view inhalt) {
  std::string t = "<";
  t.append(name).append(">").append(inhalt).append("</").append(name).append(">");
  return t;
}

// A subscript or superscript text: digits as a number, anything else upright.
std::string mathml_index(std::string_view s) {
  // The exponent "-6" becomes a minus operator and the number 6, with the ASCII hyphen replaced by
  // the real minus sign. A lone "-" has no digits after it and falls through to text.
  if (!s.empty() && s[0] == '-' && nur_ziffern(s.substr(1))) {
    return element("mrow", element("mo", "−") + element("mn", s.substr(1)));
  }
  return nur_ziffern(s) ? element("mn", s) : element("mtext", xml_escape(s));
}

// The limit "k=1" of a sum as k = 1.
std::string mathml_grenze(std::string_view s) {
  // Splits at the first equals sign: "k=1" gives the identifier k, the operator and the number 1.
  // A limit without one, such as "n", is treated like an index.
  const std::size_t gleich = s.find('=');
  if (gleich == std::string_view::npos) return mathml_index(s);
  return element("mrow", element("mi", xml_escape(s.substr(0, gleich))) + element("mo", "=") +
                             mathml_index(s.substr(gleich + 1)));
}

// Declared ahead because mathml_zeile and mathml_knoten call each other.
std::string mathml_knoten(const Formel& f);

// A part of a fraction or a power as one row; a sequence is one already.
std::string mathml_zeile(const Formel& f) {
  // mfrac and msup take exactly two children, so each part has to arrive as a single element. A
  // unit, for example, yields a space and a text side by side and would shift the children without
  // the row around it.
  const std::string t = mathml_knoten(f);
  return t.starts_with("<mrow>") ? t : element("mrow", t);
}

std::string mathml_knoten(const Formel& f) {
  switch (f.art) {
    case Formelart::Folge: {
      std::string t;
      for (const Formel& teil : f.teile) t += mathml_knoten(teil);
      return element("mrow", t);
    }
    case Formelart::Zahl: {
      std::string t = f.negativ ? element("mo", "−") : "";
      t += element("mn", xml_escape(f.text));
      if (!f.oben.empty()) {
        t += element("mo", "·") + element("msup", element("mn", "10") + mathml_index(f.oben));
      }
      return element("mrow", t);
    }
    case Formelart::Bezeichner: {
      std::string basis = element("mi", xml_escape(f.text));
      if (f.hut) basis = "<mover accent=\"true\">" + basis + element("mo", "^") + "</mover>";
      // Both indices must go into one msubsup, whose children are base, subscript and superscript
      // in this order. The hat is already inside the base and so counts as one child with it.
      if (!f.unten.empty() && !f.oben.empty())
        return element("msubsup", basis + mathml_index(f.unten) + mathml_index(f.oben));
      if (!f.unten.empty()) return element("msub", basis + mathml_index(f.unten));
      if (!f.oben.empty()) return element("msup", basis + mathml_index(f.oben));
      return basis;
    }
    case Formelart::Operator:
      return element("mo", xml_escape(f.text));
    case Formelart::Wort:
      return element("mtext", " " + xml_escape(f.text) + " ");
    case Formelart::Einheit:
      if (f.text == "°") return element("mo", "°");
      // Two sibling elements, a thin space and the unit; the degree sign above goes without the
      // space.
      return "<mspace width=\"0.1667em\"></mspace>" + element("mtext", xml_escape(f.text));
    case Formelart::J:
      return "<mi mathvariant=\"normal\">j</mi>";
    case Formelart::Bruch:
      return element("mfrac", mathml_zeile(f.teile[0]) + mathml_zeile(f.teile[1]));
    case Formelart::Wurzel:
      // msqrt accepts several children as an implied row, so mathml_zeile is not needed here.
      return element("msqrt", mathml_knoten(f.teile[0]));
    case Formelart::Betrag:
      return element("mrow", element("mo", "|") + mathml_knoten(f.teile[0]) + element("mo", "|"));
    case Formelart::Klammer:
      return element("mrow", element("mo", "(") + mathml_knoten(f.teile[0]) + element("mo", ")"));
    case Formelart::Funktion:
      // The entity is the invisible function application character, which tells a reader that the
      // name is applied to the parenthesis. It survives because element does not escape.
      return element("mrow", element("mi", xml_escape(f.text)) + element("mo", "&#x2061;") +
                                 element("mrow", element("mo", "(") + mathml_knoten(f.teile[0]) +
                                                     element("mo", ")")));
    case Formelart::Hoch:
      return element("msup", mathml_zeile(f.teile[0]) + mathml_zeile(f.teile[1]));
    case Formelart::Summe:
      // munderover takes three children: the sign, the lower limit, the upper limit. The summand
      // follows outside it.
      return element("mrow", element("munderover", element("mo", "∑") + mathml_grenze(f.unten) +
                                                       mathml_grenze(f.oben)) +
                                 mathml_knoten(f.teile[0]));
  }
  return {};
}

// Unicode symbols of the formulas and their LaTeX commands.
constexpr std::array<std::pair<std::string_view, std::string_view>, 16> LATEX_ZEICHEN{{
    {"ω", "\\omega"},
    {"φ", "\\varphi"},
    {"π", "\\pi"},
    {"Ω", "\\Omega"},
    {"·", "\\cdot"},
    {"∠", "\\angle"},
    {"∥", "\\parallel"},
    {"→", "\\to"},
    {"∞", "\\infty"},
    {"−", "-"},
    {"≈", "\\approx"},
    {"≤", "\\le"},
    {"Σ", "\\Sigma"},
    {"%", "\\%"},
    {"°", "^{\\circ}"},
    {"–", "\\text{--}"},
}};

// Replaces symbols for math mode. The table is matched against the bytes at position i; its
// entries are different whole characters, so at most one fits and their order does not matter.
std::string latex_zeichen(std::string_view s) {
  std::string t;
  for (std::size_t i = 0; i < s.size();) {
    bool ersetzt = false;
    for (const auto& [zeichen, befehl] : LATEX_ZEICHEN) {
      if (s.substr(i, zeichen.size()) == zeichen) {
        // The blank ends the command name: "ωL" becomes "\omega L", where without it LaTeX would
        // look for a command \omegaL.
        t.append(befehl).append(" ");
        i += zeichen.size();
        ersetzt = true;
        break;
      }
    }
    if (ersetzt) continue;
    // In math mode a bare comma is punctuation and gets a space after it; the braces keep a
    // decimal comma tight, so "3,5" becomes "3{,}5".
    if (s[i] == ',') {
      t += "{,}";
    } else {
      t += s[i];
    }
    ++i;
  }
  return t;
}

// Numbers stay as they are, also with a leading minus; other indices are set upright, so "E,0"
// becomes "\mathrm{E{,}0}".
std::string latex_index(std::string_view s) {
  if (nur_ziffern(s) || (!s.empty() && s[0] == '-' && nur_ziffern(s.substr(1))))
    return std::string(s);
  return "\\mathrm{" + latex_zeichen(s) + "}";
}

std::string latex_klammer(const std::string& inhalt) {
  return "\\left(" + inhalt + "\\right)";
}

std::string latex_funktion(std::string_view name) {
  // LaTeX itself defines \sin and \arg; other names need \operatorname from amsmath, which
  // latex_dokument loads.
  if (name == "sin" || name == "arg") return "\\" + std::string(name);
  return "\\operatorname{" + std::string(name) + "}";
}

std::string latex_operator(std::string_view s) {
  if (s == ";") return ";\\;";
  // A separating comma should have space after it, so it must be caught before latex_zeichen,
  // which would set it as a decimal comma.
  if (s == ",") return ",\\;";
  if (s == ":") return "\\colon";
  return latex_zeichen(s);
}

}  // namespace

std::string mathml(const Formel& f) {
  return "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\">" +
         mathml_knoten(f) + "</math>";
}

// Returns bare math-mode code without delimiters; the caller has to open math mode around it.
std::string latex(const Formel& f) {
  switch (f.art) {
    case Formelart::Folge: {
      std::string t;
      for (const Formel& teil : f.teile) {
        // Keeps a command at the end of one part, such as \colon, from running into the letters of
        // the next.
        if (!t.empty()) t += ' ';
        t += latex(teil);
      }
      return t;
    }
    case Formelart::Zahl: {
      std::string t = f.negativ ? "-" : "";
      t += latex_zeichen(f.text);
      if (!f.oben.empty()) t += "\\cdot 10^{" + f.oben + "}";
      return t;
    }
    case Formelart::Bezeichner: {
      // latex_zeichen leaves a blank after a command; it is cut off so that the hat and the
      // indices close up to the symbol.
      std::string t = latex_zeichen(f.text);
      while (!t.empty() && t.back() == ' ') t.pop_back();
      if (f.hut) t = "\\hat{" + t + "}";
      if (!f.unten.empty()) t += "_{" + latex_index(f.unten) + "}";
      if (!f.oben.empty()) t += "^{" + latex_index(f.oben) + "}";
      return t;
    }
    case Formelart::Operator:
      return latex_operator(f.text);
    case Formelart::Wort:
      // \text switches back to text mode, hence latex_text and not latex_zeichen. The blanks must
      // stand inside the braces, since math mode ignores them outside.
      return "\\text{ " + latex_text(f.text) + " }";
    case Formelart::Einheit:
      if (f.text == "°") return "^{\\circ}";
      if (f.text == "Ω") return "\\,\\Omega";
      if (f.text == "%") return "\\,\\%";
      return "\\,\\mathrm{" + f.text + "}";
    case Formelart::J:
      return "\\mathrm{j}";
    case Formelart::Bruch:
      return "\\frac{" + latex(f.teile[0]) + "}{" + latex(f.teile[1]) + "}";
    case Formelart::Wurzel:
      return "\\sqrt{" + latex(f.teile[0]) + "}";
    case Formelart::Betrag:
      return "\\left|" + latex(f.teile[0]) + "\\right|";
    case Formelart::Klammer:
      return latex_klammer(latex(f.teile[0]));
    case Formelart::Funktion:
      return latex_funktion(f.text) + latex_klammer(latex(f.teile[0]));
    case Formelart::Hoch: {
      const Formelart basis = f.teile[0].art;
      // A second superscript directly after a first is an error in LaTeX, so a base with its own
      // superscript goes into braces. A symbol with at most a subscript and a parenthesis take the
      // exponent directly, as in "U_{\mathrm{L}}^{2}".
      const bool einfach = basis == Formelart::Bezeichner && f.teile[0].oben.empty();
      const std::string b = latex(f.teile[0]);
      return (einfach || basis == Formelart::Klammer ? b : "{" + b + "}") + "^{" +
             latex(f.teile[1]) + "}";
    }
    case Formelart::Summe:
      return "\\sum_{" + latex_zeichen(f.unten) + "}^{" + latex_zeichen(f.oben) + "} " +
             latex(f.teile[0]);
  }
  return {};
}

// Converts running text. The loop header does not advance i, so every branch has to move it past
// what it consumed.
std::string latex_text(const std::string& text) {
  std::string t;
  const std::string_view s = text;
  for (std::size_t i = 0; i < s.size();) {
    const char c = s[i];
    // An index after a symbol: X_L, U_E,0, R_2 set as X$_{\mathrm{L}}$.
    if (c == '_') {
      // Collects letters, digits and commas, then gives trailing commas back to the sentence: in
      // "U_E,0, dann" the index is "E,0" and the second comma stays punctuation. The cast matters
      // because isalnum must not receive the negative values that UTF-8 bytes can have as char.
      std::size_t ende = i + 1;
      while (ende < s.size() &&
             (std::isalnum(static_cast<unsigned char>(s[ende])) || s[ende] == ','))
        ++ende;
      while (ende > i + 1 && s[ende - 1] == ',') --ende;
      t += "$_{" + latex_index(s.substr(i + 1, ende - i - 1)) + "}$";
      i = ende;
      continue;
    }
    bool ersetzt = false;
    for (const auto& [zeichen, befehl] : LATEX_ZEICHEN) {
      // These four do not take the table's route: the dot and the minus have their own branches
      // below, the percent sign gets a backslash in the switch, and the dash is copied as it
      // stands.
      if (zeichen == "·" || zeichen == "−" || zeichen == "–" || zeichen == "%") continue;
      if (s.substr(i, zeichen.size()) == zeichen) {
        // The closing dollar sign ends the command name, so no blank is needed here.
        t.append("$").append(befehl).append("$");
        i += zeichen.size();
        ersetzt = true;
        break;
      }
    }
    if (ersetzt) continue;
    // The comparison lengths here and below are UTF-8 byte counts: two for this letter and the
    // dot, three for the minus sign.
    if (s.substr(i, 2) == "Û") {
      t += "$\\hat{U}$";
      i += 2;
      continue;
    }
    if (s.substr(i, 2) == "·") {
      t += "$\\cdot$";
      i += 2;
      continue;
    }
    if (s.substr(i, 3) == "−") {
      t += "$-$";
      i += 3;
      continue;
    }
    switch (c) {
      case '%':
      case '&':
      case '#':
      case '$':
      case '{':
      case '}':
        t += '\\';
        t += c;
        break;
      case '\\':
        // The empty braces end the command, so that a blank after the backslash in the text is not
        // swallowed.
        t += "\\textbackslash{}";
        break;
      case '^':
        t += "\\^{}";
        break;
      case '~':
        t += "\\~{}";
        break;
      default:
        t += c;
    }
    ++i;
  }
  return t;
}

// Writes headings and steps in their stored order; `stufe` appears in the title and is passed to
// sichtbare_formeln to obtain the formulas of a step.
std::string latex_dokument(const Rechenweg& rw, Stufe stufe) {
  std::string t =
      "\\documentclass[a4paper,11pt]{article}\n"
      "\\usepackage[T1]{fontenc}\n"
      "\\usepackage[utf8]{inputenc}\n"
      "\\usepackage[a4paper,margin=2cm]{geometry}\n"
      "\\usepackage{amsmath}\n"
      "\\allowdisplaybreaks\n"
      "\\setlength{\\parindent}{0pt}\n"
      "\\begin{document}\n"
      "\\section*{Rechenweg f\\\"ur " +
      latex_text(rw.ua_name) + " (" + latex_text(stufe_name(stufe)) + ")}\n";
  for (const Abschnitt& a : rw.abschnitte) {
    t += "\\subsection*{" + latex_text(a.titel) + "}\n";
    for (const Schritt& s : a.schritte) {
      // The article class does not number \paragraph, so the step number is written into the
      // heading itself.
      t += "\\paragraph{" + std::to_string(s.nummer) + ". " + latex_text(s.name) + "}\n";
      if (!s.erlaeuterung.empty()) t += latex_text(s.erlaeuterung) + "\n";
      for (const Formel& f : sichtbare_formeln(s, stufe))
        t += "\\begin{multline*}\n" + latex(f) + "\n\\end{multline*}\n";
      if (!s.fehler.empty()) t += "\\textbf{" + latex_text(s.fehler) + ".}\n";
    }
    // The text before ends with a newline, so the leading one makes an empty line and the remark
    // starts a new paragraph.
    if (!a.plausibilitaet.empty()) t += "\n\\emph{" + latex_text(a.plausibilitaet) + "}\n";
  }
  t += "\\end{document}\n";
  return t;
}

/*
 * Builds formula trees from small value builders and flattens a finished tree into one line of
 * Unicode text. The builders take their arguments by value and move them into a new node, so a
 * tree owns its parts and calls can be nested directly. They also fix how many parts a kind has.
 * klartext walks the tree recursively and relies on those counts: it reads teile[0] and teile[1]
 * unchecked, so a node filled by hand must supply the same parts.
 */
#include "fenster/rechenweg/formel.h"

#include <utility>

namespace {

Formel knoten(Formelart art, std::string text = {}) {
  Formel f;
  f.art = art;
  f.text = std::move(text);
  return f;
}

// The order of `teile` carries meaning: for a fraction the numerator comes first, for a power the
// base.
Formel mit_teilen(Formelart art, std::vector<Formel> teile, std::string text = {}) {
  Formel f = knoten(art, std::move(text));
  f.teile = std::move(teile);
  return f;
}

// "links" + inhalt + "rechts", built by appending: GCC 12 warns falsely
// about overlapping copies in chains of operator+ that start with a literal.
std::string umschlossen(const char* links, const std::string& inhalt, const char* rechts) {
  return std::string(links).append(inhalt).append(rechts);
}

// A fraction's part keeps its parentheses in plain text only where it has
// more than one piece.
std::string geklammert(const Formel& f) {
  const std::string t = klartext(f);
  // Only a sequence of two or more parts gets parentheses: a + b over c becomes "(a + b)/c", while
  // a single symbol or a one-part sequence stays bare.
  const bool einfach = f.art != Formelart::Folge || f.teile.size() <= 1;
  return einfach ? t : umschlossen("(", t, ")");
}

}  // namespace

Formel folge(std::vector<Formel> teile) {
  return mit_teilen(Formelart::Folge, std::move(teile));
}

Formel bezeichner(std::string name, std::string unten, std::string oben) {
  Formel f = knoten(Formelart::Bezeichner, std::move(name));
  f.unten = std::move(unten);
  f.oben = std::move(oben);
  return f;
}

// The hat is a flag and not part of the name, so that each output can draw it in its own way:
// zeiger("U", "E") keeps the text "U".
Formel zeiger(std::string name, std::string unten) {
  Formel f = bezeichner(std::move(name), std::move(unten));
  f.hut = true;
  return f;
}

Formel op(std::string zeichen) {
  return knoten(Formelart::Operator, std::move(zeichen));
}
Formel wort(std::string text) {
  return knoten(Formelart::Wort, std::move(text));
}
Formel einheit(std::string text) {
  return knoten(Formelart::Einheit, std::move(text));
}
Formel j_einheit() {
  return knoten(Formelart::J, "j");
}
Formel bruch(Formel zaehler, Formel nenner) {
  return mit_teilen(Formelart::Bruch, {std::move(zaehler), std::move(nenner)});
}
Formel wurzel_aus(Formel inhalt) {
  return mit_teilen(Formelart::Wurzel, {std::move(inhalt)});
}
Formel betrag_von(Formel inhalt) {
  return mit_teilen(Formelart::Betrag, {std::move(inhalt)});
}
Formel klammer(Formel inhalt) {
  return mit_teilen(Formelart::Klammer, {std::move(inhalt)});
}
Formel funktion(std::string name, Formel inhalt) {
  return mit_teilen(Formelart::Funktion, {std::move(inhalt)}, std::move(name));
}
Formel hoch(Formel basis, Formel exponent) {
  return mit_teilen(Formelart::Hoch, {std::move(basis), std::move(exponent)});
}
Formel summe_ueber(std::string unten, std::string oben, Formel inhalt) {
  Formel f = mit_teilen(Formelart::Summe, {std::move(inhalt)});
  f.unten = std::move(unten);
  f.oben = std::move(oben);
  return f;
}
// The sign goes into `negativ` and the text holds the magnitude: -3 becomes "3" with the flag set,
// 0 carries no sign. Each output then writes its own minus character.
Formel ganze_zahl(int n) {
  Formel f = knoten(Formelart::Zahl, std::to_string(n < 0 ? -n : n));
  f.negativ = n < 0;
  return f;
}

std::string klartext(const Formel& f) {
  switch (f.art) {
    case Formelart::Folge: {
      // Relations and binary operators stand between blanks, units and words
      // after one; the product dot and parentheses stand close.
      std::string t;
      for (const Formel& teil : f.teile) {
        const std::string s = klartext(teil);
        const bool eng = s == "·" || s == "(" || s == ")" || s == ",";
        // A minus as the very first part is a sign and stays attached to what follows; further in
        // it is a binary operator with blanks. Comparing addresses finds the first part, which
        // works because the loop runs by reference.
        const bool vorzeichen = &teil == &f.teile.front() && s == "−";
        if (vorzeichen || (teil.art == Formelart::Einheit && s == "°")) {
          t += s;
        } else if ((teil.art == Formelart::Operator && !eng) || teil.art == Formelart::Einheit ||
                   teil.art == Formelart::Wort) {
          // Blanks go on both sides without a look at the neighbours, so 5, V, = gives "5 V  = ";
          // the clean-up below removes the surplus.
          t.append(" ").append(s).append(" ");
        } else {
          t += s;
        }
      }
      std::string kurz;
      // Drops leading blanks and shortens each run to one, then cuts the end: "5 V  = " becomes "5
      // V =". Going byte by byte is enough, since no byte of a multi-byte UTF-8 character equals a
      // blank.
      for (char c : t)
        if (!(c == ' ' && (kurz.empty() || kurz.back() == ' '))) kurz += c;
      while (!kurz.empty() && kurz.back() == ' ') kurz.pop_back();
      return kurz;
    }
    case Formelart::Zahl: {
      std::string t = f.negativ ? "−" : "";
      t += f.text;
      // Text "4,7" with the exponent "-6" reads "4,7·10^-6".
      if (!f.oben.empty()) t.append("·10^").append(f.oben);
      return t;
    }
    case Formelart::Bezeichner: {
      // A hat over U and I as the precomposed letters, which every font and
      // screen reader knows; over anything else as a combining circumflex.
      std::string t = f.text;
      // The combining mark is appended after the whole name, so in a longer name it sits on the
      // last character.
      if (f.hut) t = t == "U" ? "Û" : t == "I" ? "Î" : t + "\u0302";
      if (!f.unten.empty()) t.append("_").append(f.unten);
      if (!f.oben.empty()) t.append("^").append(f.oben);
      return t;
    }
    case Formelart::Operator:
    case Formelart::Wort:
    case Formelart::Einheit:
    case Formelart::J:
      return f.text;
    case Formelart::Bruch:
      return geklammert(f.teile[0]) + "/" + geklammert(f.teile[1]);
    case Formelart::Wurzel:
      return umschlossen("√(", klartext(f.teile[0]), ")");
    case Formelart::Betrag:
      return umschlossen("|", klartext(f.teile[0]), "|");
    case Formelart::Klammer:
      return umschlossen("(", klartext(f.teile[0]), ")");
    case Formelart::Funktion:
      return f.text + umschlossen("(", klartext(f.teile[0]), ")");
    case Formelart::Hoch:
      return geklammert(f.teile[0]) + "^" + geklammert(f.teile[1]);
    // Limits always stand in parentheses: "k=1" and "n" give "Σ_(k=1)^(n) " before the summand.
    case Formelart::Summe:
      return umschlossen("Σ_(", f.unten, ")^(")
          .append(f.oben)
          .append(") ")
          .append(klartext(f.teile[0]));
  }
  // Every kind returns above; the switch has no default, so that a compiler can point out a newly
  // added kind.
  return {};
}

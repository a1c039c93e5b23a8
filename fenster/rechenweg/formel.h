#pragma once

#include <string>
#include <vector>

// A formula of the worked solution as a small tree, so that each front-end
// typesets it in its own way (MathML on the page, LaTeX for the take-away,
// plain text for screen readers and the tests) from one description. The tree
// only says what a formula is made of; it knows no layout and no numbers
// beyond their finished digits.
enum class Formelart {
  Folge,       // the parts one after the other
  Zahl,        // a number: sign, digits with the decimal comma, power of ten
  Bezeichner,  // a symbol, optionally with a hat, a subscript and a superscript
  Operator,    // =, +, −, ·, ∠, ∥, →, ≈, a comma, a parenthesis
  Wort,        // words in the running text of a formula
  Einheit,     // a unit after a number: V, A, Ω, 1/s, °, %, H, F
  J,           // the imaginary unit j
  Bruch,       // teile[0] over teile[1]
  Wurzel,      // the square root of teile[0]
  Betrag,      // |teile[0]|
  Klammer,     // (teile[0])
  Funktion,    // text(teile[0]): arg, sin
  Hoch,        // teile[0] raised to teile[1]
  Summe,       // Σ from unten to oben of teile[0]
};

struct Formel {
  Formelart art = Formelart::Folge;
  std::string text;   // digits of a number, name of a symbol or function, operator, words, unit
  std::string unten;  // subscript of a symbol, lower limit of a sum
  std::string oben;   // superscript of a symbol, upper limit of a sum, exponent of ten of a number
  bool hut = false;   // symbol with a hat: the amplitude phasor Û, Î
  bool negativ = false;  // number with a minus sign
  std::vector<Formel> teile;
  friend bool operator==(const Formel&, const Formel&) = default;
};

// Builders, so that the worked solution reads close to the formulas it writes.
Formel folge(std::vector<Formel> teile);
Formel bezeichner(std::string name, std::string unten = {}, std::string oben = {});
Formel zeiger(std::string name, std::string unten);  // Û_unten: a symbol with a hat
Formel op(std::string zeichen);
Formel wort(std::string text);
Formel einheit(std::string text);
Formel j_einheit();
Formel bruch(Formel zaehler, Formel nenner);
Formel wurzel_aus(Formel inhalt);
Formel betrag_von(Formel inhalt);
Formel klammer(Formel inhalt);
Formel funktion(std::string name, Formel inhalt);
Formel hoch(Formel basis, Formel exponent);
Formel summe_ueber(std::string unten, std::string oben, Formel inhalt);
Formel ganze_zahl(int n);

// The formula as plain Unicode text, as a screen reader gets it and as it is
// copied: "Z_p = R_3 ∥ Z_2", "√(…)", "(a)/(b)" for a fraction.
std::string klartext(const Formel& f);

// The writers of the formula tree: small formulas in MathML and LaTeX, every
// formula of many documents as well-formed MathML Core (read by Python's XML
// parser), and whole LaTeX documents compiled by pdflatex.

#include "fenster/rechenweg/formelschrift.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "fenster/rechenweg/zahlformat.h"
#include "python_lauf.h"
#include "saetze.h"
#include "testhilfe.h"

namespace {

// Runs one tree through both writers and compares the complete output, so even blanks count, such
// as the two that stand after \cdot and \parallel in the expected LaTeX.
TEST(Formelschrift, KleineFormelnInLatexUndMathml) {
  // The mathml field holds only what stands between the math tags; the loop adds the outer
  // element, which is the same for every case.
  struct Fall {
    Formel formel;
    const char* latex;
    const char* mathml;
  };
  // The formats fix the digits: 1234.5 in e6 gives six, 1234,50, and -0.000012345 in e5 gives five
  // with a power of ten, −1,2345·10^−5. LaTeX needs the decimal comma in braces, since a bare
  // comma in math mode is punctuation and gets a space after it. An index of letters is set
  // upright (\mathrm, mtext), while a numeric one stays a plain number (mn).
  const Fall faelle[] = {
      {zahl_de(1234.5L, Zahlformat::e6), "1234{,}50", "<mrow><mn>1234,50</mn></mrow>"},
      {zahl_de(-0.000012345L, Zahlformat::e5), "-1{,}2345\\cdot 10^{-5}",
       "<mrow><mo>−</mo><mn>1,2345</mn><mo>·</mo><msup><mn>10</mn><mrow><mo>−</mo><mn>5</mn></mrow>"
       "</msup></mrow>"},
      {folge({bezeichner("X", "L"), op("="), bezeichner("ω", "1"), op("·"), bezeichner("L")}),
       "X_{\\mathrm{L}} = \\omega_{1} \\cdot  L",
       "<mrow><msub><mi>X</mi><mtext>L</mtext></msub><mo>=</mo><msub><mi>ω</mi><mn>1</mn></msub>"
       "<mo>·</mo><mi>L</mi></mrow>"},
      {bruch(zeiger("U", "E,1"), bezeichner("Z")), "\\frac{\\hat{U}_{\\mathrm{E{,}1}}}{Z}",
       "<mfrac><mrow><msub><mover accent=\"true\"><mi>U</mi><mo>^</mo></mover><mtext>E,1</mtext>"
       "</msub></mrow><mrow><mi>Z</mi></mrow></mfrac>"},
      {wurzel_aus(hoch(bezeichner("U", "0"), ganze_zahl(2))), "\\sqrt{U_{0}^{2}}",
       "<msqrt><msup><mrow><msub><mi>U</mi><mn>0</mn></msub></mrow><mrow><mn>2</mn></mrow></msup>"
       "</msqrt>"},
      {folge({bezeichner("R", "3"), op("∥"), bezeichner("Z", "2")}), "R_{3} \\parallel  Z_{2}",
       "<mrow><msub><mi>R</mi><mn>3</mn></msub><mo>∥</mo><msub><mi>Z</mi><mn>2</mn></msub></mrow>"},
      {folge({zahl_de(5, Zahlformat::e6), einheit("V"), op("∠"), zahl_de(-30, Zahlformat::f7_3),
              einheit("°")}),
       "5{,}00000 \\,\\mathrm{V} \\angle  -30{,}000 ^{\\circ}",
       "<mrow><mrow><mn>5,00000</mn></mrow><mspace width=\"0.1667em\"></mspace><mtext>V</mtext>"
       "<mo>∠</mo><mrow><mo>−</mo><mn>30,000</mn></mrow><mo>°</mo></mrow>"},
      {summe_ueber("k=1", "4", funktion("arg", bezeichner("H", "k"))),
       "\\sum_{k=1}^{4} \\arg\\left(H_{\\mathrm{k}}\\right)",
       "<mrow><munderover><mo>∑</mo><mrow><mi>k</mi><mo>=</mo><mn>1</mn></mrow><mn>4</mn>"
       "</munderover><mrow><mi>arg</mi><mo>&#x2061;</mo><mrow><mo>(</mo><msub><mi>H</mi>"
       "<mtext>k</mtext></msub><mo>)</mo></mrow></mrow></mrow>"},
      {betrag_von(folge({j_einheit(), bezeichner("X", "C")})),
       "\\left|\\mathrm{j} X_{\\mathrm{C}}\\right|",
       "<mrow><mo>|</mo><mrow><mi mathvariant=\"normal\">j</mi><msub><mi>X</mi><mtext>C</mtext>"
       "</msub></mrow><mo>|</mo></mrow>"},
  };
  for (const Fall& f : faelle) {
    // The plain text only labels a failure here; its own expectations are in the Klartext test.
    SCOPED_TRACE(klartext(f.formel));
    EXPECT_EQ(latex(f.formel), f.latex);
    EXPECT_EQ(mathml(f.formel), std::string("<math xmlns=\"http://www.w3.org/1998/Math/MathML\" "
                                            "display=\"block\">") +
                                    f.mathml + "</math>");
  }
  // Running text goes another way than a formula: only the indexed names and the symbols enter
  // math mode, each in its own pair of dollar signs. An unescaped % would turn the rest of the
  // line into a comment, and a bare & is an alignment mark.
  EXPECT_EQ(latex_text("X_L = 0, X_C → ∞, 100 % & mehr"),
            "X$_{\\mathrm{L}}$ = 0, X$_{\\mathrm{C}}$ $\\to$ $\\infty$, 100 \\% \\& mehr");
}

// The plain text that screen readers get and that is copied: blanks around
// relations and binary operators, none after a leading sign, parentheses
// around a fraction's part of several pieces, the hat as Û and Î.
TEST(Formelschrift, Klartext) {
  // The multiplication dot is the exception among the operators and stands tight between its
  // factors, as in Î_1·Z; so does j before its factor, as in jX_C.
  const std::pair<Formel, const char*> faelle[] = {
      {folge({op("−"), j_einheit(), bezeichner("X", "C")}), "−jX_C"},
      {bruch(bezeichner("R", "3"), folge({bezeichner("R", "3"), op("+"), bezeichner("Z", "2")})),
       "R_3/(R_3 + Z_2)"},
      {folge({zahl_de(5, Zahlformat::e6), einheit("V"), op("∠"), zahl_de(-30, Zahlformat::f7_3),
              einheit("°")}),
       "5,00000 V ∠ −30,000°"},
      {wurzel_aus(hoch(bezeichner("U", "0"), ganze_zahl(2))), "√(U_0^2)"},
      {folge({zeiger("U", "E,1"), op("="), zeiger("I", "1"), op("·"), bezeichner("Z")}),
       "Û_E,1 = Î_1·Z"},
      {folge({bezeichner("k", "UA"), op(":"), wort("ENTFÄLLT")}), "k_UA : ENTFÄLLT"},
  };
  for (const auto& [formel, text] : faelle) EXPECT_EQ(klartext(formel), text);
}

// Every formula of the start values (all outputs, a fault) and of random sets
// at every level, one per line.
std::vector<std::string> alle_mathml() {
  std::vector<Schaltungszustand> zustaende;
  for (std::uint8_t wahl = 1; wahl <= 5; ++wahl) {
    Schaltungszustand z = startzustand();
    z.ua_wahl = wahl;
    zustaende.push_back(z);
  }
  // C = 0 brings in the capacitor's infinite reactance, whose result is written X_C → ∞ instead of
  // as a number.
  Schaltungszustand fehler = startzustand();
  fehler.ua_wahl = 3;
  fehler.C = 0;
  zustaende.push_back(fehler);
  for (const Rechenwegsatz& s : rechenwegsaetze(40, 7)) zustaende.push_back(s.z);
  std::vector<std::string> zeilen;
  for (const Schaltungszustand& z : zustaende) {
    const Rechenweg rw = rechenweg_erstellen(z);
    // This level yields a step's general formula, the one with numbers and the result, so one pass
    // also covers what the two narrower levels show.
    for (const Abschnitt& a : rw.abschnitte)
      for (const Schritt& s : a.schritte)
        for (const Formel& f : sichtbare_formeln(s, Stufe::Formeln_mit_Zahlen))
          zeilen.push_back(mathml(f));
  }
  return zeilen;
}

TEST(Formelschrift, MathmlIstWohlgeformtesMathmlCore) {
  if (!python_vorhanden()) GTEST_SKIP() << "SKIPPED: python3 fehlt, MathML nicht geprüft";
  const std::vector<std::string> zeilen = alle_mathml();
  std::string inhalt;
  // The line break separates the formulas in the file, one to a line, matching the count expected
  // below.
  for (const std::string& z : zeilen) inhalt += z + "\n";
  const auto datei = temporaere_datei("rechenweg_mathml.txt");
  datei_schreiben(datei, inhalt);
  // The whole answer has to match, count included: three formulas would need "ok 3" and a line
  // break. An error message or another count therefore fails the test.
  EXPECT_EQ(rechenweg_python("mathml_pruefen.py", zitiert(datei)),
            "ok " + std::to_string(zeilen.size()) + "\n");
  // Reached after a mismatch too, because EXPECT_EQ lets the test run on where ASSERT_EQ would
  // leave the file behind.
  std::filesystem::remove(datei);
}

bool pdflatex_vorhanden() {
  // The shell returns a nonzero status when it can't find the command, so a missing program and a
  // failing one both count as absent.
  return std::system("pdflatex --version >/dev/null 2>&1") == 0;
}

// pdflatex in a folder of its own; true when it made the PDF without error,
// with the log for the message otherwise.
bool uebersetzen(const std::string& quelltext, const std::string& name, std::string& protokoll) {
  // The name becomes part of the folder's path and of a shell command, so callers pass short names
  // without blanks or quotes, a different one for each document.
  const auto ordner = temporaere_datei("rechenweg_tex_" + name);
  std::filesystem::create_directories(ordner);
  datei_schreiben(ordner / "rechenweg.tex", quelltext);
  // Changing into the folder first keeps the PDF, the log and the auxiliary files together for
  // removal. The nonstopmode option keeps pdflatex from waiting for input at an error, and
  // halt-on-error ends the run at the first one.
  const std::string befehl = "cd '" + ordner.string() +
                             "' && pdflatex -interaction=nonstopmode -halt-on-error rechenweg.tex "
                             ">/dev/null 2>&1";
  const bool ok =
      std::system(befehl.c_str()) == 0 && std::filesystem::exists(ordner / "rechenweg.pdf");
  // The log has to be read before the folder goes. It is read after a success as well, since the
  // caller searches it for warnings; if it can't be opened, the text is empty.
  std::ifstream log(ordner / "rechenweg.log");
  protokoll.assign(std::istreambuf_iterator<char>(log), {});
  std::filesystem::remove_all(ordner);
  return ok;
}

TEST(Formelschrift, LatexDokumentUebersetztMitPdflatex) {
  if (!pdflatex_vorhanden())
    GTEST_SKIP() << "SKIPPED: pdflatex fehlt (Paket texlive-latex-base), LaTeX nicht übersetzt";
  struct Fall {
    const char* name;
    std::uint8_t wahl;
    enum { keine, c_null, l_null } aenderung;
    Stufe stufe;
  };
  // Together the cases cover all three levels, and both the coil and the capacitor set to zero.
  const Fall faelle[] = {{"UR3", 3, Fall::keine, Stufe::Formeln_mit_Zahlen},
                         {"UL_Ergebnisse", 4, Fall::keine, Stufe::Ergebnisse},
                         {"UR2_ohne_L", 2, Fall::l_null, Stufe::Formeln_mit_Zahlen},
                         {"UC_Fehler_Formeln", 5, Fall::c_null, Stufe::Formeln}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // A fresh state for each case, so that a zeroed C or L doesn't carry over into the next
    // document.
    Schaltungszustand z = startzustand();
    z.ua_wahl = f.wahl;
    if (f.aenderung == Fall::c_null) z.C = 0;
    if (f.aenderung == Fall::l_null) z.L = 0;
    const std::string quelltext = latex_dokument(rechenweg_erstellen(z), f.stufe);
    EXPECT_NE(quelltext.find("\\usepackage{amsmath}"), std::string::npos);
    std::string protokoll;
    EXPECT_TRUE(uebersetzen(quelltext, f.name, protokoll)) << protokoll;
    // A character the fonts lack is only a warning to pdflatex; here it is a fault.
    EXPECT_EQ(protokoll.find("Missing character"), std::string::npos) << protokoll;
  }
}

}  // namespace

#include "eingabe/uebernahme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "analyse/zustand.h"
#include "eingabe/parameter_testhilfe.h"
#include "testhilfe.h"

namespace {

// Hexadecimal text of a value: equal texts mean equal bits, the sign of zero included.
std::string bits(long double v) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%La", v);
  return puffer;
}

std::vector<std::string> bits_aller(const std::vector<long double>& werte) {
  std::vector<std::string> t;
  for (long double v : werte) t.push_back(bits(v));
  return t;
}

// A value to 19 significant digits.
std::string ziffern19(long double v) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.18Le", v);
  return puffer;
}

const std::string ZEICHEN = "\renthält unzulässige Zeichen!";
const std::string KEINE_ZAHL = "\rist keine zulässige Zahl!";
const std::string AUSSERHALB =
    "   liegt ausserhalb des zulässigen Wertebereiches!\r                       "
    "-1.000E+999 <= Zahl <= 1.000E+999";

struct Entscheidungsfall {
  Feld feld;
  std::string text;
  bool angenommen;
  std::string meldung;
  std::optional<std::string> feldtext;
};

// Verdict, whole message byte for byte, and the text left for the field. A
// refusal stores nothing.
TEST(Uebernahme, EntscheidungMeldungUndFeldtext) {
  const std::vector<Entscheidungsfall> faelle = {
      {Feld::E_r1, "1,5", true, "", "1.50000E+000"},
      {Feld::EA0, "   12", true, "", "1.20000E+001"},
      {Feld::EP2, "-3", true, "", "-3.00000E+000"},
      {Feld::EA1, "0", true, "", "0.00000"},
      {Feld::E_r2, "-0", true, "", "0.00000"},
      {Feld::EA3, ".", true, "", "0.00000"},
      {Feld::EA4, "e5", true, "", "0.00000"},
      {Feld::EP1, "-,5", true, "", "-5.00000E-001"},
      {Feld::E_l, "1E+999", true, "", "1.00000E+999"},
      {Feld::EA0, "-1E+999", true, "", "-1.00000E+999"},
      {Feld::E_c, "1E-6000", true, "", "0.00000"},
      {Feld::EA1, "0E+5000", true, "", "0.00000"},
      {Feld::E_r1, "1.8225997659412373013e-4951", true, "", "3.64520E-4951"},
      {Feld::E_r1, std::string(40000, '0') + "12", true, "", "1.20000E+001"},
      {Feld::EA1, "12 ", false, "Ihre Eingabe   12 " + ZEICHEN, std::nullopt},
      {Feld::EA1, "", false, "Ihre Eingabe   " + ZEICHEN, std::nullopt},
      {Feld::EA2, "-", false, "Ihre Eingabe   -" + ZEICHEN, std::nullopt},
      {Feld::EA2, "1,2,3", false, "Ihre Eingabe   1.2.3" + ZEICHEN, std::nullopt},
      {Feld::E_c, "1,000.5", false, "Ihre Eingabe   1.000.5" + ZEICHEN, std::nullopt},
      {Feld::E_r1, "12 V", false, "Ihre Eingabe   12 V" + ZEICHEN, std::nullopt},
      {Feld::E_r1, "\t1", false, "Ihre Eingabe   \t1" + ZEICHEN, std::nullopt},
      {Feld::E_f1, "1e+", false, "Ihre Eingabe   1e+" + ZEICHEN, std::nullopt},
      {Feld::E_l, "1E+5000", false, "Ihre Eingabe   1E+5000" + KEINE_ZAHL, std::nullopt},
      {Feld::E_f1, "1E+5000", false, "Ihre Eingabe   1E+5000" + KEINE_ZAHL, std::nullopt},
      {Feld::E_r3, "1.1E+999", false, "Ihre Eingabe   1.1E+999" + AUSSERHALB, std::nullopt},
      {Feld::EA0, "-1,1E+999", false, "Ihre Eingabe   -1.1E+999" + AUSSERHALB, std::nullopt},
      {Feld::E_r3, "1E+4000", false, "Ihre Eingabe   1E+4000" + AUSSERHALB, std::nullopt},
      {Feld::E_l, "1.00000000000000000005e999", false,
       "Ihre Eingabe   1.00000000000000000005e999" + AUSSERHALB, std::nullopt},
      {Feld::E_w1, "1E+5120", false, "Ihre Eingabe   1E+5120" + AUSSERHALB, std::nullopt},
      {Feld::E_f1, "0E+5120", false, "Ihre Eingabe   0E+5120" + AUSSERHALB, std::nullopt},
      {Feld::E_f1, "0", false,
       "Ihre Eingabe für die Grundfrequenz   0   ist nicht zulässig!\r"
       "f1   muss   positiv und ungleich Null sein!",
       "0.00000"},
      {Feld::E_f1, " e5", false,
       "Ihre Eingabe für die Grundfrequenz    e5   ist nicht zulässig!\r"
       "f1   muss   positiv und ungleich Null sein!",
       "0.00000"},
      {Feld::E_w1, "-0,0", false,
       "Ihre Eingabe für die Grundkreisfrequenz   -0.0   ist nicht zulässig!\r"
       "w1   muss   positiv und ungleich Null sein!",
       "0.00000"},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(std::string(feld_name(fall.feld)) + " \"" + fall.text + "\"");
    Schaltungszustand z = startzustand();
    const std::vector<long double> vorher = parameter(z);
    const Uebernahmeergebnis e = feld_uebernehmen(fall.feld, fall.text, z);
    EXPECT_EQ(e.angenommen, fall.angenommen);
    EXPECT_EQ(e.meldung, fall.meldung);
    EXPECT_EQ(e.neuer_feldtext, fall.feldtext);
    if (!fall.angenommen) {
      EXPECT_EQ(bits_aller(parameter(z)), bits_aller(vorher));
    }
  }
}

std::string mal(const std::string& stueck, int n) {
  std::string text;
  for (int i = 0; i < n; ++i) text += stueck;
  return text;
}

// The pieces joined, appended one after the other (GCC 12 warns wrongly about
// inserting a literal in front of a temporary string).
std::string aus(std::initializer_list<std::string> teile) {
  std::string text;
  for (const std::string& teil : teile) text += teil;
  return text;
}

struct Zitatfall {
  const char* was;
  Feld feld;
  std::string text;
  std::string meldung;
};

// A refused text is quoted whole up to 80 characters on 4 lines, so that the
// box always fits on the screen; a longer one is cut there with "…", never
// inside a UTF-8 character. Every kind of message quotes the same way, and
// the parameters keep their values.
TEST(Uebernahme, LangerTextWirdImZitatGekuerzt) {
  const std::string ihre = "Ihre Eingabe   ";
  const std::string x80(80, 'x');
  const std::string grundfrequenz =
      "   ist nicht zulässig!\rf1   muss   positiv und ungleich Null sein!";
  const std::vector<Zitatfall> faelle = {
      {"80 Zeichen ganz", Feld::E_r1, x80, aus({ihre, x80, ZEICHEN})},
      {"81 Zeichen", Feld::E_r1, x80 + "y", aus({ihre, x80, "…", ZEICHEN})},
      {"100000 Zeichen", Feld::E_r1, mal("12 V ", 20000),
       aus({ihre, mal("12 V ", 16), "…", ZEICHEN})},
      {"Umlaute", Feld::EA1, std::string(79, 'x') + "äöü",
       aus({ihre, std::string(79, 'x'), "ä…", ZEICHEN})},
      {"4 Zeilen ganz", Feld::EA1, "1\n2\n3\n4", aus({ihre, "1\n2\n3\n4", ZEICHEN})},
      {"5 Zeilen", Feld::EA1, "1\n2\n3\n4\n5", aus({ihre, "1\n2\n3\n4…", ZEICHEN})},
      {"Umbrueche LS CR NEL LF", Feld::EA1, "a\u2028b\rc\u0085d\ne",
       aus({ihre, "a\u2028b\rc\u0085d…", ZEICHEN})},
      {"verirrte Folgebytes", Feld::EA1, aus({"a", std::string(200, '\x80')}),
       aus({ihre, "a", std::string(79, '\x80'), "…", ZEICHEN})},
      {"keine Zahl", Feld::EA2, std::string(5000, '9'),
       aus({ihre, std::string(80, '9'), "…", KEINE_ZAHL})},
      {"ausserhalb", Feld::E_l, aus({"1", std::string(500, '0'), "E+999"}),
       aus({ihre, "1", std::string(79, '0'), "…", AUSSERHALB})},
      {"f1 null", Feld::E_f1, std::string(40000, '0'),
       aus({"Ihre Eingabe für die Grundfrequenz   ", std::string(80, '0'), "…", grundfrequenz})},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.was);
    Schaltungszustand z = startzustand();
    const std::vector<long double> vorher = parameter(z);
    const Uebernahmeergebnis e = feld_uebernehmen(fall.feld, fall.text, z);
    EXPECT_FALSE(e.angenommen);
    EXPECT_EQ(e.meldung, fall.meldung);
    EXPECT_EQ(bits_aller(parameter(z)), bits_aller(vorher));
  }
}

// The umlauts are UTF-8 and the line break is the one character 13.
TEST(Uebernahme, MeldungIstUtf8MitEinemWagenruecklauf) {
  Schaltungszustand z = startzustand();
  const std::string m = feld_uebernehmen(Feld::EA1, "x", z).meldung;
  EXPECT_EQ(m,
            "Ihre Eingabe   x\x0d"
            "enth\xc3\xa4lt unzul\xc3\xa4ssige Zeichen!");
  EXPECT_EQ(m.find('\n'), std::string::npos);
}

struct Speicherfall {
  Feld feld;
  std::size_t ziel;  // index into parameter()
  long double wert;
};

// "-3" into every field: the sign stays for EA0 and EP1..EP4, every other
// field stores the magnitude into its own parameter and touches no other one
// (apart from the second form of the fundamental).
TEST(Uebernahme, JedesFeldSchreibtSeinenParameter) {
  const std::vector<Speicherfall> faelle = {
      {Feld::EA0, 0, -3.0L},
      {Feld::EA1, 1, 3.0L},
      {Feld::EA2, 2, 3.0L},
      {Feld::EA3, 3, 3.0L},
      {Feld::EA4, 4, 3.0L},
      {Feld::EP1, 5, -3.0L},
      {Feld::EP2, 6, -3.0L},
      {Feld::EP3, 7, -3.0L},
      {Feld::EP4, 8, -3.0L},
      {Feld::E_f1, parameter_f1, 3.0L},
      {Feld::E_w1, parameter_w1, 3.0L},
      {Feld::E_r1, 11, 3.0L},
      {Feld::E_r2, 12, 3.0L},
      {Feld::E_r3, 13, 3.0L},
      {Feld::E_l, 14, 3.0L},
      {Feld::E_c, 15, 3.0L},
  };
  for (const auto& fall : faelle) {
    SCOPED_TRACE(feld_name(fall.feld));
    Schaltungszustand z = startzustand();
    const std::vector<long double> vorher = parameter(z);
    const Uebernahmeergebnis e = feld_uebernehmen(fall.feld, "-3", z);
    EXPECT_TRUE(e.angenommen);
    EXPECT_EQ(e.meldung, "");
    EXPECT_EQ(e.neuer_feldtext, "-3.00000E+000");
    const std::vector<long double> nachher = parameter(z);
    EXPECT_EQ(bits(nachher[fall.ziel]), bits(fall.wert));
    for (std::size_t i = 0; i < vorher.size(); ++i) {
      const bool grundfrequenz_paar = (fall.ziel == parameter_f1 && i == parameter_w1) ||
                                      (fall.ziel == parameter_w1 && i == parameter_f1);
      if (i != fall.ziel && !grundfrequenz_paar) {
        EXPECT_EQ(bits(nachher[i]), bits(vorher[i]));
      }
    }
  }
}

// A deep subnormal keeps fewer bits than six digits: 1.000001E-4945 reads to
// a value written 1.00000E-4945, which reads to the subnormal just below
// 1E-4945. From the second take-over on the text stays.
TEST(Uebernahme, TiefeSubnormaleAmDekadenrand) {
  Schaltungszustand z = startzustand();
  std::string text = "1.000001E-4945";
  const char* erwartet[] = {"1.00000E-4945", "9.99999E-4946", "9.99999E-4946"};
  for (const char* neu : erwartet) {
    const Uebernahmeergebnis e = feld_uebernehmen(Feld::E_r1, " " + text, z);
    ASSERT_TRUE(e.angenommen);
    EXPECT_EQ(e.neuer_feldtext, neu) << text;
    text = *e.neuer_feldtext;
  }
}

// Each form of the fundamental gives the other one in extended precision.
TEST(Uebernahme, GrundfrequenzSetztBeideFormen) {
  Schaltungszustand z = startzustand();
  EXPECT_EQ(ziffern19(z.w1), "6.283185307000000000e+02");
  ASSERT_TRUE(feld_uebernehmen(Feld::E_f1, "100", z).angenommen);
  EXPECT_EQ(ziffern19(z.w1), "6.283185307179586477e+02");

  ASSERT_TRUE(feld_uebernehmen(Feld::E_f1, "-50", z).angenommen);
  EXPECT_EQ(bits(z.f1), bits(50.0L));
  EXPECT_EQ(ziffern19(z.w1), "3.141592653589793238e+02");

  ASSERT_TRUE(feld_uebernehmen(Feld::E_w1, "100", z).angenommen);
  EXPECT_EQ(bits(z.w1), bits(100.0L));
  EXPECT_EQ(ziffern19(z.f1), "1.591549430918953358e+01");

  // A refused zero leaves both as they were.
  EXPECT_FALSE(feld_uebernehmen(Feld::E_w1, "0", z).angenommen);
  EXPECT_EQ(bits(z.w1), bits(100.0L));
  EXPECT_EQ(ziffern19(z.f1), "1.591549430918953358e+01");
}

}  // namespace

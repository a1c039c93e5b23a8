#include "eingabe/uebernahme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "analyse/zustand.h"

namespace {

// The sixteen parameters an entry can write, in a fixed order:
// A[0..4], Phi[1..4], f1, w1, R1, R2, R3, L, C.
std::vector<long double> parameter(const Schaltungszustand& z) {
  return {z.A[0],   z.A[1], z.A[2], z.A[3], z.A[4], z.Phi[1], z.Phi[2], z.Phi[3],
          z.Phi[4], z.f1,   z.w1,   z.R1,   z.R2,   z.R3,     z.L,      z.C};
}
constexpr std::size_t F1 = 9;
constexpr std::size_t W1 = 10;

// Hexadecimal text of a value: equal texts mean equal bits, the sign of zero included.
std::string bits(long double v) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%La", v);
  return puffer;
}

// A value to 19 significant digits.
std::string ziffern19(long double v) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, "%.18Le", v);
  return puffer;
}

Schaltungszustand startzustand() {
  Schaltungszustand z;
  startwerte_setzen(z);
  return z;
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
      const std::vector<long double> nachher = parameter(z);
      for (std::size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(bits(nachher[i]), bits(vorher[i]));
    }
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
      {Feld::EA0, 0, -3.0L},  {Feld::EA1, 1, 3.0L},   {Feld::EA2, 2, 3.0L},
      {Feld::EA3, 3, 3.0L},   {Feld::EA4, 4, 3.0L},   {Feld::EP1, 5, -3.0L},
      {Feld::EP2, 6, -3.0L},  {Feld::EP3, 7, -3.0L},  {Feld::EP4, 8, -3.0L},
      {Feld::E_f1, F1, 3.0L}, {Feld::E_w1, W1, 3.0L}, {Feld::E_r1, 11, 3.0L},
      {Feld::E_r2, 12, 3.0L}, {Feld::E_r3, 13, 3.0L}, {Feld::E_l, 14, 3.0L},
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
      const bool grundfrequenz_paar = (fall.ziel == F1 && i == W1) || (fall.ziel == W1 && i == F1);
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

#include "fenster/mitnahme/druckwerte.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "analyse/uefkt.h"
#include "fenster/ansichten/eingabeansicht.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"

namespace {

// The texts the input view writes into the fields.
class Feldtexte : public Anzeigefelder {
 public:
  std::map<Feld, std::string> texte;
  void feld_text(Feld feld, const std::string& text) override { texte[feld] = text; }
  void feld_farbe(Feld, Farbe) override {}
  void label_text(Wertlabel, const std::string&) override {}
  Farbe inaktiv_farbe() const override { return clBtnFace; }
};

// What a field shows, without the blank before the number.
std::string angezeigt(const Feldtexte& f, Feld feld) {
  const std::string& text = f.texte.at(feld);
  return text.substr(text.find_first_not_of(' '));
}

struct Fall {
  const char* name;
  void (*setzen)(Schaltungszustand&);
  const char* ausgang;
};

// The printed table holds, row by row, exactly the numbers the fields show
// after a redraw: a phase beside a zero amplitude and a zero phase in the
// fixed pattern, a negative phase with its sign, w1 as 2 pi f1.
TEST(Druckwerte, JedeZeileHatDieTexteDerFelder) {
  const Fall faelle[] = {
      {"Startwerte", [](Schaltungszustand&) {}, "UA = U R3"},
      {"Phase neben der Amplitude null",
       [](Schaltungszustand& z) {
         z.A[2] = 0;
         z.Phi[2] = 1e-7L;
         z.Phi[3] = -12.5L;
         z.Phi[4] = 0;
         z.ua_wahl = 5;
       },
       "UA = U C"},
      {"große und kleine Werte",
       [](Schaltungszustand& z) {
         z.A[0] = -3e-300L;
         z.f1 = 12345.678L;
         z.C = 1e-12L;
         z.ua_wahl = 1;
       },
       "UA = U R1"},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Schaltungszustand z;
    startwerte_setzen(z);
    f.setzen(z);
    LeinwandAufzeichnung leinwand;
    Feldtexte felder;
    ue_anz(leinwand, z, felder);
    uefkt_berechnen(z, z.ua_wahl);
    const Druckwerte d = druckwerte(z);

    ASSERT_EQ(d.harmonische.size(), 5u);
    for (int k = 0; k <= 4; ++k) {
      const auto& zeile = d.harmonische[static_cast<std::size_t>(k)];
      EXPECT_EQ(zeile[0], std::to_string(k));
      EXPECT_EQ(zeile[1], angezeigt(felder, alle_felder[k == 0 ? 0 : 2 * k - 1]));
      EXPECT_EQ(zeile[2], k == 0 ? "" : angezeigt(felder, alle_felder[2 * k]));
    }
    const Feld schaltungsfelder[] = {Feld::E_f1, Feld::E_w1, Feld::E_r1, Feld::E_r2,
                                     Feld::E_r3, Feld::E_l,  Feld::E_c};
    ASSERT_EQ(d.schaltung.size(), 8u);
    for (std::size_t i = 0; i < 7; ++i) {
      EXPECT_EQ(d.schaltung[i][1], angezeigt(felder, schaltungsfelder[i])) << d.schaltung[i][0];
    }
    EXPECT_EQ(d.schaltung[7][0], "Ausgang");
    EXPECT_EQ(d.schaltung[7][1], f.ausgang);
  }
}

// The names and units stand as the form's labels give them.
TEST(Druckwerte, NamenUndEinheiten) {
  Schaltungszustand z;
  startwerte_setzen(z);
  uefkt_berechnen(z, z.ua_wahl);
  const Druckwerte d = druckwerte(z);
  EXPECT_EQ(d.spannungskopf,
            (std::array<std::string, 3>{"k", "Amplitude Ak in V", "Phase Øk in °"}));
  const char* erwartet[][2] = {{"f1", "Hz"},  {"w1", "1/sec"}, {"R1", "Ohm"},  {"R2", "Ohm"},
                               {"R3", "Ohm"}, {"L", "Henry"},  {"C", "Farad"}, {"Ausgang", ""}};
  for (std::size_t i = 0; i < 8; ++i) {
    EXPECT_EQ(d.schaltung[i][0], erwartet[i][0]);
    EXPECT_EQ(d.schaltung[i][2], erwartet[i][1]);
  }
  EXPECT_EQ(d.harmonische[0][1], "4.00000E+001");
  EXPECT_EQ(d.harmonische[1][2], "9.00000E+001");
  EXPECT_EQ(d.harmonische[2][2], "0.00000");
}

}  // namespace

// The phasor diagram: the mesh's voltages drawn tip to tail end on the input
// phasor within a pixel over many random sets, the colours and the stated
// scale agree with what is drawn, and the start values' picture stays as it
// was seen.

#include "fenster/rechenweg/zeigerbild.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "analyse/erw_roh.h"
#include "eingabe/zahl_lesen.h"
#include "fenster/ansichten/farbschema.h"
#include "fenster/ansichten/leinwand_aufzeichnung.h"
#include "fenster/raster/rasterleinwand.h"
#include "saetze.h"
#include "testhilfe.h"

namespace {

constexpr Zeigerbox BOX{600, 10, 400, 360};

bool nahe(Pixelpunkt a, Pixelpunkt b) {
  return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

bool in_box(Pixelpunkt p) {
  return p.x >= BOX.links && p.x < BOX.links + BOX.breite && p.y >= BOX.oben &&
         p.y < BOX.oben + BOX.hoehe;
}

// Whether the recording holds the phasor as a move to its start and a line
// to its tip in this pen colour.
bool gezeichnet(const LeinwandAufzeichnung& l, Zeigerstrecke s, Farbe farbe) {
  for (std::size_t i = 0; i + 1 < l.befehle.size(); ++i) {
    const Zeichenbefehl& m = l.befehle[i];
    const Zeichenbefehl& t = l.befehle[i + 1];
    if (m.art == Befehlsart::MoveTo && t.art == Befehlsart::LineTo && m.x1 == s.von.x &&
        m.y1 == s.von.y && t.x1 == s.bis.x && t.y1 == s.bis.y && t.pen.Color == farbe)
      return true;
  }
  return false;
}

// "100 Pixel = 13,334 V" read back as a number.
long double massstab(const LeinwandAufzeichnung& l, const std::string& anfang) {
  for (const std::string& t : l.texte()) {
    if (t.rfind(anfang, 0) != 0) continue;
    std::string zahl = t.substr(anfang.size());
    zahl = zahl.substr(0, zahl.find(' '));
    std::string lesbar;
    for (std::size_t i = 0; i < zahl.size(); ++i) {
      if (zahl.compare(i, 5, "·10^") == 0) {
        lesbar += 'E';
        i += 4;
      } else if (zahl.compare(i, 3, "−") == 0) {
        lesbar += '-';
        i += 2;
      } else {
        lesbar += zahl[i] == ',' ? '.' : zahl[i];
      }
    }
    return zahl_lesen(lesbar).wert;
  }
  return -1;
}

double laenge(Zeigerstrecke s) {
  const long double dx = s.bis.x - s.von.x, dy = s.bis.y - s.von.y;
  return static_cast<double>(wurzel_roh(summe_roh(produkt_roh(dx, dx), produkt_roh(dy, dy))));
}

TEST(Zeigerbild, MaschenSchliessenAufDemEingangszeiger) {
  int bilder = 0;
  for (const Rechenwegsatz& satz : rechenwegsaetze(400, 4711)) {
    Schaltungszustand z = satz.z;
    z.invertiert = satz.name.back() % 2 == 0;
    LeinwandAufzeichnung l;
    palette_setzen(z, l);
    const Rechenweg rw = rechenweg_erstellen(z);
    for (const Abschnitt& a : rw.abschnitte) {
      if (!a.zeiger || a.k < 1) continue;
      SCOPED_TRACE(testing::Message() << satz.name << ", k = " << a.k);
      l.befehle.clear();
      const Zeigerlage lage = zeigerbild_zeichnen(l, *a.zeiger, z, BOX);
      if (!lage.gezeichnet) continue;
      ++bilder;
      // Û_R1 + Û_L + Û_R3 = Û_E, and Û_R2 + Û_C = Û_R3 from the same start.
      EXPECT_TRUE(nahe(lage.U_R3.bis, lage.U_E.bis));
      EXPECT_TRUE(nahe(lage.U_C.bis, lage.U_R3.bis));
      EXPECT_EQ(lage.U_R1.von, lage.U_E.von);
      EXPECT_EQ(lage.U_L.von, lage.U_R1.bis);
      EXPECT_EQ(lage.U_R3.von, lage.U_L.bis);
      EXPECT_EQ(lage.U_R2.von, lage.U_R3.von);
      EXPECT_EQ(lage.U_C.von, lage.U_R2.bis);
      for (const Zeigerstrecke& s :
           {lage.U_E, lage.I, lage.U_R1, lage.U_L, lage.U_R3, lage.U_R2, lage.U_C}) {
        EXPECT_TRUE(in_box(s.von) && in_box(s.bis));
      }
      EXPECT_TRUE(gezeichnet(l, lage.U_E, z.farbe_ue));
      const Zeigerstrecke* ausgang[] = {nullptr,    &lage.U_R1, &lage.U_R2,
                                        &lage.U_R3, &lage.U_L,  &lage.U_C};
      EXPECT_TRUE(gezeichnet(l, *ausgang[z.ua_wahl], z.farbe_ua));
      EXPECT_TRUE(gezeichnet(l, lage.I, z.farbe_fg));
      // The stated scale is the one drawn: |Û_E| at it gives the drawn length.
      const long double volt = massstab(l, "100 Pixel = ");
      ASSERT_GT(volt, 0);
      const Zeigerpunkt ue = a.zeiger->U_E;
      const double soll = static_cast<double>(quotient_roh(
          produkt_roh(wurzel_roh(summe_roh(produkt_roh(ue.re, ue.re), produkt_roh(ue.im, ue.im))),
                      100),
          volt));
      EXPECT_NEAR(laenge(lage.U_E), soll, 1.5);
      const long double ampere = massstab(l, "Strom: 100 Pixel = ");
      const Zeigerpunkt i = a.zeiger->I;
      if (ampere > 0) {
        const double soll_i = static_cast<double>(quotient_roh(
            produkt_roh(wurzel_roh(summe_roh(produkt_roh(i.re, i.re), produkt_roh(i.im, i.im))),
                        100),
            ampere));
        EXPECT_NEAR(laenge(lage.I), soll_i, 1.5);
      }
    }
  }
  std::printf("%d Zeigerbilder geprüft\n", bilder);
  EXPECT_GT(bilder, 800);
}

// No voltage at a harmonic: the axes and a note, no phasor.
TEST(Zeigerbild, OhneSpannungNurAchsen) {
  Schaltungszustand z = startzustand();
  z.ua_wahl = 3;
  LeinwandAufzeichnung l;
  palette_setzen(z, l);
  const Rechenweg rw = rechenweg_erstellen(z);
  ASSERT_TRUE(rw.abschnitte[2].zeiger.has_value());  // A[2] = 0 in the start values
  const Zeigerlage lage = zeigerbild_zeichnen(l, *rw.abschnitte[2].zeiger, z, BOX);
  EXPECT_FALSE(lage.gezeichnet);
  EXPECT_NE(l.text_suchen("Alle Spannungen sind 0 V."), nullptr);
  EXPECT_EQ(l.text_suchen("ÛE"), nullptr);
}

std::uint64_t fnv1a(const std::uint8_t* bytes, std::size_t n) {
  std::uint64_t h = 0xcbf29ce484222325ULL;
  for (std::size_t i = 0; i < n; ++i) h = (h ^ bytes[i]) * 0x100000001b3ULL;
  return h;
}

// The third harmonic of the start values with the output U C in the light
// scheme, drawn by the rasteriser: the picture looked at when the diagram was
// made (the mesh, the current, both arcs and scales), kept as a hash.
TEST(Zeigerbild, ReferenzbildDerStartwerte) {
  Schaltungszustand z = startzustand();
  z.ua_wahl = 5;
  z.invertiert = true;
  Rasterleinwand l(420, 420);
  palette_setzen(z, l);
  l.Refresh(clWhite);
  const Rechenweg rw = rechenweg_erstellen(z);
  const Zeigerlage lage = zeigerbild_zeichnen(l, *rw.abschnitte[3].zeiger, z, {0, 0, 420, 420});
  EXPECT_EQ(lage.U_E.bis, (Pixelpunkt{94, 24}));
  // A quarter of the way up Û_E lies on its line, in the input colour.
  const Pixelpunkt viertel{(3 * lage.U_E.von.x + lage.U_E.bis.x) / 4,
                           (3 * lage.U_E.von.y + lage.U_E.bis.y) / 4};
  EXPECT_EQ(l.puffer().farbe(viertel.x, viertel.y), z.farbe_ue);
  EXPECT_EQ(fnv1a(l.puffer().bytes(), l.puffer().byteanzahl()), 0x45d1721cff9ac6adULL);
}

}  // namespace

/*
 * Checks how the state of the circuit travels as the fragment of a link and back. verweisfelder
 * picks the parameters that differ from the start values, verweis_schreiben joins such pairs with
 * the output and view settings, verweis_lesen splits and decodes the text, and feld_uebernehmen
 * puts the field texts into a state again. The link carries texts, not numbers: whether a text is
 * a valid number is decided by feld_uebernehmen, not while reading. States are compared by the
 * bits of their parameters, refused pairs by name and reason.
 */
#include "fenster/mitnahme/verweis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "analyse/erw80.h"
#include "analyse/zahltext.h"
#include "bildfolge.h"
#include "eingabe/kuerzeste_zahl.h"
#include "eingabe/uebernahme.h"

namespace {

using Paare = std::vector<std::pair<Feld, std::string>>;

// Joins pair and reason into one text, so that a single vector comparison covers both and a
// failure prints them.
std::vector<std::string> gezeigt(const std::vector<AbgelehntesPaar>& abgelehnt) {
  std::vector<std::string> t;
  for (const auto& a : abgelehnt) t.push_back(a.paar + " | " + a.grund);
  return t;
}

// The parameters the fields write, as bits.
std::vector<std::string> parameterbits(Schaltungszustand& z) {
  std::vector<std::string> t;
  for (Feld feld : alle_felder) {
    // The bits tell -0 from 0, which == would not, and show a difference in the last place. The
    // value 1 becomes "3fff8000000000000000": four hex digits of sign and exponent, sixteen of
    // significand.
    const Erw80 e = erw80_aus_ld(feldbeschreibung(feld).parameter(z));
    char puffer[40];
    std::snprintf(puffer, sizeof puffer, "%04x%016llx", static_cast<unsigned>(e.vz_exponent),
                  static_cast<unsigned long long>(e.mantisse));
    t.push_back(puffer);
  }
  return t;
}

TEST(Verweis, SchreibenUndLesenGebenDieTexteZurueck) {
  std::array<std::string, 16> texte;
  for (std::size_t i = 0; i < texte.size(); ++i) texte[i] = std::to_string(i) + ",5e-3";
  texte[0] = "-1.5E+003";
  // Holds the characters that structure a fragment; written unescaped, the "&" would end the pair
  // early and the "%" would start an escape.
  texte[1] = "ä ö&=#%+ ;'\"$`\\";
  // An empty text is still a pair of its own and must not vanish, or the count of 16 below fails.
  texte[2] = "";
  Verweis geschrieben;
  for (std::size_t i = 0; i < texte.size(); ++i)
    geschrieben.felder.emplace_back(alle_felder[i], texte[i]);
  geschrieben.ua_wahl = 4;
  // An unset setting leaves no pair, while one set to false is written as 0: hence "hell=1&fg=0"
  // at the end and nothing in between.
  geschrieben.ansicht = {true, std::nullopt, false};
  const std::string fragment = verweis_schreiben(geschrieben);
  EXPECT_EQ(fragment.substr(0, 21), "#EA0=-1.5E%2B003&EA1=");
  EXPECT_TRUE(fragment.ends_with("&UA=4&hell=1&fg=0")) << fragment;
  // Umlauts, blanks, quotes and the backslash must have been percent-encoded to pass this.
  EXPECT_EQ(fragment.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"
                                       "0123456789-._~%&=#",
                                       1),
            std::string::npos);

  const Verweis v = verweis_lesen(fragment);
  EXPECT_FALSE(v.ganz_abgelehnt);
  // The message is built only when the check fails, so the list then has an element 0.
  EXPECT_TRUE(v.abgelehnt.empty()) << gezeigt(v.abgelehnt)[0];
  ASSERT_EQ(v.felder.size(), 16u);
  for (std::size_t i = 0; i < texte.size(); ++i) {
    EXPECT_EQ(v.felder[i].first, alle_felder[i]);
    EXPECT_EQ(v.felder[i].second, texte[i]);
  }
  EXPECT_EQ(v.ua_wahl, 4);
  EXPECT_EQ(v.ansicht.hell, true);
  EXPECT_EQ(v.ansicht.ausgang, std::nullopt);
  EXPECT_EQ(v.ansicht.frequenzgang, false);
}

// The leading "#" is optional, empty pairs from "&&" or a trailing "&" are skipped, and pairs keep
// the order of the link. "%34%30" decodes to "40", hex digits may be lower case, and a bare "+"
// stays a plus instead of turning into a blank.
TEST(Verweis, LeseregelnOhneAblehnung) {
  const struct {
    const char* fragment;
    Paare felder;
  } faelle[] = {
      {"", {}},
      {"#", {}},
      {"EA0=40", {{Feld::EA0, "40"}}},
      {"#E_c=1e-6&&EA0=%34%30&", {{Feld::E_c, "1e-6"}, {Feld::EA0, "40"}}},
      {"#E_w1=1+2%2c5", {{Feld::E_w1, "1+2,5"}}},
      {"#EP1=%c3%a4", {{Feld::EP1, "ä"}}},
  };
  for (const auto& f : faelle) {
    const Verweis v = verweis_lesen(f.fragment);
    EXPECT_EQ(v.felder, f.felder) << f.fragment;
    EXPECT_TRUE(v.abgelehnt.empty()) << f.fragment;
  }
}

// Each refused pair is named with its reason; the other pairs still count.
TEST(Verweis, AbgelehntePaare) {
  // One character over the limit, the shortest value that must be refused.
  const std::string lang(verweiswert_hoechstlaenge + 1, '1');
  const struct {
    std::string fragment;
    // The pair is reported as it stood in the link, still encoded; a raw byte C3 appears as "%C3",
    // which keeps the message valid UTF-8. The encoding cases are a cut-off escape, digits that
    // are not hex, a broken sequence, an overlong form and a surrogate. "UA=03" shows that the
    // text must match, not just its number.
    std::string abgelehnt;
  } faelle[] = {
      {"EA0", "EA0 | ohne \"=\""},
      {"XY=1", "XY=1 | unbekannter Name"},
      {"ea0=1", "ea0=1 | unbekannter Name"},
      {"EA1=2&EA1=3", "EA1=3 | doppelt"},
      {"EA1=%4", "EA1=%4 | ungültige Kodierung"},
      {"EA1=%zz1", "EA1=%zz1 | ungültige Kodierung"},
      {"EA1=%C3%28", "EA1=%C3%28 | ungültige Kodierung"},
      {"EA1=%C0%AF", "EA1=%C0%AF | ungültige Kodierung"},
      {"EA1=%ED%A0%80", "EA1=%ED%A0%80 | ungültige Kodierung"},
      {"EA1=\xC3", "EA1=%C3 | ungültige Kodierung"},
      {"EA1=" + lang, "EA1=" + lang + " | Wert zu lang"},
      {"UA=6", "UA=6 | Ausgang muss 1 bis 5 sein"},
      {"UA=0", "UA=0 | Ausgang muss 1 bis 5 sein"},
      {"UA=03", "UA=03 | Ausgang muss 1 bis 5 sein"},
      {"hell=ja", "hell=ja | Wert muss 0 oder 1 sein"},
      {"fg=", "fg= | Wert muss 0 oder 1 sein"},
      {"rw=9.z", "rw=9.z | Rechenweg muss wie 1.z, g.e oder a.f.3 lauten"},
  };
  for (const auto& f : faelle) {
    // Valid pairs on both sides show that reading goes on after the refused one. Their names do
    // not occur in the cases, as they would otherwise count as duplicates.
    const Verweis v = verweis_lesen("#EA2=7&" + f.fragment + "&E_c=5");
    EXPECT_EQ(gezeigt(v.abgelehnt), std::vector<std::string>{f.abgelehnt}) << f.fragment;
    ASSERT_FALSE(v.felder.empty());
    EXPECT_EQ(v.felder.front(), (std::pair<Feld, std::string>{Feld::EA2, "7"})) << f.fragment;
    EXPECT_EQ(v.felder.back(), (std::pair<Feld, std::string>{Feld::E_c, "5"})) << f.fragment;
    // A refused output leaves the choice unset instead of falling back to some number.
    EXPECT_FALSE(v.ua_wahl.has_value());
  }
}

TEST(Verweis, ZuLangerVerweisWirdGanzAbgelehnt) {
  std::string fragment = "#EA0=1";
  // Fills up to exactly the limit, with the leading "#" counted; one more "0" below tips it over.
  fragment += std::string(verweis_hoechstlaenge - fragment.size(), '0');
  EXPECT_FALSE(verweis_lesen(fragment).ganz_abgelehnt);
  const Verweis v = verweis_lesen(fragment + "0");
  EXPECT_TRUE(v.ganz_abgelehnt);
  EXPECT_TRUE(v.felder.empty());
  // A single entry stands for the whole link, so the message can still give a reason although no
  // pair was read.
  ASSERT_EQ(v.abgelehnt.size(), 1u);
  EXPECT_EQ(v.abgelehnt[0].grund, "Link länger als 4096 Zeichen");
}

// The link of the texts a set types gives the parameters that typing the same
// texts gives, bit for bit, and names the texts the take-over refuses.
TEST(Verweis, UebernahmeWieGetippt) {
  Schaltungszustand start;
  startwerte_setzen(start);
  for (const Parametersatz& satz : parametersaetze(20)) {
    SCOPED_TRACE(satz.name);
    std::array<std::string, 16> texte;
    // Fields the set does not type keep the text of their start value, so each of the 16 fields is
    // taken over on both ways.
    for (std::size_t i = 0; i < texte.size(); ++i)
      texte[i] = zahl_e6_oder_f5(feldbeschreibung(alle_felder[i]).parameter(start));
    // Indexing by the enum's value relies on alle_felder listing the fields in that same order.
    // The cut keeps the reader from refusing a long text, which the check for an empty list below
    // forbids; both ways get the cut text.
    for (const auto& [feld, text] : satz.eingaben)
      texte[static_cast<std::size_t>(feld)] = text.substr(0, verweiswert_hoechstlaenge);

    Schaltungszustand getippt = start;
    std::vector<std::string> abgelehnt_getippt;
    // Both ways take the fields over in the same order, which matters because f1 and w1 depend on
    // each other.
    for (std::size_t i = 0; i < texte.size(); ++i)
      if (!feld_uebernehmen(alle_felder[i], texte[i], getippt).angenommen)
        abgelehnt_getippt.push_back(std::string(feld_name(alle_felder[i])));

    Schaltungszustand verlinkt = start;
    Verweis geschrieben;
    for (std::size_t i = 0; i < texte.size(); ++i)
      geschrieben.felder.emplace_back(alle_felder[i], texte[i]);
    geschrieben.ua_wahl = satz.ua_wahl;
    const Verweis v = verweis_lesen(verweis_schreiben(geschrieben));
    ASSERT_TRUE(v.abgelehnt.empty());
    std::vector<std::string> abgelehnt_verlinkt;
    for (const auto& [feld, text] : v.felder)
      if (!feld_uebernehmen(feld, text, verlinkt).angenommen)
        abgelehnt_verlinkt.push_back(std::string(feld_name(feld)));

    EXPECT_EQ(parameterbits(verlinkt), parameterbits(getippt));
    EXPECT_EQ(abgelehnt_verlinkt, abgelehnt_getippt);
    EXPECT_EQ(v.ua_wahl, satz.ua_wahl);
  }
}

// Only what is set is written; nothing at all is the empty text.
TEST(Verweis, SchreibenNurWasGesetztIst) {
  EXPECT_EQ(verweis_schreiben({}), "");
  Verweis v;
  v.ansicht.frequenzgang = true;
  EXPECT_EQ(verweis_schreiben(v), "#fg=1");
  // E_c before EA1 is deliberate: pairs are written in the order of the vector, not of
  // alle_felder, followed by output, views and rw.
  v.felder = {{Feld::E_c, "2e-6"}, {Feld::EA1, "-1"}};
  v.ua_wahl = 5;
  v.ansicht.hell = false;
  EXPECT_EQ(verweis_schreiben(v), "#E_c=2e-6&EA1=-1&UA=5&hell=0&fg=1");
  v.rechenweg = Rechenwegsicht{};
  EXPECT_EQ(verweis_schreiben(v), "#E_c=2e-6&EA1=-1&UA=5&hell=0&fg=1") << "geschlossen: nichts";
  v.rechenweg->offen = true;
  v.rechenweg->teil = teil_gesamt;
  EXPECT_EQ(verweis_schreiben(v), "#E_c=2e-6&EA1=-1&UA=5&hell=0&fg=1&rw=g.z");
  // The presence of rw is what says "open", so reading restores offen as well as the part.
  EXPECT_EQ(verweis_lesen("rw=g.z").rechenweg, v.rechenweg);
}

// The link's pairs of a state: none at the start values, only the
// parameters that differ, each as its shortest exact text; applied to the
// start values they give every parameter back bit for bit.
TEST(Verweis, FelderNurWoDerWertAbweicht) {
  Schaltungszustand start;
  startwerte_setzen(start);
  EXPECT_TRUE(verweisfelder(start).empty());

  const struct {
    // Not every typed text yields a pair: "-1e-6" for E_c and "90.000" for EP1 end at the start
    // values. The shorter spelling wins, so 1000 becomes "1e3", but 100 stays "100" because "1e2"
    // saves nothing.
    std::vector<std::pair<Feld, std::string>> getippt;
    Paare erwartet;
  } faelle[] = {
      // A phase beside a zero amplitude, a minus sign in fields that store the
      // magnitude, more digits than a field shows.
      {{{Feld::EP2, "1e-7"}}, {{Feld::EP2, "1e-7"}}},
      {{{Feld::EA1, "-12.3456789"}, {Feld::E_r1, "-0,000123456789"}, {Feld::E_c, "-1e-6"}},
       {{Feld::EA1, "12.3456789"}, {Feld::E_r1, ".000123456789"}}},
      {{{Feld::EA0, "-0"}, {Feld::EP1, "90.000"}, {Feld::E_l, "  1000"}},
       {{Feld::EA0, "-0"}, {Feld::E_l, "1e3"}}},
      // f1 and w1: the one that gives both back.
      {{{Feld::E_f1, "50"}}, {{Feld::E_f1, "50"}}},
      {{{Feld::E_w1, "1000"}}, {{Feld::E_w1, "1e3"}}},
      {{{Feld::E_f1, "100"}}, {{Feld::E_f1, "100"}}},
  };
  for (const auto& f : faelle) {
    Schaltungszustand z = start;
    for (const auto& [feld, text] : f.getippt)
      ASSERT_TRUE(feld_uebernehmen(feld, text, z).angenommen);
    const Paare paare = verweisfelder(z);
    EXPECT_EQ(paare, f.erwartet) << f.getippt.front().second;
    // Has to begin at the start values, because a parameter that equals its start value has no
    // pair to set it.
    Schaltungszustand verlinkt = start;
    for (const auto& [feld, text] : paare)
      ASSERT_TRUE(feld_uebernehmen(feld, text, verlinkt).angenommen);
    EXPECT_EQ(parameterbits(verlinkt), parameterbits(z)) << f.getippt.front().second;
  }
}

// A typed text is written where it is shorter in the link and exact; a text
// that gives another value is not.
TEST(Verweis, GetippterTextNurWennKuerzerUndGenau) {
  Schaltungszustand start;
  startwerte_setzen(start);
  // Indexed by the value of Feld; an empty entry means that no typed text is known for the field.
  std::array<std::optional<std::string>, 16> getippt;
  Schaltungszustand z = start;
  z.R2 = 0x8p-3L;  // 1, but typed as a text that reads as another value
  getippt[static_cast<std::size_t>(Feld::E_r2)] = "2";
  // "2" is as short as "1" but would give another value, so the exact text is computed from the
  // parameter.
  EXPECT_EQ(verweisfelder(z, getippt), (Paare{{Feld::E_r2, "1"}}));

  // A value that no text of up to 21 digits gives: the typed text, without
  // its 300 leading blanks, its sign (the field keeps the magnitude) and its
  // leading zeros, and with "," as ".", so that the link does not refuse it
  // for its length.
  const std::string getippt_lang = std::string(300, ' ') + "-0001,863573803205102253767075";
  z = start;
  ASSERT_TRUE(feld_uebernehmen(Feld::EA1, getippt_lang, z).angenommen);
  // Makes sure the case is the intended one: if a short exact text existed, the typed one with its
  // 25 digits would not be needed.
  ASSERT_EQ(kuerzeste_zahl(z.A[1]), std::nullopt);
  getippt = {};
  getippt[static_cast<std::size_t>(Feld::EA1)] = getippt_lang;
  EXPECT_EQ(verweisfelder(z, getippt), (Paare{{Feld::EA1, "1.863573803205102253767075"}}));
}

TEST(Verweis, MeldungNenntJedesAbgelehntePaar) {
  EXPECT_EQ(verweis_meldung({}), "");
  EXPECT_EQ(verweis_meldung({{"XY=1", "unbekannter Name"}, {"UA=9", "Ausgang muss 1 bis 5 sein"}}),
            "Nicht übernommen aus dem Link:\rXY=1   (unbekannter Name)\r"
            "UA=9   (Ausgang muss 1 bis 5 sein)");

  // The pair has 4 + 56 + 4 = 64 characters and is cut to 60 plus "…". Counting is by characters,
  // not bytes: the 60 kept ones take 116 bytes, and no "ä" is split.
  std::string umlaute;
  for (int i = 0; i < 56; ++i) umlaute += "ä";
  EXPECT_EQ(verweis_meldung({{"EA1=" + umlaute + "1234", "Wert zu lang"}}),
            "Nicht übernommen aus dem Link:\rEA1=" + umlaute + "…   (Wert zu lang)");

  std::vector<AbgelehntesPaar> viele(15, {"XY=1", "unbekannter Name"});
  const std::string meldung = verweis_meldung(viele);
  // Each shown pair and the closing line start with "\r": 12 pairs and "… und 3 weitere" make 13
  // for 15 refused pairs.
  EXPECT_EQ(std::count(meldung.begin(), meldung.end(), '\r'), 13);
  EXPECT_TRUE(meldung.ends_with("\r… und 3 weitere")) << meldung;
}

// Text without any "#" is taken whole as the fragment, so bare pairs can be given too.
TEST(Verweis, AdresseUndFragment) {
  const std::pair<const char*, const char*> argumente[] = {
      {"https://schule.example/oberwelle/#EA0=1&UA=2", "EA0=1&UA=2"},
      {"#EA0=1", "EA0=1"},
      {"EA0=1", "EA0=1"},
      {"a#b#EA0=1", "b#EA0=1"},                                // only the first "#" separates
      {"https://schule.example/", "https://schule.example/"},  // read as pairs, refused
  };
  for (const auto& [adresse, fragment] : argumente)
    EXPECT_EQ(verweis_aus_adresse(adresse), fragment) << adresse;

  // An old fragment in the base is replaced, not extended, and an empty base leaves just the
  // fragment.
  const std::tuple<const char*, const char*, const char*> adressen[] = {
      {"", "#EA0=1", "#EA0=1"},
      {"https://schule.example/oberwelle/", "#EA0=1", "https://schule.example/oberwelle/#EA0=1"},
      {"https://schule.example/#alt=1", "#EA0=1", "https://schule.example/#EA0=1"},
  };
  for (const auto& [basis, fragment, adresse] : adressen)
    EXPECT_EQ(verweis_adresse(basis, fragment), adresse) << basis;
}

}  // namespace

/*
 * Carries a view of the worked solution from input to output: a key becomes a command, a command
 * turns one view value into the next, and a view picks what is shown, printed or put in a link.
 * Views are taken and returned by value, so the caller has to store the result. Choosing the
 * content runs in two stages, first whole sections by part, then the cut by level and step count.
 * Step totals are taken between the two, so they do not depend on the level.
 */
#include "fenster/rechenweg/rechenwegsicht.h"

#include <algorithm>
#include <charconv>

namespace {

// Steps a link may reveal at most; a document has far fewer.
constexpr int hoechste_schrittzahl = 999;

// Indexed by part number, so the last two entries must stay at teil_gesamt (5) and teil_alles (6).
constexpr const char* teilnamen[anzahl_teile] = {
    "k = 0 (Gleichanteil)", "k = 1", "k = 2", "k = 3", "k = 4", "Gesamt", "Alles",
};

// Indexed by the numeric value of Stufe. Links are written and read through this order, so it must
// change together with the enum.
constexpr char stufenzeichen[] = {'f', 'z', 'e'};

// Sections with a negative k belong to the total; a harmonic's section carries its own number.
bool passt(const Abschnitt& a, int teil) {
  if (teil == teil_alles) return true;
  if (teil == teil_gesamt) return a.k < 0;
  return a.k == teil;
}

Rechenweg nur_teil(const Rechenweg& rw, int teil) {
  Rechenweg t;
  t.ua_name = rw.ua_name;
  for (const Abschnitt& a : rw.abschnitte)
    if (passt(a, teil)) t.abschnitte.push_back(a);
  // A document that ends in a fault ends in its last section: the part shows
  // the fault when it holds that section.
  t.abgebrochen = rw.abgebrochen && !t.abschnitte.empty() && !rw.abschnitte.empty() &&
                  t.abschnitte.back().k == rw.abschnitte.back().k;
  return t;
}

}  // namespace

// A number out of range gets the name of part 1, the part a new view starts with.
const char* teil_name(int teil) {
  return teil >= 0 && teil < anzahl_teile ? teilnamen[teil] : teilnamen[1];
}

// The part is filtered before the cut, so the step limit counts from the part's first step and not
// from the document's. -1 lifts the limit.
Rechenweg gezeigter_teil(const Rechenweg& rw, const Rechenwegsicht& sicht) {
  return sichtbarer_teil(nur_teil(rw, sicht.teil), sicht.stufe,
                         sicht.schrittweise ? sicht.schritte : -1);
}

int schritte_im_teil(const Rechenweg& rw, int teil) {
  return anzahl_schritte(nur_teil(rw, teil));
}

// Ctrl changes the meaning of the two arrows only; the other keys ignore it.
std::optional<Rechenwegbefehl> befehl_fuer_taste(Rechenwegtaste taste, bool strg) {
  switch (taste) {
    case Rechenwegtaste::rechts:
      return strg ? Rechenwegbefehl::naechster_teil : Rechenwegbefehl::weiter;
    case Rechenwegtaste::links:
      return strg ? Rechenwegbefehl::voriger_teil : Rechenwegbefehl::zurueck;
    case Rechenwegtaste::leertaste:
    case Rechenwegtaste::eingabe:
    case Rechenwegtaste::bild_ab:
      return Rechenwegbefehl::weiter;
    case Rechenwegtaste::bild_auf:
      return Rechenwegbefehl::zurueck;
    case Rechenwegtaste::ende:
      return Rechenwegbefehl::alles;
    case Rechenwegtaste::escape:
      return Rechenwegbefehl::schliessen;
  }
  return std::nullopt;
}

Rechenwegsicht befehl_anwenden(Rechenwegsicht sicht, Rechenwegbefehl befehl, int im_teil) {
  switch (befehl) {
    case Rechenwegbefehl::weiter:
      // With 17 steps, a count of 50 from a link becomes min(51, 17) = 17. An empty part still
      // gives 1, because the upper bound is never below 1.
      if (sicht.schrittweise) sicht.schritte = std::min(sicht.schritte + 1, std::max(im_teil, 1));
      break;
    case Rechenwegbefehl::zurueck:
      if (sicht.schrittweise) sicht.schritte = std::max(sicht.schritte - 1, 1);
      break;
    case Rechenwegbefehl::alles:
      sicht.schrittweise = false;
      break;
    case Rechenwegbefehl::naechster_teil:
      return teil_waehlen(sicht, (sicht.teil + 1) % anzahl_teile);
    case Rechenwegbefehl::voriger_teil:
      // Adding anzahl_teile first keeps the remainder from going negative: from part 0, (0 + 7 -
      // 1) % 7 = 6.
      return teil_waehlen(sicht, (sicht.teil + anzahl_teile - 1) % anzahl_teile);
    case Rechenwegbefehl::schliessen:
      sicht.offen = false;
      break;
  }
  return sicht;
}

Rechenwegsicht teil_waehlen(Rechenwegsicht sicht, int teil) {
  // Choosing the part already shown changes nothing, so its revealed steps stay.
  if (teil < 0 || teil >= anzahl_teile || teil == sicht.teil) return sicht;
  sicht.teil = teil;
  sicht.schritte = 1;
  return sicht;
}

Rechenwegsicht stufe_waehlen(Rechenwegsicht sicht, Stufe stufe) {
  sicht.stufe = stufe;
  return sicht;
}

Rechenwegsicht schrittweise_waehlen(Rechenwegsicht sicht, bool schrittweise) {
  // Only the change from off to on starts at the first step; switching on again keeps the count.
  if (schrittweise && !sicht.schrittweise) sicht.schritte = 1;
  sicht.schrittweise = schrittweise;
  return sicht;
}

std::string rechenwegsicht_schreiben(const Rechenwegsicht& sicht) {
  if (!sicht.offen) return {};
  std::string text = sicht.teil == teil_gesamt  ? "g"
                     : sicht.teil == teil_alles ? "a"
                                                : std::to_string(sicht.teil);
  text += '.';
  text += stufenzeichen[static_cast<int>(sicht.stufe)];
  if (sicht.schrittweise) text.append(".").append(std::to_string(sicht.schritte));
  return text;
}

std::optional<Rechenwegsicht> rechenwegsicht_lesen(std::string_view text) {
  Rechenwegsicht sicht;
  sicht.offen = true;
  // The shortest value, such as "1.z", has three characters; this check also makes the accesses to
  // text[0] to text[2] valid.
  if (text.size() < 3 || text[1] != '.') return std::nullopt;
  const char t = text[0];
  if (t == 'g')
    sicht.teil = teil_gesamt;
  else if (t == 'a')
    sicht.teil = teil_alles;
  else if (t >= '0' && t <= '4')
    sicht.teil = t - '0';
  else
    return std::nullopt;
  const auto* stufe = std::find(std::begin(stufenzeichen), std::end(stufenzeichen), text[2]);
  if (stufe == std::end(stufenzeichen)) return std::nullopt;
  sicht.stufe = static_cast<Stufe>(stufe - std::begin(stufenzeichen));
  if (text.size() == 3) return sicht;
  // ".N": step by step, N digits without a sign or leading zero.
  const std::string_view zahl = text.substr(3);
  // A point and at most three digits pass, so the number cannot overflow an int. "1.z.0" and
  // "1.z.05" are refused.
  if (zahl.size() < 2 || zahl[0] != '.' || zahl[1] == '0' || zahl.size() > 4) return std::nullopt;
  int n = 0;
  const auto [ende, fehler] = std::from_chars(zahl.data() + 1, zahl.data() + zahl.size(), n);
  // from_chars stops at the first foreign character and accepts a minus: "5x" fails on the end
  // pointer, "-5" on n < 1.
  if (fehler != std::errc{} || ende != zahl.data() + zahl.size() || n < 1 ||
      n > hoechste_schrittzahl)
    return std::nullopt;
  sicht.schrittweise = true;
  sicht.schritte = n;
  return sicht;
}

std::string schrittanzeige(const Rechenwegsicht& sicht, int im_teil) {
  if (!sicht.schrittweise) return {};
  std::string text = "Schritt ";
  // A link can ask for more steps than the part has; 50 of 17 reads "Schritt 17 von 17".
  text.append(std::to_string(std::min(sicht.schritte, im_teil)))
      .append(" von ")
      .append(std::to_string(im_teil));
  return text;
}

Rechenwegbild rechenwegbild(const Schaltungszustand& z, const Rechenwegsicht& sicht) {
  Rechenwegbild bild;
  bild.sicht = sicht;
  bild.zustand = z;
  const Rechenweg rw = rechenweg_erstellen(z);
  bild.im_teil = schritte_im_teil(rw, sicht.teil);
  bild.gezeigt = gezeigter_teil(rw, sicht);
  bild.schrittanzeige = schrittanzeige(sicht, bild.im_teil);
  return bild;
}

Rechenweg druckfassung(const Schaltungszustand& z, const Rechenwegsicht& sicht) {
  const Rechenweg rw = rechenweg_erstellen(z);
  Rechenweg d = gezeigter_teil(rw, sicht);
  const bool harmonische = sicht.teil >= 0 && sicht.teil < teil_gesamt;
  // A count at or beyond the part's length shows all of it, so it counts as whole although step by
  // step is still on.
  const bool ganz = !sicht.schrittweise || sicht.schritte >= schritte_im_teil(rw, sicht.teil);
  // A document broken off in this harmonic has no total to follow.
  if (!harmonische || !ganz || d.abgebrochen) return d;
  Rechenwegsicht gesamt = sicht;
  gesamt.teil = teil_gesamt;
  // The revealed count belongs to the harmonic; left on, it would cut the total after that many
  // steps.
  gesamt.schrittweise = false;
  const Rechenweg summe = gezeigter_teil(rw, gesamt);
  d.abschnitte.insert(d.abschnitte.end(), summe.abschnitte.begin(), summe.abschnitte.end());
  // The harmonic is known to be unbroken here, so only the total can still bring a fault.
  d.abgebrochen = summe.abgebrochen;
  return d;
}

#include "eingabe/schritt.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "analyse/dezimal80.h"
#include "analyse/erw80.h"
#include "eingabe/kuerzeste_zahl.h"
#include "eingabe/uebernahme.h"
#include "eingabe/zahl_lesen.h"

namespace {

// One point of a field's grid: the text a step writes and the value the
// number reader makes of it. Every comparison is with that value, so a
// stored value equal to a typed grid text counts as lying on the grid.
struct Punkt {
  std::string text;
  long double wert;
};

// mantisse * 10^exponent as the reader reads it, e.g. "2.2e-6".
std::string mit_exponent(std::string mantisse, int exponent) {
  mantisse += 'e';
  mantisse += std::to_string(exponent);
  return mantisse;
}

long double gelesen(const std::string& text) {
  return zahl_lesen(text).wert;
}

Punkt punkt(std::string text) {
  const long double wert = gelesen(text);
  return {std::move(text), wert};
}

// The point nearest beyond `wert` in the direction, among the candidates.
std::optional<Punkt> naechster(const std::vector<Punkt>& kandidaten, long double wert,
                               Schrittrichtung richtung) {
  std::optional<Punkt> bester;
  for (const Punkt& p : kandidaten) {
    const bool jenseits = richtung == Schrittrichtung::auf ? p.wert > wert : p.wert < wert;
    if (!jenseits) continue;
    const bool naeher = !bester || (richtung == Schrittrichtung::auf ? p.wert < bester->wert
                                                                     : p.wert > bester->wert);
    if (naeher) bester = p;
  }
  return bester;
}

// The power of ten of the first significant digit of a finite value other
// than 0; it may be one too high where the digit rounds up to 10, which the
// candidates on both sides of it absorb.
int zehnerstelle(long double wert) {
  return dezimalziffern80(erw80_aus_ld(wert), 1).exponent;
}

// --- The E12 series -------------------------------------------------------

constexpr std::array<std::string_view, 12> e12{"1.0", "1.2", "1.5", "1.8", "2.2", "2.7",
                                               "3.3", "3.9", "4.7", "5.6", "6.8", "8.2"};
constexpr int kleinste_dekade = -999;
constexpr int groesste_dekade = 999;  // only 1.0 in it: 1.0E+999 ends the range

long double kleinster_e12_wert() {
  static const long double wert = gelesen("1.0e-999");
  return wert;
}

// The series' values of the decades around `wert`.
std::vector<Punkt> e12_kandidaten(long double wert) {
  int mitte = wert > 0 ? zehnerstelle(wert) : kleinste_dekade;
  if (mitte < kleinste_dekade) mitte = kleinste_dekade;
  if (mitte > groesste_dekade) mitte = groesste_dekade;
  std::vector<Punkt> kandidaten;
  for (int dekade = mitte - 1; dekade <= mitte + 1; ++dekade) {
    if (dekade < kleinste_dekade || dekade > groesste_dekade) continue;
    for (std::string_view mantisse : e12) {
      if (dekade == groesste_dekade && mantisse != e12.front()) break;
      kandidaten.push_back(punkt(mit_exponent(std::string(mantisse), dekade)));
    }
  }
  return kandidaten;
}

// The value's own digits (its shortest exact text) a decade up or down.
std::optional<Punkt> dekade(long double wert, Schrittrichtung richtung) {
  if (wert == 0) return std::nullopt;
  const std::optional<std::string> text = kuerzeste_zahl(wert);
  if (!text) return std::nullopt;
  const std::size_t e = text->find('e');
  const int exponent = e == std::string::npos ? 0 : std::stoi(text->substr(e + 1));
  const int neu = exponent + (richtung == Schrittrichtung::auf ? 1 : -1);
  Punkt p = punkt(mit_exponent(text->substr(0, e), neu));
  if (std::fabs(p.wert) < kleinster_e12_wert()) return std::nullopt;
  return p;
}

std::optional<Punkt> e12_schritt(long double wert, Wertschritt schritt) {
  if (schritt.weite == Schrittweite::gross) return dekade(wert, schritt.richtung);
  return naechster(e12_kandidaten(wert), wert, schritt.richtung);
}

// --- Grids of equal steps -------------------------------------------------

// The multiples k * ziffer * 10^exponent.
struct Raster {
  std::int64_t ziffer;
  int exponent;
};

std::string rasterpunkt_text(const Raster& r, std::int64_t k) {
  std::string text = std::to_string(k * r.ziffer);
  return r.exponent == 0 ? text : mit_exponent(text, r.exponent);
}

// k of the grid point nearest `wert` from below or close to it: the digits of
// |wert| / 10^exponent before the point, divided by the digit. Nothing when
// that has more than 18 digits (a phase of 10^18 degrees or more), where
// k * 15 would leave the integers this counts in.
std::optional<std::int64_t> ungefaehres_k(long double wert, const Raster& r) {
  if (wert == 0) return 0;
  const Dezimalziffern d = dezimalziffern80(erw80_aus_ld(wert), 21);
  const int stellen = d.exponent - r.exponent + 1;  // digits before the point
  if (stellen <= 0) return 0;
  if (stellen > 18) return std::nullopt;
  std::int64_t ganz = 0;
  for (int i = 0; i < stellen; ++i)
    ganz = ganz * 10 + (d.ziffern[static_cast<std::size_t>(i)] - '0');
  const std::int64_t k = ganz / r.ziffer;
  return std::signbit(wert) ? -k : k;
}

// The next multiple of the grid beyond `wert`. The estimate of k is off by at
// most one or two; the exact comparisons with the read points settle it.
std::optional<Punkt> rasterschritt(long double wert, const Raster& r, Schrittrichtung richtung) {
  const std::optional<std::int64_t> k = ungefaehres_k(wert, r);
  if (!k) return std::nullopt;
  std::vector<Punkt> kandidaten;
  for (std::int64_t i = *k - 3; i <= *k + 3; ++i)
    kandidaten.push_back(punkt(rasterpunkt_text(r, i)));
  return naechster(kandidaten, wert, richtung);
}

// 1 % of the magnitude taken down to 1, 2 or 5 times a power of ten, at
// least 1 V: the largest such step s with 100 * s <= |wert|.
Raster amplitudenraster(long double wert, Schrittweite weite) {
  Raster r{1, 0};
  const long double betrag = std::fabs(wert);
  if (betrag != 0) {
    const int oben = zehnerstelle(betrag);
    for (int exponent = oben - 4; exponent <= oben - 1; ++exponent) {
      if (exponent < 0) continue;
      for (std::int64_t ziffer : {1, 2, 5}) {
        if (gelesen(mit_exponent(std::to_string(ziffer), exponent + 2)) <= betrag)
          r = {ziffer, exponent};
      }
    }
  }
  if (weite == Schrittweite::gross) ++r.exponent;
  return r;
}

Raster phasenraster(Schrittweite weite) {
  return weite == Schrittweite::gross ? Raster{15, 0} : Raster{1, 0};
}

// --- The fields -----------------------------------------------------------

enum class Stufung { e12, amplitude, phase };

Stufung stufung(Feld feld) {
  switch (feld) {
    case Feld::EA0:
    case Feld::EA1:
    case Feld::EA2:
    case Feld::EA3:
    case Feld::EA4:
      return Stufung::amplitude;
    case Feld::EP1:
    case Feld::EP2:
    case Feld::EP3:
    case Feld::EP4:
      return Stufung::phase;
    default:
      return Stufung::e12;
  }
}

std::optional<Punkt> naechster_punkt(Feld feld, long double wert, Wertschritt schritt) {
  switch (stufung(feld)) {
    case Stufung::e12:
      return e12_schritt(wert, schritt);
    case Stufung::amplitude:
      return rasterschritt(wert, amplitudenraster(wert, schritt.weite), schritt.richtung);
    case Stufung::phase:
      return rasterschritt(wert, phasenraster(schritt.weite), schritt.richtung);
  }
  return std::nullopt;
}

}  // namespace

Wertschritt tastenschritt(Schrittaste taste, bool umschalt) {
  switch (taste) {
    case Schrittaste::hoch:
      return {Schrittrichtung::auf, umschalt ? Schrittweite::gross : Schrittweite::klein};
    case Schrittaste::runter:
      return {Schrittrichtung::ab, umschalt ? Schrittweite::gross : Schrittweite::klein};
    case Schrittaste::bild_hoch:
      return {Schrittrichtung::auf, Schrittweite::gross};
    case Schrittaste::bild_runter:
      return {Schrittrichtung::ab, Schrittweite::gross};
  }
  return {Schrittrichtung::auf, Schrittweite::klein};
}

std::optional<std::string> schrittwert(Feld feld, long double wert, Wertschritt schritt) {
  if (!std::isfinite(wert)) return std::nullopt;
  const std::optional<Punkt> p = naechster_punkt(feld, wert, schritt);
  if (!p || p->wert == wert || !im_wertebereich(p->wert)) return std::nullopt;
  // A field that stores the magnitude would turn a negative value round.
  if (feldbeschreibung(feld).regel == Vorzeichenregel::betrag && p->wert < 0) return std::nullopt;
  return p->text;
}

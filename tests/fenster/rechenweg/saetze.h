#pragma once

// Parameter sets for the worked solution's tests: classroom values and
// hostile ones (exponents from -30 to 30, zero components, huge phases),
// entered through the entry fields' own take-over, so that every set is one a
// user could enter. A fixed seed gives the same sets on every machine.

#include <cstdint>
#include <string>
#include <vector>

#include "analyse/zustand.h"
#include "eingabe/uebernahme.h"
#include "xoshiro.h"

struct Rechenwegsatz {
  std::string name;
  Schaltungszustand z;
};

class Satzzufall : public Xoshiro256 {
 public:
  using Xoshiro256::Xoshiro256;
  // An integer in lo..hi.
  long long zahl(long long lo, long long hi) {
    return lo + static_cast<long long>((*this)() % static_cast<std::uint64_t>(hi - lo + 1));
  }
  bool wahr(int prozent) { return zahl(1, 100) <= prozent; }
  // "d.ddddE+e" with a random four-digit mantissa and an exponent in lo..hi.
  // The three draws are made one after the other: as operands of one
  // expression their order would be the compiler's choice, and ARM64 builds
  // drew other sets than x86 from the same seed.
  std::string text(int lo, int hi) {
    const long long vorn = zahl(1, 9);
    const long long hinten = zahl(1000, 9999);
    const long long exponent = zahl(lo, hi);
    std::string t = std::to_string(vorn);
    t.append(".").append(std::to_string(hinten)).append("E").append(std::to_string(exponent));
    return t;
  }
};

inline void eingeben(Schaltungszustand& z, Feld feld, const std::string& text) {
  feld_uebernehmen(feld, text, z);
}

// anzahl sets from the seed, alternately classroom and hostile, each with an
// output choice 1..5 in turn.
inline std::vector<Rechenwegsatz> rechenwegsaetze(int anzahl, std::uint64_t saat) {
  std::vector<Rechenwegsatz> saetze;
  Satzzufall r(saat);
  for (int i = 0; i < anzahl; ++i) {
    Schaltungszustand z;
    startwerte_setzen(z);
    const bool feindlich = i % 2 == 1;
    const Feld amplituden[] = {Feld::EA0, Feld::EA1, Feld::EA2, Feld::EA3, Feld::EA4};
    const Feld phasen[] = {Feld::EP1, Feld::EP2, Feld::EP3, Feld::EP4};
    for (Feld f : amplituden) {
      const std::string wert = feindlich ? r.text(-30, 30) : r.text(-1, 2);
      eingeben(z, f, r.wahr(20) ? "0" : (f == Feld::EA0 && r.wahr(50) ? "-" : "") + wert);
    }
    for (Feld f : phasen) {
      const std::string wert = feindlich ? r.text(-3, 6) : r.text(-2, 2);
      eingeben(z, f, (r.wahr(50) ? "-" : "") + wert);
    }
    eingeben(z, Feld::E_f1, feindlich ? r.text(-3, 6) : r.text(1, 4));
    const Feld bauteile[] = {Feld::E_r1, Feld::E_r2, Feld::E_r3, Feld::E_l, Feld::E_c};
    const int lo[] = {0, 0, 0, -4, -9};
    const int hi[] = {5, 5, 5, 0, -4};
    for (int b = 0; b < 5; ++b) {
      const bool null = feindlich ? r.wahr(b == 4 ? 5 : 12) : false;
      eingeben(z, bauteile[b], null ? "0" : feindlich ? r.text(-30, 30) : r.text(lo[b], hi[b]));
    }
    z.ua_wahl = static_cast<std::uint8_t>(1 + i % 5);
    saetze.push_back({(feindlich ? "feindlich " : "Unterricht ") + std::to_string(i), z});
  }
  return saetze;
}

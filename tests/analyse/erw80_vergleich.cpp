// Mass comparison of the software extended type against the x87 unit: random
// operands over the whole range, with subnormals, the overflow edge, exact
// ties and signed zeros drawn on purpose, for every operation; bit-identical
// results are required. x86 only: the native long double is the reference.
//
//   erw80_vergleich [Startwert [Sekunden [Operation]]]
//
// With an operation named ("ziffern", "skalierung", ...), only that one runs,
// for the whole time; "sinus" or "atan2" runs the two together.
//
// Prints per operation the count checked and the count differing, with the
// first differences in hexadecimal, and exits non-zero on any difference; for
// sine and atan2, which may differ by 1 ulp, on any larger difference.

#include <atomic>
#include <cfloat>
#include <chrono>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "analyse/dezimal80.h"
#include "analyse/erw80.h"
#include "erw80_trig_statistik.h"
#include "xoshiro.h"

#if LDBL_MANT_DIG != 64
#error "the comparison needs the x87 long double as its reference"
#endif

namespace {

// The same stream for the same seed on every run.
struct Zufall : Xoshiro256 {
  using Xoshiro256::Xoshiro256;
  int bis(int n) { return static_cast<int>((*this)() % static_cast<std::uint64_t>(n)); }
  int zwischen(int a, int b) { return a + bis(b - a + 1); }
};

constexpr std::uint64_t EINS = 1ULL << 63;
constexpr int BIAS = 16383;

long double ld(Erw80 a) {
  return ld_aus_erw80(a);
}
Erw80 e80(long double x) {
  return erw80_aus_ld(x);
}

Erw80 mit_exponent(Zufall& z, int e, std::uint64_t m) {
  const std::uint16_t vz = z.bis(2) ? 0x8000 : 0;
  if (e <= 0) return {m >> std::min(63, 1 - e), vz};  // subnormal, bits below dropped
  if (e >= 0x7FFF) return {EINS, static_cast<std::uint16_t>(vz | 0x7FFF)};
  return {m | EINS, static_cast<std::uint16_t>(vz | e)};
}

// A significand: random, with few bits (products and sums of such make exact
// ties), or near a power of two.
std::uint64_t signifikand(Zufall& z) {
  switch (z.bis(4)) {
    case 0:
      return EINS | (z() & ~0ULL << z.zwischen(1, 63));  // only the leading bits
    case 1:
      return z.bis(2) ? EINS | (z() & 0xFF) : ~0ULL - (z() & 0xFF);
    default:
      return z() | EINS;
  }
}

// An operand anywhere in the range, with the special values and edges drawn often.
Erw80 operand(Zufall& z) {
  const std::uint16_t vz = z.bis(2) ? 0x8000 : 0;
  switch (z.bis(20)) {
    case 0:
      return {0, vz};
    case 1:
      return {EINS, static_cast<std::uint16_t>(vz | 0x7FFF)};
    case 2:  // quiet or signalling NaN with a random payload
      return {EINS | (z() >> 1) | (z.bis(4) ? (1ULL << 62) : 1ULL),
              static_cast<std::uint16_t>(vz | 0x7FFF)};
    case 3:
    case 4:
      return {(z() >> 1) >> z.bis(63), vz};  // subnormal (the integer bit clear)
    case 5:
      return mit_exponent(z, z.zwischen(1, 70), signifikand(z));
    case 6:
      return mit_exponent(z, z.zwischen(0x7FFE - 70, 0x7FFE), signifikand(z));
    case 7:
    case 8:
      return mit_exponent(z, BIAS + z.zwischen(-70, 70), signifikand(z));
    default:
      return mit_exponent(z, z.zwischen(1, 0x7FFE), signifikand(z));
  }
}

// A second operand related to the first: close exponent, nearly equal
// magnitude (cancellation), or exponents whose sum or difference reaches the
// edges of the range.
Erw80 partner(Zufall& z, Erw80 a, int art) {
  const int ea = a.vz_exponent & 0x7FFF;
  switch (z.bis(6)) {
    case 0:
      return mit_exponent(z, ea + z.zwischen(-70, 70), signifikand(z));
    case 1:
      return mit_exponent(z, ea + z.zwischen(-2, 2), a.mantisse ^ (z() >> z.zwischen(1, 63)));
    case 2: {
      // Sum (products) or difference (quotients) of exponents at the overflow
      // or underflow edge.
      const int rand = z.bis(2) ? 0x7FFE + BIAS : BIAS - 63;
      const int e = art == 0 ? rand - ea : ea - rand + 2 * BIAS;
      return mit_exponent(z, e + z.zwischen(-66, 3), signifikand(z));
    }
    case 3:  // a power of two: quotients that land exactly on the subnormal grid
      return mit_exponent(z, z.zwischen(1, 0x7FFE), EINS);
    default:
      return operand(z);
  }
}

// Equal bits; two NaNs must agree too, since x87 defines which one comes out.
bool gleich_bits(Erw80 a, Erw80 b) {
  return a == b;
}

std::string hex(Erw80 a) {
  char p[40];
  std::snprintf(p, sizeof p, "%04x:%016" PRIx64, a.vz_exponent, a.mantisse);
  return p;
}

struct Pruefung {
  const char* name;
  double anteil;  // share of the time budget
  // Checks one random case; returns an empty text when soft and native agree,
  // otherwise a description of the difference.
  std::function<std::string(Zufall&)> fall;
};

using Zweistellig = Erw80 (*)(Erw80, Erw80);

std::string zweistellig(Zufall& z, Zweistellig soft, long double (*nativ)(long double, long double),
                        int art) {
  const Erw80 a = operand(z);
  const Erw80 b = z.bis(2) ? partner(z, a, art) : operand(z);
  const Erw80 s = soft(a, b);
  const Erw80 n = e80(nativ(ld(a), ld(b)));
  if (gleich_bits(s, n)) return {};
  return hex(a) + " " + hex(b) + " soft " + hex(s) + " nativ " + hex(n);
}

long double plus(long double a, long double b) {
  return a + b;
}
long double minus(long double a, long double b) {
  return a - b;
}
long double mal(long double a, long double b) {
  return a * b;
}
long double durch(long double a, long double b) {
  return a / b;
}

std::string wurzel_fall(Zufall& z) {
  const Erw80 a = operand(z);
  const Erw80 s = wurzel80(a);
  const Erw80 n = e80(std::sqrt(ld(a)));
  if (gleich_bits(s, n)) return {};
  return hex(a) + " soft " + hex(s) + " nativ " + hex(n);
}

std::string vergleich_fall(Zufall& z) {
  const Erw80 a = operand(z);
  const Erw80 b = z.bis(4) ? partner(z, a, 0) : a;
  const long double x = ld(a), y = ld(b);
  const bool soft[3] = {gleich80(a, b), kleiner80(a, b), kleiner_gleich80(a, b)};
  const bool nativ[3] = {x == y, x < y, x <= y};
  if (std::memcmp(soft, nativ, sizeof soft) == 0) return {};
  return hex(a) + " " + hex(b) + " Vergleich";
}

// An int64 of random magnitude, with the ends of the range.
std::int64_t ganzzahl(Zufall& z) {
  switch (z.bis(8)) {
    case 0:
      return INT64_MIN + z.bis(3);
    case 1:
      return INT64_MAX - z.bis(3);
    default:
      return static_cast<std::int64_t>(z() >> z.bis(64));
  }
}

std::string ganzzahl_fall(Zufall& z) {
  const std::int64_t n = z.bis(2) ? ganzzahl(z) : ganzzahl(z) / -2;
  const Erw80 aus = erw80_aus_int64(n);
  if (!gleich_bits(aus, e80(static_cast<long double>(n))))
    return "aus int64 " + std::to_string(n) + " soft " + hex(aus);
  // Back: values near the int64 range and halves, rounded and cut.
  Erw80 a = operand(z);
  if (z.bis(2)) a = mit_exponent(z, BIAS + z.zwischen(-2, 64), signifikand(z));
  const volatile long double x = ld(a);
  const std::int64_t gerundet = llrintl(x);
  std::int64_t abgeschnitten;
  __asm__("fisttpll %0" : "=m"(abgeschnitten) : "t"(x) : "st");
  if (int64_gerundet80(a) != gerundet || int64_abgeschnitten80(a) != abgeschnitten)
    return "zu int64 " + hex(a);
  return {};
}

std::string double_fall(Zufall& z) {
  // double -> extended: every double, subnormals and NaNs included.
  std::uint64_t bits = z();
  if (z.bis(4) == 0) bits &= 0x800FFFFFFFFFFFFFULL;  // subnormal or zero
  if (z.bis(8) == 0) bits |= 0x7FF0000000000000ULL;  // infinity or NaN
  double d;
  std::memcpy(&d, &bits, 8);
  const Erw80 aus = erw80_aus_double(d);
  if (!gleich_bits(aus, e80(static_cast<long double>(d))))
    return "aus double " + std::to_string(bits) + " soft " + hex(aus);
  // extended -> double: around the double's range ends and its rounding ties.
  Erw80 a = operand(z);
  if (z.bis(2)) {
    const int e = BIAS + (z.bis(2) ? z.zwischen(-1022 - 70, -1020) : z.zwischen(1020, 1025));
    std::uint64_t m = signifikand(z);
    if (z.bis(3) == 0) m = (m & ~0x7FFULL) | 0x400;  // exactly half a double ulp
    a = mit_exponent(z, e, m);
  }
  const double s = double_aus_erw80(a), n = static_cast<double>(ld(a));
  if (std::memcmp(&s, &n, 8) != 0) return "zu double " + hex(a);
  return {};
}

// The decimal digits of u128 (for building exact ties).
std::string dezimal(Wort128 x) {
  std::string s;
  do {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(x % 10)));
    x /= 10;
  } while (x != 0);
  return s;
}

// n significant digits against glibc's printf, which converts exactly and
// rounds ties to even. Exact ties are made as odd m * 2^-j, whose expansion
// m * 5^j / 10^j ends in the digit 5.
std::string ziffern_fall(Zufall& z) {
  Erw80 a;
  int n;
  if (z.bis(4) == 0) {
    const std::uint64_t m = (z() >> z.bis(64)) | 1;
    const int j = z.bis(28);
    Wort128 t = m;
    for (int i = 0; i < j; ++i) t *= 5;
    n = static_cast<int>(dezimal(t).size()) - 1;
    if (n < 1) return {};
    a = e80(std::ldexp(static_cast<long double>(m), -j));
  } else {
    a = operand(z);
    if (!ist_endlich80(a) || ist_null80(a)) return {};
    static const int haeufig[] = {60, 18, 7, 6, 1};
    n = z.bis(2) ? haeufig[z.bis(5)] : z.zwischen(1, 80);
  }
  char puffer[128];
  std::snprintf(puffer, sizeof puffer, "%.*Le", n - 1, std::fabs(ld(a)));
  std::string ziffern;
  const char* p = puffer;
  for (; *p != 'e'; ++p)
    if (*p >= '0' && *p <= '9') ziffern.push_back(*p);
  const int exponent = std::atoi(p + 1);
  const Dezimalziffern d = dezimalziffern80(a, n);
  if (d.ziffern == ziffern && d.exponent == exponent) return {};
  return hex(a) + " n=" + std::to_string(n) + " soft " + d.ziffern + "e" +
         std::to_string(d.exponent) + " printf " + puffer;
}

// v * 10^s against strtold of the exact decimal text "<v>e<s>". v is an
// integer as the reader accumulates it, mostly of up to 20 digits, sometimes
// of any size; exact ties are odd m * 5^s of 65 bits.
std::string skalierung_fall(Zufall& z) {
  long double v;
  std::int64_t s;
  switch (z.bis(20)) {
    case 0:
    case 1:
    case 2: {  // exact tie at 64 bits
      s = z.zwischen(1, 27);
      Wort128 f = 1;
      for (int i = 0; i < s; ++i) f *= 5;
      const Wort128 unten = ((Wort128(1) << 64) + f - 1) / f, oben = (Wort128(1) << 65) / f;
      const std::uint64_t m = static_cast<std::uint64_t>(unten + z() % (oben - unten)) | 1;
      v = static_cast<long double>(m);
      break;
    }
    case 3:  // anywhere in the range
      v = std::floor(std::fabs(ld(mit_exponent(z, z.zwischen(BIAS, 0x7FFE), signifikand(z)))));
      s = z.zwischen(-10000, 100);
      break;
    default: {
      v = std::ldexp(static_cast<long double>(z() >> z.bis(64)), z.bis(8) ? 0 : z.bis(40));
      const int stellen = static_cast<int>(std::log10(std::max(v, 1.0L)));
      switch (z.bis(4)) {  // the underflow edge, the overflow edge, small, anywhere
        case 0:
          s = -4951 - stellen + z.zwischen(-3, 3);
          break;
        case 1:
          s = 4932 - stellen + z.zwischen(-3, 1);
          break;
        case 2:
          s = z.zwischen(-30, 30);
          break;
        default:
          s = z.zwischen(-5200, 5200);
      }
    }
  }
  if (z.bis(2)) v = -v;
  thread_local std::vector<char> text(5000);
  const int laenge = std::snprintf(text.data(), text.size(), "%.0Lf", v);
  std::snprintf(text.data() + laenge, text.size() - laenge, "e%lld", static_cast<long long>(s));
  const Erw80 nativ = e80(std::strtold(text.data(), nullptr));
  const Erw80 soft = zehnerskalierung80(e80(v), s);
  if (gleich_bits(soft, nativ)) return {};
  return std::string(text.data()).substr(0, 60) + " soft " + hex(soft) + " strtold " + hex(nativ);
}

struct Zaehlung {
  std::atomic<std::uint64_t> geprueft{0};
  std::atomic<std::uint64_t> verschieden{0};
  std::mutex mutex;
  std::vector<std::string> beispiele;
};

void laufen(const Pruefung& p, std::uint64_t startwert, double sekunden, Zaehlung& zaehlung) {
  Zufall z(startwert);
  const auto ende = std::chrono::steady_clock::now() + std::chrono::duration<double>(sekunden);
  std::uint64_t geprueft = 0, verschieden = 0;
  while (std::chrono::steady_clock::now() < ende) {
    for (int i = 0; i < 1000; ++i) {
      const std::string fehler = p.fall(z);
      ++geprueft;
      if (fehler.empty()) continue;
      ++verschieden;
      std::lock_guard<std::mutex> sperre(zaehlung.mutex);
      if (zaehlung.beispiele.size() < 5) zaehlung.beispiele.push_back(fehler);
    }
  }
  zaehlung.geprueft += geprueft;
  zaehlung.verschieden += verschieden;
}

// Sine and atan2 of the software type round correctly: where MPFR is
// installed every result must have the bits of its correctly rounded value;
// otherwise they are compared with the C library, which does not always round
// correctly, and may differ from it by at most 1 ulp. The line counts how
// often they differ at all and fails beyond what is allowed or where only one
// of the two is a NaN.
#ifdef OBERWELLE_MPFR
constexpr const Trig_bezug& trig_bezug = korrekt_gerundet;
constexpr std::int64_t erlaubte_ulp = 0;
#else
constexpr const Trig_bezug& trig_bezug = c_bibliothek;
constexpr std::int64_t erlaubte_ulp = 1;
#endif

void trig_zeile(const char* name, const Trig_vergleich& v, bool& gut) {
  std::printf("%-16s %14" PRIu64 " %12" PRIu64 "   (hoechstens %" PRId64
              " ulp, NaN verschieden %" PRIu64 ")\n",
              name, v.geprueft, v.abweichend, v.max_ulp, v.nan_abweichend);
  if ((erlaubte_ulp == 0 && v.abweichend != 0) || v.max_ulp > erlaubte_ulp ||
      v.nan_abweichend != 0) {
    for (const Trig_vergleich::Beispiel& b : v.beispiele) {
      std::printf("    Eingabe %04x %016" PRIx64 ", %04x %016" PRIx64 ": %04x %016" PRIx64
                  " statt %04x %016" PRIx64 "\n",
                  b.ein1.vz_exponent, b.ein1.mantisse, b.ein2.vz_exponent, b.ein2.mantisse,
                  b.ergebnis.vz_exponent, b.ergebnis.mantisse, b.bezug.vz_exponent,
                  b.bezug.mantisse);
    }
    gut = false;
  }
}

bool trig_vergleichen(std::uint64_t startwert, double sekunden, unsigned kerne) {
  std::vector<Trig_statistik> teile(kerne);
  std::vector<std::thread> faeden;
  for (unsigned k = 0; k < kerne; ++k) {
    faeden.emplace_back([&teile, k, startwert, sekunden] {
      teile[k] = trig_statistik(trig_bezug, startwert * 1000 + 900 + k, UINT64_MAX, sekunden);
    });
  }
  for (auto& f : faeden) f.join();
  Trig_statistik summe;
  for (const Trig_statistik& t : teile) {
    for (auto [gesamt, teil] :
         {std::pair{&summe.sinus, &t.sinus}, std::pair{&summe.atan2, &t.atan2}}) {
      gesamt->geprueft += teil->geprueft;
      gesamt->abweichend += teil->abweichend;
      gesamt->nan_abweichend += teil->nan_abweichend;
      for (const Trig_vergleich::Beispiel& b : teil->beispiele) {
        if (gesamt->beispiele.size() < 8) gesamt->beispiele.push_back(b);
      }
      if (teil->max_ulp > gesamt->max_ulp) {
        gesamt->max_ulp = teil->max_ulp;
        gesamt->schlimmste_eingabe_1 = teil->schlimmste_eingabe_1;
        gesamt->schlimmste_eingabe_2 = teil->schlimmste_eingabe_2;
      }
    }
  }
  bool gut = true;
  trig_zeile("sinus", summe.sinus, gut);
  trig_zeile("atan2", summe.atan2, gut);
  return gut;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t startwert = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1;
  const double sekunden = argc > 2 ? std::strtod(argv[2], nullptr) : 60;
  const std::vector<Pruefung> pruefungen = {
      {"summe", 1, [](Zufall& z) { return zweistellig(z, summe80, plus, 0); }},
      {"differenz", 1, [](Zufall& z) { return zweistellig(z, differenz80, minus, 0); }},
      {"produkt", 1, [](Zufall& z) { return zweistellig(z, produkt80, mal, 0); }},
      {"quotient", 1, [](Zufall& z) { return zweistellig(z, quotient80, durch, 1); }},
      {"wurzel", 1, wurzel_fall},
      {"vergleiche", 0.5, vergleich_fall},
      {"int64", 0.5, ganzzahl_fall},
      {"double", 0.5, double_fall},
      {"ziffern", 2, ziffern_fall},
      {"skalierung", 2, skalierung_fall},
  };
  // Sine and atan2 take a fifth of the time; the operations above share the rest.
  const double anteil_trig = 0.2;
  double summe_anteile = 0;
  for (const auto& p : pruefungen) summe_anteile += p.anteil;
  summe_anteile /= 1 - anteil_trig;
  const unsigned kerne = std::max(1u, std::min(2u, std::thread::hardware_concurrency()));
  const std::string nur = argc > 3 ? argv[3] : "";
  if (nur == "sinus" || nur == "atan2") {
    const bool gut = trig_vergleichen(startwert, sekunden, kerne);
    std::fflush(stdout);
    return gut ? 0 : 1;
  }
  bool bekannt = nur.empty();
  for (const auto& p : pruefungen) bekannt = bekannt || nur == p.name;
  if (!bekannt) {
    std::fprintf(stderr, "unbekannte Operation: %s\n", nur.c_str());
    return 2;
  }

  bool alles_gleich = true;
  std::printf("%-16s %14s %12s\n", "Operation", "geprueft", "verschieden");
  for (std::size_t i = 0; i < pruefungen.size(); ++i) {
    const Pruefung& p = pruefungen[i];
    if (!nur.empty() && nur != p.name) continue;
    const double zeit = nur.empty() ? sekunden * p.anteil / summe_anteile : sekunden;
    Zaehlung zaehlung;
    std::vector<std::thread> faeden;
    for (unsigned k = 0; k < kerne; ++k) {
      faeden.emplace_back(laufen, std::cref(p), startwert * 1000 + i * 10 + k, zeit,
                          std::ref(zaehlung));
    }
    for (auto& f : faeden) f.join();
    std::printf("%-16s %14" PRIu64 " %12" PRIu64 "\n", p.name, zaehlung.geprueft.load(),
                zaehlung.verschieden.load());
    for (const auto& b : zaehlung.beispiele) std::printf("    %s\n", b.c_str());
    if (zaehlung.verschieden != 0) alles_gleich = false;
  }
  if (nur.empty() && !trig_vergleichen(startwert, sekunden * anteil_trig, kerne))
    alles_gleich = false;
  std::fflush(stdout);
  return alles_gleich ? 0 : 1;
}

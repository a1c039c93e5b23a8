// Prints the figures of the mass comparison with the C library:
//   erw80_trig_statistik [count [seed [seconds]]]
#include "erw80_trig_statistik.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>

#if LDBL_MANT_DIG == 64

namespace {

// Runs the sine and atan2 comparison once, prints one block of figures per function and turns them
// into the exit status.
void ausgeben(const char* name, const Trig_vergleich& v) {
  // With a count of 0 the share prints as 0 instead of dividing 0 by 0; 3 of 1000 gives 0.3 %.
  std::printf("%-6s geprueft %" PRIu64 ", abweichend %" PRIu64 " (%.3g %%), max. %" PRId64
              " ulp, NaN abweichend %" PRIu64 "\n",
              name, v.geprueft, v.abweichend,
              v.geprueft
                  ? 100.0 * static_cast<double>(v.abweichend) / static_cast<double>(v.geprueft)
                  : 0.0,
              v.max_ulp, v.nan_abweichend);
  if (v.abweichend) {
    // For the sine both pairs are the same, as its one argument is entered twice.
    std::printf("       schlimmste Eingabe %04x %016" PRIx64 ", %04x %016" PRIx64 "\n",
                v.schlimmste_eingabe_1.vz_exponent, v.schlimmste_eingabe_1.mantisse,
                v.schlimmste_eingabe_2.vz_exponent, v.schlimmste_eingabe_2.mantisse);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Text that is no number parses as 0, so nothing is compared.
  const std::uint64_t anzahl = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 10000000;
  const std::uint64_t seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 1;
  const double sekunden = argc > 3 ? std::strtod(argv[3], nullptr) : 0;
  const Trig_statistik s = trig_statistik(seed, anzahl, sekunden);
  ausgeben("sinus", s.sinus);
  ausgeben("atan2", s.atan2);
  // A difference of 1 ulp still exits 0; NaN mismatches need their own test because they leave
  // max_ulp unchanged.
  return s.sinus.max_ulp > 1 || s.atan2.max_ulp > 1 || s.sinus.nan_abweichend ||
         s.atan2.nan_abweichend;
}

#else

int main() {
  std::puts("Der Vergleich braucht long double im x87-Format.");
  return 0;
}

#endif

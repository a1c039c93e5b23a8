#pragma once

#include <cmath>
#include <exception>

#include "analyse/erw_roh.h"

// A floating-point fault of the extended arithmetic. The analysis and the
// number reader throw it at the first operation that divides by zero, is
// invalid (0/0, the root of a negative number) or leaves the extended range;
// the window reports it and ends the handler in which it arose.
enum class Gleitkommaart { Division, Ungueltig, Ueberlauf };

class Gleitkommafehler : public std::exception {
 public:
  explicit Gleitkommafehler(Gleitkommaart art) : art_(art) {}
  Gleitkommaart art() const { return art_; }
  // The German text without the closing point, e.g. "Gleitkommaüberlauf".
  const char* what() const noexcept override;

 private:
  Gleitkommaart art_;
};

// An extended value whose arithmetic checks every result: an operation that
// produces an infinity from finite operands is an overflow, one that produces
// a NaN is invalid, and a division by zero is a division fault (0/0 invalid).
// Written formulas keep their order of operations, one rounding per operator,
// so a fault is raised exactly at the operation that causes it and no
// infinity or NaN ever leaves the analysis. Underflow is not a fault.
struct Erw {
  long double w;
  constexpr Erw(long double wert) : w(wert) {}  // NOLINT: implicit on purpose
};

[[noreturn]] void gleitkommafehler_werfen(Gleitkommaart art);

inline Erw erw_pruefen(long double r) {
  if (std::isnan(r)) gleitkommafehler_werfen(Gleitkommaart::Ungueltig);
  if (std::isinf(r)) gleitkommafehler_werfen(Gleitkommaart::Ueberlauf);
  return Erw(r);
}

inline Erw operator+(Erw a, Erw b) {
  return erw_pruefen(summe_roh(a.w, b.w));
}
inline Erw operator-(Erw a, Erw b) {
  return erw_pruefen(differenz_roh(a.w, b.w));
}
inline Erw operator*(Erw a, Erw b) {
  return erw_pruefen(produkt_roh(a.w, b.w));
}
inline Erw operator-(Erw a) {
  return Erw(-a.w);
}
inline Erw operator/(Erw a, Erw b) {
  if (b.w == 0) {
    gleitkommafehler_werfen(a.w == 0 || std::isnan(a.w) ? Gleitkommaart::Ungueltig
                                                        : Gleitkommaart::Division);
  }
  return erw_pruefen(quotient_roh(a.w, b.w));
}

// Square root; a negative argument is an invalid operation (-0 is allowed).
inline Erw wurzel(Erw a) {
  if (a.w < 0) gleitkommafehler_werfen(Gleitkommaart::Ungueltig);
  return erw_pruefen(wurzel_roh(a.w));
}
inline Erw sinus(Erw a) {
  return erw_pruefen(sinus_roh(a.w));
}
inline Erw atan2_erw(Erw y, Erw x) {
  return erw_pruefen(atan2_roh(y.w, x.w));
}

// Decimal constants as their extended values, written in hexadecimal so that
// every compiler gives the same bits whatever its long double is (a decimal
// literal would be rounded to binary128 on ARM64). The decimal each stands
// for is in its comment.

// pi and 2*pi rounded to extended precision, and 180/pi as the program writes it.
inline constexpr long double PI_ERW = 0xc.90fdaa22168c235p-2L;        // 3.14159265358979323851
inline constexpr long double ZWEI_PI = 0xc.90fdaa22168c235p-1L;       // 6.283185307179586477
inline constexpr long double GRAD_PRO_RAD = 0xe.52ee0d31e0fbdc3p+2L;  // 57.295779513082320877

// Start and fallback values of the analysis' scans.
inline constexpr long double ZEHN_HOCH_100 = 0x9.24d692ca61be758p+329L;      // 1e100
inline constexpr long double MILLIONSTEL = 0x8.637bd05af6c69b6p-23L;         // 1e-6
inline constexpr long double ZEHN_HOCH_MINUS_10 = 0xd.be6fecebdedd5bfp-37L;  // 1e-10

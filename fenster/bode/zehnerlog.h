#pragma once

// The decimal logarithm and its inverse in the 80-bit extended arithmetic of
// analyse/erw_roh.h, so that every machine draws the same logarithmic axis and
// shows the same decibels. Neither throws; both are for display and pixels.
//
// zehnerlog(x): log10(x) for a finite x > 0. x = m 2^e with m in [sqrt(1/2),
// sqrt(2)); ln m = 2 atanh(s), s = (m - 1) / (m + 1), |s| < 0.172, summed to
// s^27 (the rest is below 2^-68 of the sum); e ln 2 with ln 2 split into a
// head of 32 bits (so e ln2_hoch is exact) and a tail. The sum times log10(e)
// is within 4 ulp of the exact logarithm (about 2.2e-19 relative), checked
// against mpmath. A zero gives -infinity, a negative number or NaN a NaN,
// +infinity itself.
//
// zehn_hoch(y): 10^y as 10^n 10^f with n the nearest integer to y, and
// 10^f = 2^k exp(r ln 2), k the nearest integer to f log2(10), |r| <= 1/2, the
// exponential by its series to the 18th power. An integer y in -27..27 gives
// 10^y correctly rounded (exactly for y >= 0); otherwise within a relative
// 2^-62 + 2^-60 |y| / 27 of the exact power, checked against mpmath. Beyond
// the extended range it gives +infinity, below 1e-4931 zero.
long double zehnerlog(long double x);
long double zehn_hoch(long double y);

#pragma once

#include "analyse/erw80.h"

// Sine and four-quadrant arc tangent of the 80-bit extended format, computed
// on its bits with integer arithmetic, so that every machine gives the same
// results as the x87 unit. Both evaluate with about 120 correct bits and round
// once to nearest, so a result is the correctly rounded value except in the
// rare cases where the exact value lies within 2^-120 of a rounding boundary,
// and never more than 1 ulp from it.
//
// sinus80: sine of an angle in radians. The argument reduction uses 2/pi to
// about 16,700 bits and is exact for every finite argument. sin(+-0) = +-0; an
// infinity is an invalid operation and gives the default NaN (negative, quiet,
// significand 0xC000000000000000); a NaN comes back quiet.
//
// atan2_80: the angle of the point (x, y) in -pi..pi, with the signed zeros and
// infinities of C's atan2 (atan2(+-0, +0) = +-0, atan2(+-0, -0) = +-pi,
// atan2(+-inf, +-inf) = +-pi/4 or +-3pi/4). A NaN operand comes back quiet;
// of two NaNs a quiet one wins over a signalling one, then the larger
// significand, then the positive sign, as on the x87 unit.
//
// Encodings the x87 unit refuses (an exponent other than 0 with the integer
// bit clear) are invalid operands and give the default NaN.
Erw80 sinus80(Erw80 x);
Erw80 atan2_80(Erw80 y, Erw80 x);

#!/usr/bin/env python3
"""Writes the constant tables of the software sine and arc tangent
(erw80_trig_tabellen.inc) with exact integer arithmetic.

Every value is computed as an integer approximation with a proven error bound
(a count of units in the last place); the script stops unless the lower and the
upper bound of that interval give the same truncated table entry, so each entry
is floor(value * 2^k) exactly.

Run:  python3 erw80_trig_tabellen.py > erw80_trig_tabellen.inc
"""

import math
import sys

# Bits of 2/pi that the reduction of the largest argument reaches, see
# erw80_trig.cpp: 263 words of 64 bits, the first two of them zero.
WORTE_2_DURCH_PI = 263
NULLBITS_VORNE = 128
# The largest unbiased exponent of a finite value.
BIAS_MAX = 16383
BITS_2_DURCH_PI = WORTE_2_DURCH_PI * 64 - NULLBITS_VORNE

# Steps of the arc tangent table: atan(j / 64), j = 0..64.
ATAN_SCHRITTE = 64


def atan_kehrwert(k, p):
    """Sum of floor(2^p / ((2n+1) k^(2n+1))) with alternating signs.

    Returns (sum, bound) with |sum - 2^p atan(1/k)| < bound. Each term is the
    exact floor of its real value (a floor of a floor is the floor of the whole
    quotient), so it errs by less than 1; the series stops at the first term
    that is 0, after which the alternating tail is below 1.
    """
    potenz = (1 << p) // k
    summe = 0
    n = 0
    while True:
        glied = potenz // (2 * n + 1)
        if glied == 0:
            break
        summe += -glied if n % 2 else glied
        n += 1
        potenz //= k * k
    return summe, n + 1


def pi_intervall(p):
    """Integers lo <= 2^p pi <= hi from pi/4 = 4 atan(1/5) - atan(1/239)."""
    a5, f5 = atan_kehrwert(5, p)
    a239, f239 = atan_kehrwert(239, p)
    mitte = 4 * (4 * a5 - a239)
    fehler = 4 * (4 * f5 + f239)
    return mitte - fehler, mitte + fehler


def eindeutig(lo, hi, was):
    if lo != hi:
        sys.exit(f"{was}: the error bound leaves the last bit open; raise the precision")
    return lo


def zwei_durch_pi_bits(p):
    """floor(2/pi * 2^BITS_2_DURCH_PI) from an interval of pi."""
    lo, hi = pi_intervall(p)
    zaehler = 1 << (BITS_2_DURCH_PI + 1 + p)
    return eindeutig(zaehler // hi, zaehler // lo, "2/pi")


def atan_stuetzstelle(j, p):
    """Integers lo <= 2^p atan(j/64) <= hi by Euler's series

        atan(x) = sum_n 4^n (n!)^2 / (2n+1)! * x^(2n+1) / (1 + x^2)^(n+1),

    whose terms shrink at least by half per step for x <= 1. Term n+1 comes from
    term n times (2n+2) j^2 / ((2n+3)(4096 + j^2)), floored; the floor adds less
    than 1 to the error of a term and the factor below 1 does not enlarge it, so
    term n errs by less than n + 1. After the first computed term of 0 the true
    terms are below n + 1 + n + 2 and halve at least, a tail below 2 (2n + 3).
    """
    q = ATAN_SCHRITTE * ATAN_SCHRITTE + j * j
    glied = (j * ATAN_SCHRITTE << p) // q
    summe = 0
    fehler = 0
    n = 0
    while glied:
        summe += glied
        fehler += n + 1
        glied = glied * (2 * n + 2) * j * j // ((2 * n + 3) * q)
        n += 1
    fehler += 2 * (2 * n + 3)
    # atan(j/64) is not negative; for j = 0 the series is exactly 0.
    return max(summe - fehler, 0), summe + fehler


def naechste_annaeherung(bits):
    """The smallest distance of any x = m 2^(e-63) with m < 2^64 and e >= -1
    (every argument that is reduced) from a multiple of pi/2, in quadrants:
    the distance of m x 2/pi from the nearest integer, as a power of two.

    For alpha = frac(2^(e-63) 2/pi) no m below the next convergent denominator
    q' of the continued fraction of alpha comes closer to an integer than the
    convergent q before it (best approximation), so the distance of the largest
    q below 2^64 bounds every m < 2^64 from below.
    """
    kleinster = 0.0
    for e in range(-1, BIAS_MAX + 1):
        p = BITS_2_DURCH_PI - (e - 63)
        a = bits & ((1 << p) - 1) if e >= 63 else bits
        x, y = 1 << p, a
        q_alt, q = 0, 1
        while y:
            teil = x // y
            x, y = y, x - teil * y
            q_neu = teil * q + q_alt
            if q_neu >> 64:
                break
            q_alt, q = q, q_neu
        rest = q * a % (1 << p)
        abstand = min(rest, (1 << p) - rest)
        kleinster = min(kleinster, math.log2(abstand) - p)
    return kleinster


def worte(zahl, anzahl):
    return [(zahl >> (64 * (anzahl - 1 - i))) & (2**64 - 1) for i in range(anzahl)]


def main():
    genauigkeit = BITS_2_DURCH_PI + 192
    bits = zwei_durch_pi_bits(genauigkeit)
    tabelle = worte(bits, WORTE_2_DURCH_PI)
    assert tabelle[0] == 0 and tabelle[1] == 0 and tabelle[2] >> 63 == 1

    # The reduction keeps 256 correct bits after the point of x 2/pi; the
    # closest approach to a multiple of pi/2 must leave well over 128 of them.
    annaeherung = naechste_annaeherung(bits)
    assert annaeherung > -100, "an argument comes too close to a multiple of pi/2"

    lo, hi = pi_intervall(256)
    pi_q126 = eindeutig(lo >> 130, hi >> 130, "pi")

    atan = []
    for j in range(ATAN_SCHRITTE + 1):
        lo, hi = atan_stuetzstelle(j, 256)
        atan.append(eindeutig(lo >> 128, hi >> 128, f"atan({j}/64)"))
    # The last entry is pi/4, which the two series must agree on.
    assert atan[ATAN_SCHRITTE] == pi_q126, "atan(1) differs from pi/4"

    aus = sys.stdout
    aus.write("// Generated by erw80_trig_tabellen.py with exact integer arithmetic; do not edit.\n")
    aus.write("// Regenerate: python3 werkzeuge/erw80_trig_tabellen.py > analyse/erw80_trig_tabellen.inc\n\n")
    aus.write("// Bits of 2/pi, most significant first. Bit position p (bit 63 - p % 64 of\n")
    aus.write(f"// word p / 64) holds the bit of weight 2^({NULLBITS_VORNE} - p - 1): the first\n")
    aus.write(f"// {NULLBITS_VORNE} positions are the zero integer part. No finite argument from 0.5 on\n")
    aus.write(f"// comes closer to a multiple of pi/2 than 2^{math.floor(annaeherung * 100) / 100} of a quadrant.\n")
    aus.write(f"constexpr std::uint64_t ZWEI_DURCH_PI[{WORTE_2_DURCH_PI}] = {{\n")
    for i in range(0, WORTE_2_DURCH_PI, 3):
        zeile = ", ".join(f"0x{w:016x}" for w in tabelle[i:i + 3])
        aus.write(f"    {zeile},\n")
    aus.write("};\n\n")
    aus.write("// floor(pi * 2^126): pi with 126 fraction bits, also pi/2 with 127 and pi/4 with 128.\n")
    hoch, tief = worte(pi_q126, 2)
    aus.write(f"constexpr std::uint64_t PI_Q126[2] = {{0x{hoch:016x}, 0x{tief:016x}}};\n\n")
    aus.write("// floor(atan(j/64) * 2^128) for j = 0..64, high word first.\n")
    aus.write(f"constexpr std::uint64_t ATAN_STUETZ[{ATAN_SCHRITTE + 1}][2] = {{\n")
    for wert in atan:
        hoch, tief = worte(wert, 2)
        aus.write(f"    {{0x{hoch:016x}, 0x{tief:016x}}},\n")
    aus.write("};\n")


if __name__ == "__main__":
    main()

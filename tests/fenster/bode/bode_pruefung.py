"""The independent check of the Bode diagram's numbers with mpmath.

Every number in the files the tests write is an extended value given exactly
as "m e" (value = m * 2^e, m a signed integer). Two kinds of file:

  log FILE      rows "lg x y" and "hoch y z": y must be log10(x) within
                LOG_ULP units in the last place of the exact value, z = 10^y
                within a relative 2^-62 + 2^-60 |y| / 27.
  schaltung FILE
                rows "R1 R2 R3 L C wahl w db phase": gain in dB and phase in
                degrees of the output voltage over the chosen element
                (1 = U R1, 2 = U R2, 3 = U R3, 4 = U L, 5 = U C) of the
                network, computed from the impedances at 100 digits; both
                within 1e-9 (dB and degrees, phase modulo 360).

Prints "ok <rows> <largest deviation>" or the faulty rows."""

import sys

try:
    import mpmath
    from mpmath import mp, mpf, mpc
except ImportError:
    mpmath = None

if len(sys.argv) > 1 and sys.argv[1] == "--mpmath":
    print("ja" if mpmath else "nein")
    sys.exit(0)

mp.dps = 100
LOG_ULP = 4


def werte(zeile):
    teile = zeile.split()
    art, zahlen = teile[0], teile[1:]
    return art, [mpf(int(zahlen[i])) * mpf(2) ** int(zahlen[i + 1])
                 for i in range(0, len(zahlen), 2)]


def ulp(v):
    """One unit in the last place of the 64-bit significand at |v|."""
    e = int(mpmath.floor(mpmath.log(abs(v), 2)))
    return mpf(2) ** (max(e, -16382) - 63)


def log_pruefen(zeilen):
    fehler, groesste = [], mpf(0)
    for zeile in zeilen:
        art, v = werte(zeile)
        if art == "lg":
            x, y = v
            genau = mpmath.log10(x)
            if genau == 0:
                abw = abs(y) / ulp(mpf(2) ** -16382)
            else:
                abw = abs(y - genau) / ulp(genau)
            groesste = max(groesste, abw)
            if abw > LOG_ULP:
                fehler.append("lg %s: %s ulp" % (mpmath.nstr(x, 20), mpmath.nstr(abw, 5)))
        else:
            y, z = v
            genau = mpf(10) ** y
            rel = abs(z - genau) / genau
            grenze = mpf(2) ** -62 + mpf(2) ** -60 * abs(y) / 27
            if rel > grenze:
                fehler.append("hoch %s: %s" % (mpmath.nstr(y, 20), mpmath.nstr(rel, 5)))
    return fehler, groesste


def ausgang(R1, R2, R3, L, C, wahl, w):
    j = mpc(0, 1)
    Zq = R2 + 1 / (j * w * C)          # R2 in series with C
    Z = 1 / (1 / R3 + 1 / Zq)           # in parallel with R3
    I = 1 / (R1 + j * w * L + Z)        # per volt of input
    Uq = Z * I
    Iq = Uq / Zq
    return {1: R1 * I, 2: R2 * Iq, 3: Uq, 4: j * w * L * I, 5: Iq / (j * w * C)}[wahl]


def schaltung_pruefen(zeilen):
    fehler, groesste = [], mpf(0)
    for zeile in zeilen:
        _, v = werte(zeile)
        R1, R2, R3, L, C, wahl, w, db, phase = v
        H = ausgang(R1, R2, R3, L, C, int(wahl), w)
        db_genau = 20 * mpmath.log10(abs(H))
        d = abs(db - db_genau)
        p = mpmath.fmod(phase - mpmath.degrees(mpmath.arg(H)), 360)
        p = min(abs(p), 360 - abs(p))
        groesste = max(groesste, d, p)
        if d > mpf("1e-9") or p > mpf("1e-9"):
            fehler.append("Ausgang %d bei w = %s: %s dB statt %s, %s Grad daneben" % (
                int(wahl), mpmath.nstr(w, 10), mpmath.nstr(db, 15),
                mpmath.nstr(db_genau, 15), mpmath.nstr(p, 5)))
    return fehler, groesste


def main():
    art, datei = sys.argv[1], sys.argv[2]
    with open(datei) as f:
        zeilen = [z for z in f.read().splitlines() if z.strip()]
    fehler, groesste = (log_pruefen if art == "log" else schaltung_pruefen)(zeilen)
    if fehler:
        print("\n".join(fehler))
    else:
        print("ok %d %s" % (len(zeilen), mpmath.nstr(groesste, 5)))


main()

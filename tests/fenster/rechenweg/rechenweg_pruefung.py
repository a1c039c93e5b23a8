"""The independent computation of the worked solution's steps.

Reads the documents the test wrote (the parameters exactly as m * 2^e, the
output choice, and per step the texts it shows), computes every quantity
with mpmath at 150 digits straight from the circuit's physics, and checks
that each shown number is a correct rounding of the exact value: it differs
from it by at most half a unit of its last digit. A rectangular part may
differ by a tiny fraction of the whole phasor's magnitude more (the part lost
to rounding against the magnitude); angles are compared modulo 360 degrees.
The distortion factor of the output is the program's own value, from a
difference of squares: it is allowed the rounding error that difference can
carry in 64-bit arithmetic, bounded from the exact values.

Prints "ok <values> <documents>" or the faults found."""

import sys

try:
    import mpmath
    from mpmath import mp, mpf, mpc
except ImportError:
    mpmath = None

if len(sys.argv) > 1 and sys.argv[1] == "--mpmath":
    print("ja" if mpmath else "nein")
    sys.exit(0)

mp.dps = 150
EPS = mpf(2) ** -63


def zahl(text):
    """A German number text and the value of one unit of its last digit."""
    t = text.replace("\u2212", "-")
    exponent = 0
    if "\u00b710^" in t:
        t, e = t.split("\u00b710^")
        exponent = int(e)
    nachkomma = len(t.split(",")[1]) if "," in t else 0
    wert = mpf(t.replace(",", ".")) * mpf(10) ** exponent
    return wert, mpf(10) ** (exponent - nachkomma)


def grad(z):
    return mpmath.degrees(mpmath.arg(z))


def winkelabstand(a, b):
    d = mpmath.fmod(a - b, 360)
    if d > 180:
        d -= 360
    if d <= -180:
        d += 360
    return abs(d)


class Dokument:
    def __init__(self, name):
        self.name = name
        self.p = {}
        self.wahl = 0
        self.schritte = []

    def rechnen(self):
        """Every quantity by (section, step name)."""
        p = self.p
        R1, R2, R3, L, C, w1 = p["R1"], p["R2"], p["R3"], p["L"], p["C"], p["w1"]
        A = [p["A%d" % k] for k in range(5)]
        Phi = [mpf(0)] + [p["P%d" % k] for k in range(1, 5)]
        w = {}
        # k = 0: L a short, C open.
        Z0 = R1 + R3
        w[(0, "Kreisfrequenz")] = mpf(0)
        w[(0, "Impedanz des Querzweigs")] = R3
        w[(0, "Gesamtimpedanz")] = Z0
        w[(0, "Eingangsspannung (Gleichanteil)")] = A[0]
        if Z0 != 0:
            I0 = A[0] / Z0
            w[(0, "Strom")] = I0
            w[(0, "Spannung an R_1")] = R1 * I0
            w[(0, "Spannung an L")] = mpf(0)
            w[(0, "Spannung an R_3")] = R3 * I0
            w[(0, "Spannung an R_2")] = mpf(0)
            w[(0, "Spannung an C")] = R3 * I0
            H0 = {1: R1 / Z0, 3: R3 / Z0, 5: R3 / Z0}.get(self.wahl, mpf(0))
            w[(0, "Übertragungsfaktor")] = H0
            w[(0, "Betrag der Übertragungsfunktion")] = abs(H0)
            w[(0, "Phasenverschiebung")] = mpf(0)
            w[(0, "Amplitude der Ausgangsspannung")] = H0 * A[0]
        amplituden = [w.get((0, "Amplitude der Ausgangsspannung"))]
        for k in range(1, 5):
            om = k * w1
            w[(k, "Kreisfrequenz")] = om
            XL = om * L
            w[(k, "Blindwiderstand der Spule")] = XL
            # ω·C = 0: the capacitor is open, its branch carries no current.
            offen = om * C == 0
            if offen:
                Zp = mpc(R3, 0)
            else:
                XC = 1 / (om * C)
                w[(k, "Blindwiderstand des Kondensators")] = XC
                Z2 = mpc(R2, -XC)
                w[(k, "Impedanz des Zweigs R_2–C")] = Z2
                Zp = R3 * Z2 / (R3 + Z2)
            w[(k, "Parallelschaltung von R_3 und Z_2")] = Zp
            Z = R1 + mpc(0, XL) + Zp
            w[(k, "Gesamtimpedanz")] = Z
            UE = A[k] * mpmath.expjpi(Phi[k] / 180)
            w[(k, "Zeiger der Eingangsspannung")] = UE
            I = UE / Z
            w[(k, "Strom")] = I
            Up = Zp * I
            w[(k, "Spannung an R_1")] = R1 * I
            w[(k, "Spannung an L")] = mpc(0, XL) * I
            w[(k, "Spannung am Querzweig (an R_3)")] = Up
            if offen:
                w[(k, "Spannung an R_2")] = mpc(0)
                w[(k, "Spannung an C")] = Up
                H = {1: R1 / Z, 2: mpc(0), 3: Zp / Z, 4: mpc(0, XL) / Z,
                     5: Zp / Z}.get(self.wahl, mpc(0))
            else:
                w[(k, "Spannung an R_2")] = R2 / Z2 * Up
                w[(k, "Spannung an C")] = mpc(0, -XC) / Z2 * Up
                H = {1: R1 / Z, 2: Zp / Z * R2 / Z2, 3: Zp / Z, 4: mpc(0, XL) / Z,
                     5: Zp / Z * mpc(0, -XC) / Z2}.get(self.wahl, mpc(0))
            w[(k, "Übertragungsfunktion")] = H
            w[(k, "Betrag der Übertragungsfunktion")] = abs(H)
            w[(k, "Phasenverschiebung")] = ("winkel", grad(H))
            w[(k, "Amplitude der Ausgangsspannung")] = abs(H) * A[k]
            w[(k, "Phase der Ausgangsspannung")] = ("winkel", Phi[k] + grad(H))
            amplituden.append(abs(H) * A[k])
        if None not in amplituden:
            u = amplituden
            ua_eff2 = sum(x ** 2 for x in u[1:]) / 2 + u[0] ** 2
            w[(-1, "Effektivwert der Ausgangsspannung")] = mpmath.sqrt(ua_eff2)
            n = sum(x ** 2 for x in u[2:])
            d = sum(x ** 2 for x in u[1:])
            if d != 0:
                q = n / d
                # The program's difference of squares carries about 16 units
                # of 2^-64 of UA_eff^2 in n and in d.
                dq = 16 * EPS * ua_eff2 / (d / 2) * (1 + q)
                w[(-1, "Klirrfaktor der Ausgangsspannung")] = (
                    "klirr", 100 * mpmath.sqrt(q), 100 * dq / (mpmath.sqrt(q + dq) + mpmath.sqrt(q)))
            w[(-1, "Effektivwert der Eingangsspannung")] = mpmath.sqrt(
                A[0] ** 2 + sum(a ** 2 for a in A[1:]) / 2)
            d_e = sum(a ** 2 for a in A[1:])
            if d_e != 0:
                w[(-1, "Klirrfaktor der Eingangsspannung")] = 100 * mpmath.sqrt(
                    sum(a ** 2 for a in A[2:]) / d_e)
        return w


def passt(exakt, text, zusatz=mpf(0)):
    gezeigt, einheit = zahl(text)
    return abs(exakt - gezeigt) <= einheit / 2 * (1 + mpf(10) ** -9) + zusatz


def winkel_passt(exakt, text):
    gezeigt, einheit = zahl(text)
    return winkelabstand(exakt, gezeigt) <= einheit / 2 * (1 + mpf(10) ** -9) + mpf(10) ** -12


def pruefen(dok, fehler):
    werte = dok.rechnen()
    geprueft = 0
    for art, k, name, felder in dok.schritte:
        wert = werte.get((k, name))
        ort = "%s, k = %d, %s" % (dok.name, k, name)
        if wert is None:
            fehler.append(ort + ": keine unabhängige Größe")
            continue
        if art == "r":
            fmt, text, unbestimmt = felder
            if unbestimmt == "unbestimmt":
                continue
            if isinstance(wert, tuple) and wert[0] == "winkel":
                ok = winkel_passt(wert[1], text)
            elif isinstance(wert, tuple):
                ok = passt(wert[1], text, wert[2])
            else:
                ok = passt(wert if not isinstance(wert, mpc) else wert.real, text)
            geprueft += 1
            if not ok:
                fehler.append("%s: gezeigt %s, genau %s" % (ort, text, mpmath.nstr(
                    wert[1] if isinstance(wert, tuple) else wert, 20)))
        else:
            re_t, im_t, betrag_t, winkel_t = felder
            z = mpc(wert)
            rand = abs(z) * mpf(10) ** -15
            teile = [passt(z.real, re_t, rand), passt(z.imag, im_t, rand), passt(abs(z), betrag_t),
                     abs(z) == 0 or winkel_passt(grad(z), winkel_t)]
            geprueft += 4
            if not all(teile):
                fehler.append("%s: gezeigt %s + j%s = %s ∠ %s, genau %s" % (
                    ort, re_t, im_t, betrag_t, winkel_t, mpmath.nstr(z, 20)))
    return geprueft


def main():
    dokumente = []
    with open(sys.argv[1], encoding="utf-8") as datei:
        for zeile in datei:
            teile = zeile.rstrip("\n").split("|")
            if teile[0] == "satz":
                dokumente.append(Dokument(teile[1]))
            elif teile[0] == "p":
                m, e = teile[2].split(" ")
                dokumente[-1].p[teile[1]] = mpf(int(m)) * mpf(2) ** int(e)
            elif teile[0] == "wahl":
                dokumente[-1].wahl = int(teile[1])
            else:
                dokumente[-1].schritte.append((teile[0], int(teile[1]), teile[2], teile[3:]))
    fehler = []
    werte = sum(pruefen(d, fehler) for d in dokumente)
    if fehler:
        print("%d Abweichungen:" % len(fehler))
        for f in fehler[:30]:
            print(f)
        return
    print("ok %d %d" % (werte, len(dokumente)))


main()

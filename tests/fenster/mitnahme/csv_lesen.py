"""Reads a value table as a German spreadsheet would and prints it back with
every number replaced by the bits of the extended value it rounds to.

Usage: csv_lesen.py FILE... For each file a line "== FILE", then one line per row, cells separated by a tab:
a number as "x:" + 4 hex digits of sign and exponent + 16 of the significand,
any other cell as it is. A cell that looks numeric but breaks the table's
number form is printed as "falsch:" + the cell.
"""
import csv
import re
import sys
from fractions import Fraction

# The forms the table writes: an integer ("0", "-0", the harmonic's number) or
# one digit, maybe a decimal comma and more digits, and a signed exponent.
ZAHL = re.compile(r"-?([0-9]+|[0-9](,[0-9]+)?E[+-][0-9]{2,})")
ZAHLAEHNLICH = re.compile(r"-?[0-9][0-9.,]*(E[+-]?[0-9]+)?")


def runden(q):
    """The extended value nearest to q >= 0, ties to even: (biased exponent, significand)."""
    if q == 0:
        return 0, 0
    e = q.numerator.bit_length() - q.denominator.bit_length() - 63
    while q / Fraction(2) ** e >= 2**64:
        e += 1
    while q / Fraction(2) ** e < 2**63:
        e -= 1
    e = max(e, -16445)  # the subnormal grid
    s = q / Fraction(2) ** e
    m, rest = divmod(s.numerator, s.denominator)
    if 2 * rest > s.denominator or (2 * rest == s.denominator and m % 2 == 1):
        m += 1
    if m == 2**64:
        m, e = m // 2, e + 1
    vorgespannt = e + 63 + 16383
    if m < 2**63:
        vorgespannt = 0  # subnormal
    if vorgespannt >= 0x7FFF:
        return 0x7FFF, 2**63
    return vorgespannt, m


def zelle(text):
    if text in ("INF", "-INF", "NAN"):
        return text
    if not ZAHLAEHNLICH.fullmatch(text):
        return text
    if not ZAHL.fullmatch(text):
        return "falsch:" + text
    negativ = text.startswith("-")
    exponent, m = runden(abs(Fraction(text.replace(",", "."))))
    return "x:%04x%016x" % ((0x8000 if negativ else 0) | exponent, m)


for datei in sys.argv[1:]:
    print("==", datei)
    with open(datei, "rb") as roh:
        if not roh.read(3) == b"\xef\xbb\xbf":
            print("ohne BOM")
    with open(datei, encoding="utf-8-sig", newline="") as f:
        for zeile in csv.reader(f, delimiter=";"):
            print("\t".join(zelle(z) for z in zeile))

"""Reads MathML formulas, one <math> element per line, and checks each with
Python's XML parser: well-formed, in the MathML namespace, only elements of
MathML Core, and the scripts and fractions with the number of children they
must have. Prints "ok N" for N good formulas, or the first fault."""

import sys
import xml.etree.ElementTree as ET

NS = "{http://www.w3.org/1998/Math/MathML}"
KERN = {"math", "mrow", "mi", "mn", "mo", "mtext", "mspace", "mfrac", "msqrt", "msub",
        "msup", "msubsup", "mover", "munderover"}
KINDER = {"mfrac": 2, "msub": 2, "msup": 2, "msubsup": 3, "mover": 2, "munderover": 3}


def pruefen(knoten):
    if not knoten.tag.startswith(NS):
        return "ohne MathML-Namensraum: " + knoten.tag
    name = knoten.tag[len(NS):]
    if name not in KERN:
        return "kein Element von MathML Core: " + name
    if name in KINDER and len(knoten) != KINDER[name]:
        return "%s mit %d statt %d Kindern" % (name, len(knoten), KINDER[name])
    if name in ("mi", "mn", "mo", "mtext") and len(knoten) != 0:
        return name + " mit Kindelementen"
    for kind in knoten:
        fehler = pruefen(kind)
        if fehler:
            return fehler
    return None


def main():
    anzahl = 0
    with open(sys.argv[1], encoding="utf-8") as datei:
        for nummer, zeile in enumerate(datei, 1):
            zeile = zeile.rstrip("\n")
            if not zeile:
                continue
            try:
                wurzel = ET.fromstring(zeile)
            except ET.ParseError as e:
                print("Zeile %d nicht wohlgeformt: %s" % (nummer, e))
                return
            if wurzel.tag != NS + "math" or wurzel.get("display") != "block":
                print("Zeile %d: kein <math display=\"block\">" % nummer)
                return
            fehler = pruefen(wurzel)
            if fehler:
                print("Zeile %d: %s" % (nummer, fehler))
                return
            anzahl += 1
    print("ok %d" % anzahl)


main()

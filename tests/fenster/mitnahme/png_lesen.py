"""Decodes a PNG as written by the program, independently of it: walks the
chunks checking each CRC, inflates the image data with zlib, undoes every
row's filter and compares the pixels with a raw RGBX dump. Last it prints the
size of the compressed image data beside what zlib's strongest level makes of
the same pixels unfiltered.

Usage: png_lesen.py PNG RGBX [PNG RGBX ...]. Prints "== PNG" and then one
line per finding for each pair.
"""
import struct
import sys
import zlib


def pruefen(png, rgbx):
    if png[:8] != b"\x89PNG\r\n\x1a\n":
        print("signatur falsch")
    pos = 8
    idat = b""
    breite = hoehe = 0
    while pos < len(png):
        laenge, typ = struct.unpack(">I4s", png[pos : pos + 8])
        daten = png[pos + 8 : pos + 8 + laenge]
        (crc,) = struct.unpack(">I", png[pos + 8 + laenge : pos + 12 + laenge])
        if zlib.crc32(typ + daten) != crc:
            print("crc falsch", typ.decode())
        pos += 12 + laenge
        if typ == b"IHDR":
            breite, hoehe, tiefe, farbtyp, kompr, filt, zeilensprung = struct.unpack(">IIBBBBB", daten)
            print("IHDR", breite, hoehe, tiefe, farbtyp, kompr, filt, zeilensprung)
        elif typ == b"tEXt":
            schluessel, text = daten.split(b"\0", 1)
            print("tEXt", schluessel.decode("latin-1"), text.decode("latin-1"))
        elif typ == b"iTXt":
            schluessel, rest = daten.split(b"\0", 1)
            kompr, methode = rest[0], rest[1]
            sprache, uebersetzt, text = rest[2:].split(b"\0", 2)
            print("iTXt", schluessel.decode("latin-1"), kompr, methode, text.decode("utf-8"))
        elif typ == b"IDAT":
            idat += daten
        elif typ == b"IEND":
            print("IEND", laenge, "am Ende" if pos == len(png) else "nicht am Ende")
        else:
            print("unbekannt", typ)
    roh = zlib.decompress(idat)
    zeile = 1 + 3 * breite
    if len(roh) != zeile * hoehe:
        print("laenge falsch", len(roh))
    filter_falsch = [y for y in range(hoehe) if roh[y * zeile] > 4]
    print("filter", "gültig" if not filter_falsch else "falsch in Zeile %d" % filter_falsch[0])
    erwartet = bytearray(len(rgbx) // 4 * 3)
    for farbe in range(3):
        erwartet[farbe::3] = rgbx[farbe::4]
    gelesen = entfiltern(roh, breite, hoehe)
    print("pixel gleich" if erwartet == gelesen else "pixel verschieden")
    ungefiltert = b"".join(b"\0" + erwartet[y * (zeile - 1) : (y + 1) * (zeile - 1)] for y in range(hoehe))
    print("komprimiert", len(idat), "zlib9", len(zlib.compress(ungefiltert, 9)))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def entfiltern(roh, breite, hoehe):
    """The pixel rows, 3 bytes a pixel, with the five filter types undone."""
    n = 3 * breite
    bild = bytearray(n * hoehe)
    oben = bytes(n)
    for y in range(hoehe):
        typ = roh[y * (n + 1)]
        daten = roh[y * (n + 1) + 1 : (y + 1) * (n + 1)]
        if typ == 0:
            z = bytearray(daten)
        elif typ == 2:
            z = bytearray((d + o) & 255 for d, o in zip(daten, oben))
        else:
            z = bytearray(n)
            for i in range(n):
                a = z[i - 3] if i >= 3 else 0
                b = oben[i]
                c = oben[i - 3] if i >= 3 else 0
                if typ == 1:
                    vorhersage = a
                elif typ == 3:
                    vorhersage = (a + b) // 2
                else:
                    vorhersage = paeth(a, b, c)
                z[i] = (daten[i] + vorhersage) & 255
        bild[y * n : (y + 1) * n] = z
        oben = bytes(z)
    return bild


for i in range(1, len(sys.argv), 2):
    print("==", sys.argv[i])
    pruefen(open(sys.argv[i], "rb").read(), open(sys.argv[i + 1], "rb").read())

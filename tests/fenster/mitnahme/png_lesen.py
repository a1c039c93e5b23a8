"""Decodes a PNG as written by the program, independently of it: walks the
chunks checking each CRC, inflates the image data with zlib, checks every
row's filter byte and compares the pixels with a raw RGBX dump.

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
    filter_falsch = [y for y in range(hoehe) if roh[y * zeile] != 0]
    print("filter", "0" if not filter_falsch else "falsch in Zeile %d" % filter_falsch[0])
    erwartet = bytearray(len(rgbx) // 4 * 3)
    for farbe in range(3):
        erwartet[farbe::3] = rgbx[farbe::4]
    gelesen = b"".join(roh[y * zeile + 1 : (y + 1) * zeile] for y in range(hoehe))
    print("pixel gleich" if erwartet == gelesen else "pixel verschieden")
    print("komprimiert", len(idat), "von", len(roh))


for i in range(1, len(sys.argv), 2):
    print("==", sys.argv[i])
    pruefen(open(sys.argv[i], "rb").read(), open(sys.argv[i + 1], "rb").read())

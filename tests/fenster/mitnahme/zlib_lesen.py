"""Inflates zlib streams with Python's zlib, which checks the Adler-32 too.

Usage: zlib_lesen.py STREAM RAW [STREAM RAW ...]. Prints for each pair
"gleich" when the stream inflates to exactly the raw bytes, else what differs.
"""
import sys
import zlib

for i in range(1, len(sys.argv), 2):
    strom = open(sys.argv[i], "rb").read()
    roh = open(sys.argv[i + 1], "rb").read()
    try:
        entpackt = zlib.decompress(strom)
        print("gleich" if entpackt == roh else "verschieden: %d statt %d Bytes" % (len(entpackt), len(roh)))
    except zlib.error as fehler:
        print("zlib:", fehler)

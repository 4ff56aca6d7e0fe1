#!/usr/bin/env python3
"""Draws the screen saver's picture SCHONER.BMP: a calendar sheet beside a sun, 96 x 64 pixels
with 4 bits per pixel in the 16 colours of the graphics layer (0 black ... 15 white).

    tools/erzeuge_schoner.py data/SCHONER.BMP
"""
import struct
import sys

BREITE, HOEHE = 96, 64
SCHWARZ, BLAU, ROT, HELLGRAU, DUNKELGRAU, GELB, WEISS, BRAUN = 0, 1, 4, 7, 8, 14, 15, 6

# The 16 colours as RGB, for viewers that use the colour table (the program does not).
FARBEN = [(0, 0, 0), (0, 0, 170), (0, 170, 0), (0, 170, 170), (170, 0, 0), (170, 0, 170),
          (170, 85, 0), (170, 170, 170), (85, 85, 85), (85, 85, 255), (85, 255, 85),
          (85, 255, 255), (255, 85, 85), (255, 85, 255), (255, 255, 85), (255, 255, 255)]


def zeichne():
    bild = [[SCHWARZ] * BREITE for _ in range(HOEHE)]

    def rechteck(x1, y1, x2, y2, farbe):
        for y in range(y1, y2 + 1):
            for x in range(x1, x2 + 1):
                bild[y][x] = farbe

    # The sun: a disc with rays.
    mx, my, r = 74, 20, 9
    for y in range(HOEHE):
        for x in range(BREITE):
            d = (x - mx) ** 2 + (y - my) ** 2
            if d <= r * r:
                bild[y][x] = GELB
            elif d <= (r + 6) ** 2 and (x - mx == 0 or y - my == 0 or abs(x - mx) == abs(y - my)):
                bild[y][x] = GELB
    # The calendar sheet: a page with a red head, rings and a grid of days.
    rechteck(6, 14, 55, 60, WEISS)
    rechteck(6, 14, 55, 24, ROT)
    for x in (14, 30, 46):
        rechteck(x, 10, x + 2, 17, DUNKELGRAU)
    for zeile in range(4):
        for spalte in range(7):
            x = 9 + spalte * 7
            y = 28 + zeile * 8
            rechteck(x, y, x + 4, y + 4, BLAU if (zeile, spalte) != (2, 3) else ROT)
    rechteck(6, 61, 55, 62, HELLGRAU)
    rechteck(56, 15, 57, 62, BRAUN)
    return bild


def schreibe(pfad, bild):
    zeilenbytes = (BREITE * 4 + 7) // 8
    fuellung = (4 - zeilenbytes % 4) % 4
    daten = bytearray()
    for zeile in reversed(bild):  # BMP rows run from the bottom up
        for x in range(0, BREITE, 2):
            daten.append((zeile[x] << 4) | zeile[x + 1])
        daten.extend(b"\0" * fuellung)
    tabelle = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in FARBEN)
    versatz = 14 + 40 + len(tabelle)
    kopf = struct.pack("<2sIHHI", b"BM", versatz + len(daten), 0, 0, versatz)
    info = struct.pack("<IiiHHIIiiII", 40, BREITE, HOEHE, 1, 4, 0, len(daten), 2835, 2835, 16, 0)
    with open(pfad, "wb") as datei:
        datei.write(kopf + info + tabelle + daten)


if __name__ == "__main__":
    schreibe(sys.argv[1] if len(sys.argv) > 1 else "SCHONER.BMP", zeichne())

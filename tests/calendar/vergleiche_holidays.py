#!/usr/bin/env python3
"""Compares the German public holidays of the feast calendar with python3-holidays (Debian
package python3-holidays) for every Land, year by year, by their dates.

    vergleiche_holidays.py FESTLISTE [VON BIS]     (default 1991 2199)

FESTLISTE is the helper program built from festliste.cpp. The package knows the laws up to its
release; the days that later laws brought are listed in SPAETERE_GESETZE and not counted as
differences. Prints the differences and exits 1 when there are any."""
import datetime
import subprocess
import sys

import holidays

# Land, date from which on, name: days that laws after the package's release brought.
SPAETERE_GESETZE = [
    ("MV", datetime.date(2023, 1, 1), "Internationaler Frauentag"),
    ("BE", datetime.date(2025, 1, 1), "Tag der Befreiung"),
]
LAENDER = ["BW", "BY", "BE", "BB", "HB", "HH", "HE", "MV", "NI", "NW", "RP", "SL", "SN", "ST", "SH", "TH"]


def datum(tageszahl):
    """The Gregorian date of a Julian Day Number (the years compared are all after 1582)."""
    return datetime.date.fromordinal(tageszahl - 1721425)


def eigene(festliste, land, von, bis):
    ausgabe = subprocess.run([festliste, "gesetzlich", land, str(von), str(bis)], capture_output=True, text=True,
                             check=True).stdout
    tage = {}
    for zeile in ausgabe.splitlines():
        tageszahl, name, _ = zeile.split("\t")
        tage.setdefault(datum(int(tageszahl)), []).append(name)
    return tage


def ist_spaeteres_gesetz(land, tag, namen):
    return any(land == l and tag >= ab and name in namen for l, ab, name in SPAETERE_GESETZE)


def main():
    festliste = sys.argv[1]
    von, bis = (int(sys.argv[2]), int(sys.argv[3])) if len(sys.argv) > 3 else (1991, 2199)
    abweichungen = 0
    for land in LAENDER:
        unsere = eigene(festliste, land, von, bis)
        ihre = set(holidays.DE(prov=land, years=range(von, bis + 1)).keys())
        for tag in sorted(set(unsere) ^ ihre):
            namen = unsere.get(tag, [])
            if ist_spaeteres_gesetz(land, tag, namen):
                continue
            abweichungen += 1
            seite = "nur hier " + ", ".join(namen) if namen else "nur python3-holidays"
            print(f"{land} {tag}: {seite}")
    print(f"{len(LAENDER)} Länder, {von}-{bis}: {abweichungen} Abweichungen")
    sys.exit(0 if abweichungen == 0 else 1)


if __name__ == "__main__":
    main()

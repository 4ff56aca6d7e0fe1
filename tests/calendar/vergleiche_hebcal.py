#!/usr/bin/env python3
"""Compares the Jewish feasts of the feast calendar with hebcal (Debian package hebcal), in the
Diaspora (hebcal's default) and in Israel (hebcal -i), Jewish year by Jewish year.

    vergleiche_hebcal.py FESTLISTE [VON BIS]...     (default 3763 13760)

FESTLISTE is the helper program built from festliste.cpp. Every date of a feast that both know
is compared, with Rosch Chodesch; prints the differences and exits 1 when there are any."""
import concurrent.futures
import re
import subprocess
import sys

ROEMISCH = {"I": 1, "II": 2, "III": 3, "IV": 4, "V": 5, "VI": 6, "VII": 7, "VIII": 8}

# hebcal's names, with the number of the day of a feast of several days where it gives one.
HEBCAL = [
    (r"Rosh Hashana \d+$", "Rosch Haschana", 1),
    (r"Rosh Hashana II$", "Rosch Haschana", 2),
    (r"Tzom Gedaliah$", "Zom Gedalja", 1),
    (r"Yom Kippur$", "Jom Kippur", 1),
    (r"Shmini Atzeret$", "Schemini Azeret", 1),
    (r"Simchat Torah$", "Simchat Tora", 1),
    (r"Chanukah: 8th Day$", "Chanukka", 8),
    (r"Asara B'Tevet$", "Assara beTewet", 1),
    (r"Tu BiShvat$", "Tu biSchwat", 1),
    (r"Purim Katan$", "Purim Katan", 1),
    (r"Ta'anit Esther$", "Taanit Ester", 1),
    (r"Purim$", "Purim", 1),
    (r"Shushan Purim$", "Schuschan Purim", 1),
    (r"Yom HaShoah$", "Jom haScho'a", 1),
    (r"Yom HaZikaron$", "Jom haSikaron", 1),
    (r"Yom HaAtzma'ut$", "Jom haAtzma'ut", 1),
    (r"Lag BaOmer$", "Lag baOmer", 1),
    (r"Yom Yerushalayim$", "Jom Jeruschalajim", 1),
    (r"Shavuot( I)?$", "Schawuot", 1),
    (r"Shavuot II$", "Schawuot", 2),
    (r"Tzom Tammuz$", "Schiwa Asar beTammus", 1),
    (r"Tish'a B'Av$", "Tischa beAw", 1),
]
HEBCAL = [(re.compile(m), n, t) for m, n, t in HEBCAL]


def jdn(jahr, monat, tag):
    """The Julian Day Number of a date of the proleptic Gregorian calendar, as hebcal prints
    every date (also before 1582)."""
    a = (14 - monat) // 12
    y = jahr + 4800 - a
    m = monat + 12 * a - 3
    return tag + (153 * m + 2) // 5 + 365 * y + y // 4 - y // 100 + y // 400 - 32045


def hebcal_schluessel(name):
    name = name.removesuffix(" (observed)")
    m = re.match(r"(Sukkot|Pesach) (I|II|III|IV|V|VI|VII|VIII)\b", name)
    if m:
        return ("Sukkot" if m.group(1) == "Sukkot" else "Pessach", ROEMISCH[m.group(2)])
    m = re.match(r"Chanukah: (\d) Candles$", name)
    if m:
        return ("Chanukka", int(m.group(1)) - 1)
    if name.startswith("Rosh Chodesh "):
        return ("Rosch Chodesch", 1)
    for muster, n, t in HEBCAL:
        if muster.match(name):
            return (n, t)
    return None


def eigener_schluessel(name):
    m = re.match(r"(.*) \((\d+)\. Tag", name)
    if m:
        return (m.group(1), int(m.group(2)))
    if name.startswith("Rosch Chodesch "):
        return ("Rosch Chodesch", 1)
    return (name, 1)


def hebcal_jahr(jahr, israel):
    argumente = ["hebcal"] + (["-i"] if israel else []) + ["-H", str(jahr)]
    ergebnis = set()
    for zeile in subprocess.run(argumente, capture_output=True, text=True, check=True).stdout.splitlines():
        datum, name = zeile.split(" ", 1)
        s = hebcal_schluessel(name)
        if s is None:
            continue
        monat, tag, j = (int(x) for x in datum.split("/"))
        tageszahl = jdn(j, monat, tag)
        ergebnis.add((tageszahl, s))
        # In Israel Simchat Tora is kept with Schemini Azeret, which hebcal names alone.
        if israel and s[0] == "Schemini Azeret":
            ergebnis.add((tageszahl, ("Simchat Tora", 1)))
    return ergebnis


def eigene(festliste, land, von, bis):
    ausgabe = subprocess.run([festliste, "juedisch", land, str(von), str(bis)], capture_output=True, text=True,
                             check=True).stdout
    ergebnis = set()
    for zeile in ausgabe.splitlines():
        tageszahl, name, _ = zeile.split("\t")
        ergebnis.add((int(tageszahl), eigener_schluessel(name)))
    return ergebnis


def vergleiche(festliste, von, bis, israel):
    land = "israel" if israel else "diaspora"
    unsere = eigene(festliste, land, von, bis)
    bekannte = {s[1][0] for s in unsere}
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        hebcals = set().union(*pool.map(lambda j: hebcal_jahr(j, israel), range(von, bis + 1)))
    hebcals = {s for s in hebcals if s[1][0] in bekannte}
    fehler = sorted(unsere ^ hebcals)
    for tageszahl, (name, tag) in fehler[:50]:
        seite = "nur hier" if (tageszahl, (name, tag)) in unsere else "nur hebcal"
        print(f"{land}: JDN {tageszahl} {name} ({tag}. Tag): {seite}")
    print(f"{land} {von}-{bis}: {len(unsere)} Feiertage, {len(fehler)} Abweichungen")
    return not fehler


def main():
    festliste = sys.argv[1]
    grenzen = [int(a) for a in sys.argv[2:]] or [3763, 13760]
    spannen = list(zip(grenzen[::2], grenzen[1::2]))
    gleich = all([vergleiche(festliste, von, bis, israel) for von, bis in spannen for israel in (False, True)])
    sys.exit(0 if gleich else 1)


if __name__ == "__main__":
    main()

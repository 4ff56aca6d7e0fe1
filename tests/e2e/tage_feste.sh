# F3 with the feast "Invocavit" of 1522 in the Gregorian reckoning: the window shows that Sunday
# under its Gregorian date; the next F3 opens on "Gregorianisch" with that date filled in.
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten F3
warte_auf "Welches Datum soll ich anzeigen?"
tasten M-f
warte_auf "Invocavit"
tasten M-m
tasten 6
tasten M-j
tasten 1522
tasten Enter
warte_auf "═ 9.3.1522 ═"
warte_auf "Sonntag Invocavit (1.Fastensonntag)"

tasten F3
warte_auf "Welches Datum soll ich anzeigen?"
warte_auf "(•) Gregorianisch"
warte_auf_muster '║ +9 +3 +1522 ' "der Tag ist nicht eingetragen"
tasten Escape
warte_bis_weg "Welches Datum soll ich anzeigen?"
tasten M-x
warte_auf "ENDE:0"

# A digit typed on the focused name list goes to the number field; leaving the field focuses
# that month in the list.
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten F3
warte_auf "Welches Datum soll ich anzeigen?"
tasten M-n
tasten 7
bild | grep -qE '║ +1 +7 +2000 ' || fehlschlag "die Ziffer ist nicht im Feld Monat"
tasten M-t
tasten 4
tasten M-j
tasten 1776
tasten Enter
warte_auf "═ 4.7.1776 ═"
warte_auf "Der 4.7.1776 ist ein Donnerstag"
tasten M-x
warte_auf "ENDE:0"

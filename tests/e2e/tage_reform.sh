# F3 with 10.10.1582 in the Gregorian calendar: the day fell to the calendar reform; the dialog
# stays open with the day field focused, so a digit typed next replaces the day.
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten F3
warte_auf "Welches Datum soll ich anzeigen?"
tasten M-t
tasten 10
tasten M-m
tasten 10
tasten M-j
tasten 1582
tasten Enter
warte_auf "Dieser Tag entfiel wegen"
warte_auf "Kalenderreform."
tasten Enter
warte_bis_weg "Kalenderreform."
warte_auf "Welches Datum soll ich anzeigen?"
tasten 4
tasten Enter
warte_auf "═ 4.10.1582 ═"
tasten M-x
warte_auf "ENDE:0"

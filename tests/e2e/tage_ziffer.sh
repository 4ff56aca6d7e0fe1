# A digit typed on the focused name list goes on to the number field, and the day is taken with
# that month.
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten F3
warte_auf "Welches Datum soll ich anzeigen?"
# Tab moves from the day field to the name list.
tasten Tab
tasten 7
warte_auf_muster '║ +1 +7 +2000 ' "die Ziffer ist nicht im Feld Monat"
tasten M-t
tasten 4
tasten M-j
tasten 1776
tasten Enter
warte_auf "═ 4.7.1776 ═"
warte_auf "Ante diem IV Nonas Iulii"
tasten M-x
warte_auf "ENDE:0"

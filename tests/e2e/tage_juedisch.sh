# F3 with the Jewish date 15 Nisan 5750: the window is titled 10.4.1990; Details (F4) then shows
# that day from its first line under the same title.
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten F3
warte_auf "Welches Datum soll ich anzeigen?"
tasten M-d
warte_auf "Nisan"
tasten M-t
tasten 15
tasten M-m
tasten 7
tasten M-j
tasten 5750
tasten Enter
warte_auf "═ 10.4.1990 ═"
warte_auf "Julianischer Tag   2447992"

tasten F4
warte_auf "Einzelheiten zum 10.4.1990 (Dienstag, Julianischer Tag 2447992)"
schirm_zeigt -F -- "═ 10.4.1990 ═" || fehlschlag "das Fenster Details hat nicht den Titel des Tages"
tasten M-x
warte_auf "ENDE:0"

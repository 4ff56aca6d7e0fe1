# Details right after start shows today under its date; Heute after Anderer Tag shows today
# again, and Details then titles with today.
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten F4
warte_auf "Einzelheiten zum 1.1.2000 (Samstag"
warte_auf "═ 1.1.2000 ═"
tasten F3
warte_auf "Welches Datum soll ich anzeigen?"
tasten M-t
tasten 24
tasten M-m
tasten 12
tasten M-j
tasten 1996
tasten Enter
warte_auf "═ 24.12.1996 ═"
tasten F2
warte_auf "Heute ist Samstag, der 1.1.2000"
schirm_zeigt -F -- "24.12.1996" && fehlschlag "das Fenster von Anderer Tag ist noch offen"
tasten F4
warte_auf "Einzelheiten zum 1.1.2000 (Samstag"
warte_auf "═ 1.1.2000 ═"
tasten M-x
warte_auf "ENDE:0"

# Menus open with F10 and with Alt and the hot letter, Esc closes them; F4 right after start
# shows the details of today under today's date.
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten F10
tasten Enter
warte_auf "Vorlage laden"
tasten Escape Escape
warte_bis_weg "Vorlage laden"
tasten M-g
warte_auf "Übersicht anzeigen"
tasten Escape
warte_bis_weg "Übersicht anzeigen"
tasten M-h
warte_auf "Kurzanleitung"
tasten Escape
warte_bis_weg "Kurzanleitung"

tasten F4
warte_auf "═ 1.1.2000 ═"
schirm_zeigt -F -- "Heute ist" && fehlschlag "das Fenster Heute ist noch offen"
tasten M-x
warte_auf "ENDE:0"

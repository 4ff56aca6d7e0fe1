# F1 opens the help on its contents page; Tab and Enter follow a link, Alt-F1 goes back, PgDn at
# the end of the page shows the next page of the chain, Esc closes the help.
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten Down
tasten F1
warte_auf "TAGMERK - Hilfe"
warte_auf "Alt-F1 Zurück"
tasten Tab Enter
warte_auf "öffnet die Menüleiste"
schirm_zeigt -F -- "TAGMERK - Hilfe" && fehlschlag "die Seite Kapitel ist noch zu sehen"
tasten M-F1
warte_auf "TAGMERK - Hilfe"
tasten PageDown
warte_auf "öffnet die Menüleiste"
tasten Escape
warte_bis_weg "Alt-F1 Zurück"
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten M-x
warte_auf "ENDE:0"

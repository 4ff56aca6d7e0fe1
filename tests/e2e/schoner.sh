# After five idle minutes (on a clock running fifty times as fast) a picture drifts over the
# graphics screen; Enter ends it and is swallowed (right after the start it would end the
# program), and the text screen comes back.
export TAGMERK_E2E_DATUM="2000-01-01 12:00:00 x50"
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
warte_auf "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"
warte_bis_weg "Heute ist Samstag"
tmux capture-pane -e -p -t "$SITZUNG" | grep -qE $'\x1b\\[(3[1-7]|9[0-7])m' || fehlschlag "Kein Bild auf dem Grafikschirm."

tasten Enter
warte_auf "Heute ist Samstag, der 1.1.2000"
if bild | grep -qF "ENDE:"; then fehlschlag "Die Taste, die den Schoner beendet, hat das Programm erreicht."; fi
tasten M-x
warte_auf "ENDE:0"

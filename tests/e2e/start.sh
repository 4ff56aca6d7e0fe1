# The F2 window at start; Enter right after start ends the program; another key first keeps it.
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
warte_auf "═ Heute ═"
tasten Enter
warte_auf "ENDE:0"
tmux kill-session -t "$SITZUNG"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten Down
tasten Enter
# Still running: the menu bar answers.
tasten F10
tasten Enter
warte_auf "Vorlage laden"
tasten Escape Escape
tasten M-x
warte_auf "ENDE:0"

# End-to-end run of the demo's dialog with every control in a real terminal (tmux): keys go in,
# the screen is polled until the expected text appears.
set -euo pipefail

PROGRAMM="$1"
SITZUNG="tv_dialog_e2e_$$_$RANDOM"
trap 'tmux kill-session -t "$SITZUNG" 2>/dev/null || true' EXIT

bild() { tmux capture-pane -p -t "$SITZUNG"; }
tasten() { tmux send-keys -t "$SITZUNG" "$@"; }
warte_auf() {
    for _ in $(seq 150); do
        if bild | grep -qF -- "$1"; then return 0; fi
        sleep 0.1
    done
    echo "Nicht erschienen: $1" >&2
    bild >&2
    return 1
}

tmux new-session -d -s "$SITZUNG" -x 80 -y 25 "LANG=C.UTF-8 TERM=xterm-256color '$PROGRAMM'; sleep 600"
warte_auf "Alt-X Beenden"
tasten F4
warte_auf "Alle Steuerelemente"
warte_auf "Ein Dialog mit jedem Steuerelement"
warte_auf "Jüdisch"
warte_auf "März"

# A day out of range is refused with the validator's message; the dialog stays open.
tasten "Anna" Tab "40" Enter
warte_auf "Wert liegt nicht im Bereich"
tasten Enter
warte_auf "Alle Steuerelemente"

# Corrected, then the other controls: the second kind, the first option, the third month.
tasten "12" Tab Down Tab Space Tab Down Down Enter
warte_auf "Name Anna, Tag 12, Art 1, Schalter"
warte_auf "1, Monat 3"
tasten Enter

# Esc cancels the dialog without a message box.
tasten F4
warte_auf "Alle Steuerelemente"
tasten Escape
for _ in $(seq 50); do
    if ! bild | grep -qF "Alle Steuerelemente"; then break; fi
    sleep 0.1
done
if bild | grep -qF "Alle Steuerelemente"; then echo "Dialog nicht geschlossen" >&2; exit 1; fi
if bild | grep -qF "Information"; then echo "Meldung nach Abbruch" >&2; exit 1; fi
tasten M-x

# End-to-end run of the demo's dialog with every control in a real terminal (tmux): keys go in,
# the screen is polled until the expected state appears. The limits are generous for slow,
# loaded machines; a passing run takes far less. The test has a tmux server of its own.
set -euo pipefail

PROGRAMM="$1"
SITZUNG="demo"
ORDNER="$(mktemp -d)"
SOCKEL="$ORDNER/tmux"
tm() { tmux -u -S "$SOCKEL" "$@"; }
trap 'tm kill-server 2>/dev/null || true; rm -rf "$ORDNER"' EXIT

# The screen is taken whole before it is searched: a search that stops early must not cut the
# capture short and count as "not there".
bild() { tm capture-pane -p -t "$SITZUNG" 2>/dev/null || true; }
zeigt() { local b; b="$(bild)"; [[ "$b" == *"$1"* ]]; }
tasten() { tm send-keys -t "$SITZUNG" "$@"; }
warte_auf() {
    local ende=$((SECONDS + 60))
    while ((SECONDS < ende)); do
        if zeigt "$1"; then return 0; fi
        sleep 0.1
    done
    echo "Nicht erschienen: $1" >&2
    bild >&2
    return 1
}
warte_bis_weg() {
    local ende=$((SECONDS + 60))
    while ((SECONDS < ende)); do
        if ! zeigt "$1"; then return 0; fi
        sleep 0.1
    done
    echo "Nicht verschwunden: $1" >&2
    bild >&2
    return 1
}

tm -f /dev/null new-session -d -s "$SITZUNG" -x 80 -y 25 \
    "env LANG=C.UTF-8 TERM=xterm-256color '$PROGRAMM'; echo PROGRAMMENDE; sleep 600"
warte_auf "Alt-X Beenden"
tasten F4
warte_auf "Alle Steuerelemente"
warte_auf "Ein Dialog mit jedem Steuerelement"
warte_auf "Jüdisch"
warte_auf "März"

# A key sequence the terminal description does not know neither cancels the dialog nor types
# its characters. A name with an umlaut typed as UTF-8; a day out of range is refused with the
# validator's message, and the dialog stays open.
tm send-keys -t "$SITZUNG" -l $'\e[99~'
tasten "Jürgen" Tab "40" Enter
warte_auf "Wert liegt nicht im Bereich"
tasten Enter
warte_bis_weg "Wert liegt nicht im Bereich"
warte_auf "Alle Steuerelemente"

# Corrected, then the other controls: the second kind, the first option, the third month.
tasten "12" Tab Down Tab Space Tab Down Down Enter
warte_auf "Name Jürgen, Tag 12, Art 1,"
warte_auf "Schalter 1, Monat 3"
tasten Enter
warte_bis_weg "Name Jürgen, Tag 12"

# Esc cancels the dialog without a message box.
tasten F4
warte_auf "Alle Steuerelemente"
tasten Escape
warte_bis_weg "Alle Steuerelemente"
if zeigt "Information"; then echo "Meldung nach Abbruch" >&2; exit 1; fi

tasten M-x
warte_auf "PROGRAMMENDE"

# Two writers on one set: while the program has its set open, "einlesen" is refused at once with
# the program's process named, and reading the set still answers at once; a second program on
# the same set shows the same in a box and may try again once the first has ended.
source "$(dirname "$0")/gemeinsam.sh"

WERKZEUG="$DATEN/tagmerk-text"
werkzeug() { (cd "$ARBEIT" && TAGMERK_DATEN="$ARBEIT" "$WERKZEUG" "$@" 2>&1); }

ERSTE="$SITZUNG"
ZWEITE="${SITZUNG}_zwei"
# Both sessions go at the end, whichever one SITZUNG names by then.
trap 'tmux kill-session -t "$ERSTE" 2>/dev/null || true; tmux kill-session -t "$ZWEITE" 2>/dev/null || true; aufraeumen' EXIT

werkzeug einlesen TAGMERK.DTN --daten TAGMERK >/dev/null
starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten Down  # leaves the start mode

set +e
ausgabe="$(werkzeug einlesen TAGMERK.DTN --daten TAGMERK)"
status=$?
set -e
[ "$status" = 1 ] || fehlschlag "einlesen bei offenem Satz: Status $status: $ausgabe"
halter="$(printf '%s' "$ausgabe" | sed -n 's/.*(Prozess \([0-9]*\)).*/\1/p')"
erwartet="tagmerk-text: Der Satz TAGMERK wird gerade von einem anderen Programm geändert (Prozess $halter); bitte später noch einmal versuchen."
[ "$ausgabe" = "$erwartet" ] || fehlschlag "Meldung: $ausgabe"
# The process named is the program working in this directory.
[ "$(readlink "/proc/$halter/cwd")" = "$ARBEIT" ] || fehlschlag "Prozess $halter ist nicht das Programm"
zeilen="$(werkzeug uebersicht --daten TAGMERK | wc -l)"
[ "$zeilen" -gt 0 ] || fehlschlag "uebersicht liest den Satz nicht"

SITZUNG="$ZWEITE"
starte
warte_auf "wird gerade von einem anderen Programm"
warte_auf "Nochmal"
schirm_zeigt -F -- "Anderer" || fehlschlag "kein Knopf Anderer"
tasten Enter  # still held: the box again
warte_auf "wird gerade von einem anderen Programm"

SITZUNG="$ERSTE"
tasten M-x
warte_auf "ENDE:0"

SITZUNG="$ZWEITE"
tasten Enter  # now free
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten Down
tasten M-x
warte_auf "ENDE:0"

ausgabe="$(werkzeug einlesen TAGMERK.DTN --daten TAGMERK)"
case "$ausgabe" in *" eingelesen."*) ;; *) fehlschlag "einlesen danach: $ausgabe" ;; esac
# No working copy and no lock is left.
if ls "$ARBEIT" | grep -q -e zkr_tmp -e sperre; then fehlschlag "Reste: $(ls "$ARBEIT")"; fi

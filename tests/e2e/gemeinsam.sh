# Shared steps of the end-to-end runs: a copy of the data directory in a temporary folder, the
# program in a tmux session at a fixed date, polling the screen until a text appears.
set -euo pipefail

DATEN="$1"
PROGRAMM="${2:-$DATEN/tagmerk}"
ARBEIT="$(mktemp -d /tmp/tagmerk_e2e.XXXXXX)"
SITZUNG="tagmerk_e2e_$$_$RANDOM"
DATUM="${TAGMERK_E2E_DATUM:-2000-01-01 12:00:00}"

# The shipped files without the programs; the program under test is copied on its own.
find "$DATEN" -mindepth 1 -maxdepth 1 ! \( -type f -perm -u+x \) -exec cp -r {} "$ARBEIT"/ \;
cp "$PROGRAMM" "$ARBEIT/"
cp "$(dirname "$PROGRAMM")/TAGMERK.PRF" "$ARBEIT/"
PROGRAMMNAME="$(basename "$PROGRAMM")"
# Without automatic switching: the run never wants to set the clock.
if [ -f "$ARBEIT/TAGMERK.INI" ]; then sed -i '1s/^\(Einstellungen:.\)./\1-/' "$ARBEIT/TAGMERK.INI"; fi

# The faked clock without the faketime wrapper, whose shared semaphores can collide with stale
# ones of earlier runs.
FAKETIME_BIBLIOTHEK=""
for pfad in /usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1 /usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1 \
            /usr/lib/faketime/libfaketime.so.1 /usr/local/lib/faketime/libfaketime.so.1; do
    if [ -f "$pfad" ]; then FAKETIME_BIBLIOTHEK="$pfad"; break; fi
done
[ -n "$FAKETIME_BIBLIOTHEK" ] || { echo "libfaketime fehlt" >&2; exit 1; }

# The program ends in order when its session goes (it closes its memorial-day set): the folder
# is removed only after it has ended.
aufraeumen() {
    local fenster kinder
    fenster="$(tmux display -p -t "$SITZUNG" '#{pane_pid}' 2>/dev/null || true)"
    kinder="$([ -n "$fenster" ] && ps -o pid= --ppid "$fenster" 2>/dev/null || true)"
    tmux kill-session -t "$SITZUNG" 2>/dev/null || true
    for pid in $kinder; do
        for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    done
    rm -rf "$ARBEIT"
}
trap aufraeumen EXIT

# Starts the program with the given parameters, in a terminal of $BREITE x $HOEHE (80 x 25 unless
# set); when it ends, the pane shows "ENDE:<status>".
starte() {
    local parameter="$*"
    tmux new-session -d -s "$SITZUNG" -x "${BREITE:-80}" -y "${HOEHE:-25}" \
        "cd '$ARBEIT' && TAGMERK_DATEN='$ARBEIT' HOME='$ARBEIT' LANG=C.UTF-8 TZ=UTC ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 LD_PRELOAD='$FAKETIME_BIBLIOTHEK' FAKETIME='@$DATUM' ./$PROGRAMMNAME $parameter; echo ENDE:\$?; sleep 600"
}

bild() { tmux capture-pane -p -t "$SITZUNG"; }

# Whether the screen matches: the arguments are grep's ("-F -- text"). The screen is captured
# before it is searched: with pipefail, grep leaving the pipe early could fail the capture.
schirm_zeigt() {
    local schirm
    schirm="$(bild)"
    grep -q "$@" <<<"$schirm"
}

# How long a wait for the screen lasts at most: generous, so that a loaded machine only makes a
# run slower.
FRIST=20

# The one polling loop: runs the command until it succeeds, for at most the given number of
# seconds.
warte_bis() {
    local sekunden="$1"
    shift
    local ende=$((SECONDS + sekunden))
    while :; do
        if "$@"; then return 0; fi
        [ "$SECONDS" -lt "$ende" ] || return 1
        sleep 0.1
    done
}

schirm_zeigt_nicht() { ! schirm_zeigt "$@"; }

# Waits until the screen shows the text (at most $FRIST seconds).
warte_auf() {
    warte_bis "$FRIST" schirm_zeigt -F -- "$1" && return 0
    echo "Nicht erschienen: $1" >&2
    bild >&2
    return 1
}

# Waits until a line of the screen matches the pattern (at most $FRIST seconds).
warte_auf_muster() {
    warte_bis "$FRIST" schirm_zeigt -E -- "$1" || fehlschlag "$2"
}

# Waits until the screen no longer shows the text (at most $FRIST seconds).
warte_bis_weg() {
    warte_bis "$FRIST" schirm_zeigt_nicht -F -- "$1" && return 0
    echo "Nicht verschwunden: $1" >&2
    bild >&2
    return 1
}

tasten() { tmux send-keys -t "$SITZUNG" "$@"; }

fehlschlag() {
    echo "FEHLER: $*" >&2
    bild >&2
    exit 1
}

# The layer check on a small tree of its own: what a target's links allow passes, an include
# against them fails with file, line, the include and what is allowed, however the header is
# reached (directly, through another header, by a relative path, through a test helper).
set -euo pipefail

PRUEFER="$1"
BAUM="$(cd "$(dirname "$0")/baum" && pwd)"
ARBEIT="$(mktemp -d /tmp/tagmerk_schichten.XXXXXX)"
trap 'rm -rf "$ARBEIT"' EXIT
fehler=0

# pruefe NAME ERWARTET ERLAUBT QUELLEN [SUCHPFAD]: runs the check and compares its outcome,
# "ok" or the start of the message expected on standard error.
pruefe() {
    local name="$1" erwartet="$2" erlaubt="$3" quellen="$4" suchpfad="${5:-}"
    {
        echo "ziel $name"
        echo "wurzel $BAUM/src"
        echo "projekt $BAUM"
        for teil in $erlaubt; do echo "erlaubt $teil"; done
        echo "suchpfad $BAUM/src"
        [ -z "$suchpfad" ] || echo "suchpfad $BAUM/$suchpfad"
        for quelle in $quellen; do echo "quelle $BAUM/$quelle"; done
    } >"$ARBEIT/$name.liste"
    local status=0
    "$PRUEFER" "$ARBEIT/$name.liste" "$ARBEIT/$name.ok" "$ARBEIT/$name.d" 2>"$ARBEIT/$name.err" || status=$?
    if [ "$erwartet" = ok ]; then
        if [ "$status" -ne 0 ] || [ ! -f "$ARBEIT/$name.ok" ]; then
            echo "FEHLER $name: abgelehnt: $(cat "$ARBEIT/$name.err")"
            fehler=1
        fi
    elif [ "$status" -ne 1 ] || ! grep -qF -- "$erwartet" "$ARBEIT/$name.err" || [ -f "$ARBEIT/$name.ok" ]; then
        echo "FEHLER $name: erwartet \"$erwartet\", Status $status: $(cat "$ARBEIT/$name.err")"
        fehler=1
    fi
}

pruefe erlaubt ok "calendar dos" src/calendar/datum.cpp
pruefe einzelner_kopf ok "help shell/dienste.h tv" src/help/seite.cpp
pruefe tiefer ok "calendar dos tv" src/calendar/falsch.cpp
pruefe helfer_erlaubt ok "tv" tests/helfer.cpp gemeinsam

pruefe ueber_kopf "$BAUM/src/calendar/falsch.h:2: Fehler: ueber_kopf darf \"tv/view.h\" nicht einbinden; erlaubt sind nach seinen Bibliotheken: calendar dos" \
    "calendar dos" src/calendar/falsch.cpp
pruefe fehlender_ordner "$BAUM/src/calendar/datum.h:1: Fehler: fehlender_ordner darf \"dos/zeichen.h\" nicht einbinden; erlaubt sind nach seinen Bibliotheken: calendar" \
    "calendar" src/calendar/datum.cpp
pruefe relativ "umweg.cpp:1: Fehler: relativ darf \"../tv/view.h\" nicht einbinden" "calendar dos" src/calendar/umweg.cpp
pruefe nur_ein_kopf "zugriff.cpp:1: Fehler: nur_ein_kopf darf \"shell/anwendung.h\" nicht einbinden; erlaubt sind nach seinen Bibliotheken: help shell/dienste.h tv" \
    "help shell/dienste.h tv" src/help/zugriff.cpp
pruefe nachbar_des_kopfs "innen.h:1: Fehler: nachbar_des_kopfs darf \"anwendung.h\" nicht einbinden" \
    "help shell/innen.h shell/dienste.h tv" src/help/innen.cpp
pruefe testhelfer "gemeinsam/hilfe.h:1: Fehler: testhelfer darf \"tv/view.h\" nicht einbinden" "calendar dos" tests/helfer.cpp gemeinsam

# The depfile names the stamp and every file read, so that a changed header runs the check again.
grep -q "^$ARBEIT/tiefer.ok:" "$ARBEIT/tiefer.d" || { echo "FEHLER: depfile ohne Stempel"; fehler=1; }
for datei in src/calendar/falsch.cpp src/calendar/falsch.h src/calendar/datum.h src/dos/zeichen.h src/tv/view.h; do
    grep -qF "$BAUM/$datei" "$ARBEIT/tiefer.d" || { echo "FEHLER: depfile ohne $datei"; fehler=1; }
done
exit "$fehler"

# tagmerk-text hands ical and ical-einlesen to its helper tagmerk-text-ical: the tool itself is
# not linked with libical, the two commands work through the helper beside it, and without the
# helper they end with a message instead of doing nothing.
source "$(dirname "$0")/gemeinsam.sh"

export HOME="$ARBEIT/heim" TZ=UTC ASAN_OPTIONS=detect_leaks=0 TAGMERK_DATEN="$ARBEIT"
mkdir -p "$HOME"
TT="$DATEN/tagmerk-text"
fehler=0
fehlschlag() { echo "FEHLER: $*" >&2; fehler=1; }
cd "$ARBEIT"

if command -v ldd >/dev/null && ldd "$TT" | grep -q libical; then fehlschlag "tagmerk-text ist mit libical gebunden"; fi

printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Probe//DE\r\nBEGIN:VEVENT\r\nUID:a@probe\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20260704\r\nRRULE:FREQ=YEARLY\r\nSUMMARY:Probetag\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' > probe.ics
ausgabe="$("$TT" ical-einlesen probe.ics --daten PROBE 2>&1)" || fehlschlag "ical-einlesen: $ausgabe"
grep -qF "1 Gedenktag eingelesen" <<<"$ausgabe" || fehlschlag "ical-einlesen meldet: $ausgabe"
ausgabe="$("$TT" ical --daten PROBE --von 2026 --bis 2027 2>&1)" || fehlschlag "ical: $ausgabe"
grep -qF "SUMMARY:Probetag" <<<"$ausgabe" || fehlschlag "ical schreibt den Gedenktag nicht: $ausgabe"

mkdir allein && cp "$TT" allein/
status=0
ausgabe="$(allein/tagmerk-text ical --daten PROBE 2>&1)" || status=$?
[ "$status" = 1 ] || fehlschlag "ohne Hilfsprogramm Status $status statt 1"
grep -qF "Das Hilfsprogramm tagmerk-text-ical" <<<"$ausgabe" || fehlschlag "ohne Hilfsprogramm: $ausgabe"
exit $fehler

# The command-line conventions of both programs as one table: --help, --version, unknown options,
# the refusal to paint without a terminal, ISO dates and "-" as the template.
source "$(dirname "$0")/gemeinsam.sh"

export HOME="$ARBEIT/heim" TZ=UTC ASAN_OPTIONS=detect_leaks=0
mkdir -p "$HOME"
T="$DATEN/tagmerk"
TT="$DATEN/tagmerk-text"
VORLAGE='$Wochentag$, $Tag$.$Monat$.$Jahr$'
# The version of the project, from which both programs take theirs.
version="$(sed -n 's/^project(tagmerk VERSION \([0-9.]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")"
[ -n "$version" ] || { echo "Keine Version in CMakeLists.txt" >&2; exit 1; }

# status | stream (aus, fehler) | text that stream must hold | command
faelle=(
    "0|aus|Aufruf: tagmerk [daten:BASIS]|$T --help"
    "0|aus|TAGMERK $version|$T --version"
    "0|aus|TAGMERK $version|$T daten:X --version"
    "2|fehler|tagmerk: Unbekannte Option \"--farbe\".|$T --farbe"
    "2|fehler|Aufruf: tagmerk|$T -x"
    "1|fehler|tagmerk braucht ein Terminal; für Skripte gibt es tagmerk-text.|$T"
    "1|fehler|tagmerk braucht ein Terminal; für Skripte gibt es tagmerk-text.|$T --english daten:ANDERE"
    "0|aus|tagmerk-text vorlage DATEI|$TT --help"
    "0|aus|tagmerk-text vorlage DATEI|$TT vorlage --help"
    "0|aus|tagmerk-text $version|$TT --version"
    "2|fehler|tagmerk-text: Unbekannte Option \"--farbe\"; die Aufrufe zeigt tagmerk-text --help.|$TT --farbe"
    "2|fehler|Aufruf:|$TT vorlage heute.zkr --farbe rot"
    "0|aus|Heute ist Freitag, der 25.12.2026|$TT vorlage heute.zkr 2026-12-25"
    "0|aus|Der 24.12.2026 ist ein Donnerstag|$TT vorlage anderer.zkr 2026-12-23 --bis 2026-12-24"
    "2|fehler|Ungültiges Datum \"2026-13\".|$TT vorlage heute.zkr 2026-13"
    "2|fehler|Ungültiges Datum \"5787-04-15\".|$TT vorlage heute.zkr --kalender juedisch 5787-04-15"
    "0|aus|Freitag, 25.12.2026|$TT vorlage - 2026-12-25"
    "0|aus|Donnerstag, 24.12.2026|$TT vorlage - 24.12.2026"
)

fehler=0
for fall in "${faelle[@]}"; do
    IFS='|' read -r status strom text befehl <<<"$fall"
    set +e
    echo "$VORLAGE" | (cd "$ARBEIT" && $befehl) >"$ARBEIT/aus" 2>"$ARBEIT/fehler"
    ist=$?
    set -e
    if [ "$ist" != "$status" ] || ! grep -qF -- "$text" "$ARBEIT/$strom"; then
        echo "FEHLER: $befehl: Status $ist (erwartet $status), $strom ohne \"$text\"" >&2
        cat "$ARBEIT/aus" "$ARBEIT/fehler" >&2
        fehler=1
    fi
done
# Standard output stays empty where the usage goes to standard error.
"$TT" --farbe >"$ARBEIT/aus" 2>/dev/null || true
[ ! -s "$ARBEIT/aus" ] || { echo "FEHLER: Aufruftext einer falschen Option auf der Standardausgabe" >&2; fehler=1; }
exit $fehler

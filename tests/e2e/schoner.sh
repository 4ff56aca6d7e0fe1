# After five idle minutes (on a clock running fifty times as fast) a picture drifts over the
# graphics screen; Enter ends it and is swallowed (right after the start it would end the
# program), and the text screen comes back.
#
# Every wait polls a condition against a generous deadline, so a loaded machine only makes the
# run slower. Five fake minutes are a few real seconds, so the saver may come back whenever the
# run is slow between two keys; the steps after the first picture allow for that.
export TAGMERK_E2E_DATUM="2000-01-01 12:00:00 x50"
source "$(dirname "$0")/gemeinsam.sh"

HEUTE="Heute ist Samstag, der 1.1.2000"
GRAFIKZEILE="▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"

schoner_an() {
    local inhalt
    inhalt="$(bild)"
    grep -qF -- "$GRAFIKZEILE" <<<"$inhalt" && ! grep -qF -- "Heute ist Samstag" <<<"$inhalt"
}
# The captures go to grep as a whole: grep -q leaving early cannot break the pipe under pipefail.
bild_in_farbe() { grep -qE $'\x1b\\[(3[1-7]|9[0-7])m' <<<"$(tmux capture-pane -e -p -t "$SITZUNG")"; }
zeigt() { schirm_zeigt -F -- "$1"; }

# Sends the keys until the check holds. Keys that only ended a returned saver (which swallows
# them) are sent again; otherwise they are sent once. The program's end fails the run unless the
# check waits for it.
tasten_bis() {
    local beschreibung="$1" pruefung="$2"
    shift 2
    local versuch
    for versuch in 1 2 3; do
        tasten "$@"
        warte_bis 20 erreicht_oder_anders "$pruefung" || break
        "$pruefung" && return 0
        if zeigt "ENDE:"; then fehlschlag "Das Programm hat vorzeitig geendet ($beschreibung)."; fi
        warte_bis 20 zeigt "$HEUTE" || fehlschlag "Der Schoner endet nicht."
    done
    fehlschlag "Nicht erreicht: $beschreibung"
}
erreicht_oder_anders() { "$1" || schoner_an || zeigt "ENDE:"; }
zeigt_oder_ende() { zeigt "$1" || zeigt "ENDE:"; }
menue_offen() { zeigt "Bearbeiten"; }
menue_zu() { ! zeigt "Bearbeiten" && zeigt "$HEUTE"; }
beendet() { zeigt "ENDE:0"; }

starte
warte_bis 60 schoner_an || fehlschlag "Der Schoner erscheint nicht."
warte_bis 10 bild_in_farbe || fehlschlag "Kein Bild auf dem Grafikschirm."

tasten Enter
warte_bis 30 zeigt_oder_ende "$HEUTE" || fehlschlag "Der Textschirm kommt nicht zurück."
if zeigt "ENDE:"; then fehlschlag "Die Taste, die den Schoner beendet, hat das Programm erreicht."; fi

# The program still runs: its menu opens and closes, and it ends normally.
tasten_bis "Menü geöffnet" menue_offen M-g
tasten_bis "Menü geschlossen" menue_zu Escape
tasten_bis "Programmende" beendet M-x

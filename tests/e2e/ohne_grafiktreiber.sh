# Without "EGAVGA.BGI" the three-line German message is written and the exit status is 0.
source "$(dirname "$0")/gemeinsam.sh"

cp "$OHNE_SUCHE" "$ARBEIT/"
cp "$(dirname "$OHNE_SUCHE")/TAGMERK.PRF" "$ARBEIT/"
PROGRAMMNAME="$(basename "$OHNE_SUCHE")"
rm -f "$ARBEIT/EGAVGA.BGI"
starte
warte_auf "ENDE:0"
schirm_zeigt -xF -- "Die Datei EGAVGA.BGI konnte nicht gelesen werden." || fehlschlag "erste Zeile"
schirm_zeigt -xF -- "Bitte überprüfen Sie, ob sich diese Datei im selben Verzeichnis" || fehlschlag "zweite Zeile"
schirm_zeigt -xF -- "wie TAGMERK.EXE befindet." || fehlschlag "dritte Zeile"

# Without "EGAVGA.BGI" the three-line German message is written and the exit status is 0. The
# search stays in the data directory and the shared folder, so the message comes at once.
source "$(dirname "$0")/gemeinsam.sh"

rm -f "$ARBEIT/EGAVGA.BGI"
starte
warte_auf "ENDE:0"
schirm_zeigt -xF -- "Die Datei EGAVGA.BGI konnte nicht gelesen werden." || fehlschlag "erste Zeile"
schirm_zeigt -xF -- "Bitte überprüfen Sie, ob sich diese Datei im selben Verzeichnis" || fehlschlag "zweite Zeile"
schirm_zeigt -xF -- "wie TAGMERK.EXE befindet." || fehlschlag "dritte Zeile"

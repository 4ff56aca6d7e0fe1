# A run-time error (a configuration file that cannot be read) gives the terminal back, writes
# the German report and waits for Enter; the exit status is 0.
source "$(dirname "$0")/gemeinsam.sh"

rm -f "$ARBEIT/TAGMERK.INI"
mkdir "$ARBEIT/TAGMERK.INI"
starte
warte_auf "Bitte drücken Sie ENTER!"
schirm_zeigt -F -- "Programm beendet. Der Fehler hat die Adresse" || fehlschlag "Adresszeile"
if schirm_zeigt -F -- "ENDE:"; then fehlschlag "beendet ohne Enter"; fi
tasten Enter
warte_auf "ENDE:0"
schirm_zeigt -xF -- "Fehler beim Lesen einer Datei." || fehlschlag "Zeile der Fehlernummer"
schirm_zeigt -xF -- "Zuletzt behandelte Datei: TAGMERK.INI" || fehlschlag "Zeile der letzten Datei"

# A new template file in the data directory opens the table editor at start with its name.
source "$(dirname "$0")/gemeinsam.sh"

printf 'Neu: $Tag$.$Monat$.$Jahr$\n' > "$ARBEIT/frisch.zkr"
starte
warte_auf "Bitte ergänzen Sie die Angaben zu"
tasten Enter
warte_auf "FRISCH"
schirm_zeigt -- "heute.*Heute" || fehlschlag "die bekannten Vorlagen fehlen in der Tabelle"

# A new template file in the data directory opens the table editor at start with its name, as it
# is on disk and of any length; once its row is filled in, its function key shows it.
source "$(dirname "$0")/gemeinsam.sh"

printf 'Neu: $Tag$.$Monat$.$Jahr$\n' > "$ARBEIT/Geburtstage_der_Familie.zkr"
starte
warte_auf "Bitte ergänzen Sie die Angaben zu"
tasten Enter
warte_auf "Geburts»"
schirm_zeigt -- "heute.*Heute" || fehlschlag "die bekannten Vorlagen fehlen in der Tabelle"
# Three rows down to the new one, then its command, menu, key and explanation.
tasten Down Down Down
tasten "~G~eburtstage" Tab "Anderer Tag" Tab
tasten -l F5
tasten Tab "Geburtstage der Familie" Enter
warte_bis_weg "Geburts»"
grep -q "^Geburtstage_der_Familie ~G~eburtstage Anderer Tag F5  Geburtstage der Familie" "$ARBEIT/TAGMERK.INI" ||
    fehlschlag "die Zeile der Vorlage trägt nicht ihren ganzen Namen: $(cat "$ARBEIT/TAGMERK.INI")"
tasten F5
warte_auf "Welches Datum soll ich anzeigen?"
tasten Enter
warte_auf "Neu: 1.1.2000"
tasten M-x
warte_auf "ENDE:0"

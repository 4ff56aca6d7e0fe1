# Templates as a user handles them: the shipped template, written in UTF-8, shows its umlauts in
# the editor; a template deleted in the program leaves the configuration and its menu.
source "$(dirname "$0")/gemeinsam.sh"

printf 'Probe: $Tag$\r\n' > "$ARBEIT/probe.zkr"
printf 'probe    ~P~robe       Details         Eine Probe\r\n' >> "$ARBEIT/TAGMERK.INI"
starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten Right
tasten M-v l
warte_auf "Dateiname:"
tasten -l heute.zkr
tasten Enter
warte_auf 'Heute ist $Wochentag$'
tasten M-F3
warte_bis_weg 'Heute ist $Wochentag$'

tasten M-d
warte_auf "Probe"
tasten Escape
warte_bis_weg "Probe"
tasten M-v ö
warte_auf "Löschen"
tasten -l probe.zkr
tasten Enter
warte_auf "Soll die Datei probe.zkr gelöscht"
tasten Enter
warte_bis_weg "Soll die Datei probe.zkr"
[ ! -e "$ARBEIT/probe.zkr" ] || fehlschlag "die Vorlage ist noch da"
grep -qi "^probe" "$ARBEIT/TAGMERK.INI" && fehlschlag "ihre Zeile steht noch in TAGMERK.INI"
tasten M-d
warte_auf_muster '│ Details +F4 │' "das Menü Details geht nicht auf"
schirm_zeigt -F -- "Probe" && fehlschlag "ihr Menüpunkt ist noch da"
tasten Escape
tasten M-x
warte_auf "ENDE:0"

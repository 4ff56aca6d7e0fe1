# A memorial day typed into the memorial-day window shows in the template of its day, is still
# there after the program has ended and started again, and is gone after it was deleted.
source "$(dirname "$0")/gemeinsam.sh"

neustart() {
    tasten M-x
    warte_auf "ENDE:0"
    tmux kill-session -t "$SITZUNG"
    starte
    warte_auf "Heute ist Samstag, der 1.1.2000"
}

oeffne_gedenkfenster() {
    tasten M-g
    warte_auf "Bearbeiten"
    tasten b
    warte_auf "Gedenktage"
}

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
oeffne_gedenkfenster
warte_auf "Keine Einträge"
# A first entry by typing and Tab alone: the window opens on the day field.
tasten 3 0 Tab 1 1 Tab
tasten "Tante Wilma"
tasten Enter
warte_auf "Eintrag Nr. 1 von 1"
schirm_zeigt -F -- "Tante Wilma" || fehlschlag "der eingefügte Eintrag wird nicht gezeigt"
tasten Escape
warte_bis_weg "Eintrag Nr."

tasten F3
warte_auf "Welches Datum soll ich anzeigen?"
tasten M-t 30 M-m 11 M-j 2000 Enter
warte_auf "Historisch: Tante Wilma"

neustart
oeffne_gedenkfenster
warte_auf "Eintrag Nr. 1 von 1"
schirm_zeigt -F -- "Tante Wilma" || fehlschlag "der Eintrag fehlt nach dem Neustart"
tasten M-l
warte_auf "gelöscht werden?"
tasten M-n
warte_bis_weg "gelöscht werden?"
schirm_zeigt -F -- "Eintrag Nr. 1 von 1" || fehlschlag "Nein hat den Eintrag gelöscht"
tasten M-l
warte_auf "gelöscht werden?"
tasten M-j
warte_auf "Keine Einträge"
tasten Escape
warte_bis_weg "Eintrag Nr."

neustart
oeffne_gedenkfenster
warte_auf "Keine Einträge"
tasten Escape
tasten M-x
warte_auf "ENDE:0"

# "/english" gives English titles and buttons in a confirmation box; the program's own German
# question stays German.
source "$(dirname "$0")/gemeinsam.sh"

starte /english
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten Down
tasten M-v
warte_auf "Vorlage löschen"
tasten "ö"
warte_auf "Cancel"
tasten C-a C-k
tasten "anderer.zkr" Enter
warte_auf "Confirm"
warte_auf "Soll die Datei anderer.zkr gelöscht"

bild | grep -F "Yes" | grep -qF "No" || fehlschlag "die Knöpfe Yes und No fehlen"
bild | grep -F "Yes" | grep -qE "Ja|Nein" && fehlschlag "deutsche Knopftexte"
schirm_zeigt -F -- "Frage" && fehlschlag "deutscher Titel"
tasten Escape
warte_bis_weg "Confirm"
[ -f "$ARBEIT/anderer.zkr" ] || fehlschlag "die Vorlage wurde trotz Abbruch gelöscht"
tasten M-x
warte_auf "ENDE:0"

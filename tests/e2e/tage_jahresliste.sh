# The year list with its defaults: the Gregorian years from 1000 to 2500 with Easter on 22 March,
# ten to a line, right-aligned in seven columns.
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten M-e
warte_auf "Jahre nach Bedingung"
tasten n
warte_auf "Welche Bedingung soll erfüllt sein?"
warte_auf "22. März"
tasten Enter
warte_auf "Gregorianische Jahre mit Ostern am 22. März"
warte_auf "   1041   1136   1383   1478   1573   1598   1693   1761   1818   2285"
warte_auf_muster '║   2353   2437 +[▒■▼]' "die zweite Zeile fehlt"
tasten M-x
warte_auf "ENDE:0"

# The tutorial's lesson 1 in the real program: chosen from the help menu, it explains each step in
# its framed box, performs the keys asked for, types the date by itself and shows 15 Nisan 5750
# as 10.4.1990; Escape ends it and the program takes the user's keys again.
source "$(dirname "$0")/gemeinsam.sh"

beginne_lektion1() {
    tasten M-h
    warte_auf "Lernprogramm ..."
    tasten l
    warte_auf "Drücken Sie je nach gewünschter Lektion auf 1, 2 oder 3."
    tasten 1
    warte_auf "Lernprogramm - Lektion 1"
    tasten Enter
    warte_auf "Willkommen zur Lektion 1!"
    schirm_zeigt -F -- "╔══════" || fehlschlag "die Erklärung steht nicht in ihrem Rahmen"
    warte_auf "Drücken Sie F3, um ein anderes Datum einzugeben."
}

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
# A key other than the one asked for is swallowed. The lesson's step shows no trace of it, so
# Escape, which ends the lesson and leaves the windows as they are, shows that it was handled;
# the lesson then starts again.
beginne_lektion1
tasten F4 Escape
warte_bis_weg "Drücken Sie F3, um ein anderes Datum einzugeben."
schirm_zeigt -F -- "Einzelheiten zum" && fehlschlag "eine andere Taste als die verlangte wurde ausgeführt"
beginne_lektion1
tasten F3
warte_auf "Welches Datum soll ich anzeigen?"
warte_auf "Mit Alt+D wählen Sie den jüdischen Kalender."
tasten M-d
warte_auf "Mit Alt+T kommen Sie in das Feld \"Tag\"."
tasten M-t
warte_auf "Mit Alt+M kommen Sie in das Feld \"Monat\"."
tasten M-m
warte_auf "Mit Alt+J kommen Sie in das Feld \"Jahr\"."
tasten M-j
warte_auf "Drücken Sie die EINGABETASTE, um das Datum umzurechnen."
tasten Enter
warte_auf "═ 10.4.1990 ═"
warte_auf "Der 15. Nisan 5750 ist der 10.4.1990 (gregorianisch)."
tasten Escape
warte_bis_weg "Der 15. Nisan 5750 ist der 10.4.1990"
tasten F4
warte_auf "Einzelheiten zum 10.4.1990"
tasten M-x
warte_auf "ENDE:0"

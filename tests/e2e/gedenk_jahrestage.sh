# A memorial day on 14 Adar is shown on 14 Adar II of a leap year as celebrated, on 14 Adar I
# once the set's rule is the Jahrzeit, and the rule is still the set's after a new start.
TAGMERK_E2E_DATUM="2027-02-18 12:00:00"
source "$(dirname "$0")/gemeinsam.sh"

oeffne_gedenkfenster() {
    tasten M-g
    warte_auf "Bearbeiten"
    tasten b
    warte_auf "Jahrestage in Jahren ohne ihren Tag"
}

zeige_tag() {
    tasten F3
    warte_auf "Welches Datum soll ich anzeigen?"
    tasten M-t "$1" M-m "$2" M-j "$3" Enter
    warte_auf "Der $1.$2.$3 ist"
}

starte
warte_auf "Heute ist Donnerstag, der 18.2.2027"
oeffne_gedenkfenster
tasten 1 4 Tab
tasten M-i Right
tasten M-m BSpace 6 Tab
tasten M-b Purim
warte_auf "Hinweis: wird in Schaltjahren am 14. Adar II angezeigt."
schirm_zeigt -F -- "Jahrestage in Jahren ohne ihren Tag: wie gefeiert" || fehlschlag "die Regel des Satzes fehlt"
tasten M-e
warte_auf "von 1 "
tasten Escape
warte_bis_weg "Jahrestage in Jahren"

zeige_tag 23 3 2027
schirm_zeigt -F -- "Purim (jüd.)" || fehlschlag "Purim fehlt am 14. WeAdar"
zeige_tag 21 2 2027
schirm_zeigt_nicht -F -- "Purim (jüd.)" || fehlschlag "Purim schon am 14. Adar I"

oeffne_gedenkfenster
tasten M-g
warte_auf "wie gefeiert (Geburtstage)"
tasten Down Enter
warte_auf "Jahrestage in Jahren ohne ihren Tag: als Jahrzeit"
tasten Escape
warte_bis_weg "Jahrestage in Jahren"
zeige_tag 22 2 2027
zeige_tag 21 2 2027
warte_bis "$FRIST" schirm_zeigt -F -- "Purim (jüd.)" || fehlschlag "Purim fehlt am 14. Adar I"

tasten M-x
warte_auf "ENDE:0"
tmux kill-session -t "$SITZUNG"
starte
warte_auf "Heute ist Donnerstag, der 18.2.2027"
oeffne_gedenkfenster
schirm_zeigt -F -- "Jahrestage in Jahren ohne ihren Tag: als Jahrzeit" || fehlschlag "die Regel ging verloren"
tasten Escape
tasten M-x
warte_auf "ENDE:0"

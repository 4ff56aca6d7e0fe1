# The terminal's size: one line of hint on a terminal smaller than 80 x 24, at start and after a
# resize, and no key reaches the program meanwhile; the program goes on once it is large enough.
# The month sheet lays itself out again when the terminal grows or shrinks; at 80 x 24 the
# memorial-day window keeps its bottom frame free of button shadows.
source "$(dirname "$0")/gemeinsam.sh"

groesse() { tmux resize-window -t "$SITZUNG" -x "$1" -y "$2"; }
zeile() { bild | sed -n "$1p"; }

BREITE=60 HOEHE=20 starte
warte_auf "TAGMERK braucht mindestens 80 x 24 Zeichen; dieses Terminal"
warte_auf "hat 60 x 20."
# Enter right after the start would end the program; on the hint it does nothing.
tasten Enter
groesse 80 24
warte_auf "Heute ist Samstag, der 1.1.2000"
schirm_zeigt -F "ENDE:" && fehlschlag "Enter on the hint ended the program"

tasten M-k
warte_auf "Januar 2000"
groesse 132 43
warte_auf "Dezember 1999"
warte_auf "Februar 2000"
groesse 100 30
warte_bis_weg "Februar 2000"
warte_auf_muster "║ +Januar 2000 +║" "the sheet at 100 columns has no right border"
tasten Escape
warte_bis_weg "Kalenderblatt"

groesse 80 24
warte_bis "$FRIST" schirm_zeigt -F "Heute ist Samstag" || fehlschlag "no Heute window at 80 x 24"
tasten F10 Right Right Right Right Enter Enter
warte_auf "Bede"
zeile 23 | grep -q "^╚═" || fehlschlag "the memorial-day window's bottom frame is not in row 23"
zeile 23 | grep -q "▀" && fehlschlag "button shadows on the memorial-day window's bottom frame"
tasten Escape
warte_bis_weg "Bede"

groesse 70 22
warte_auf "TAGMERK braucht mindestens 80 x 24 Zeichen; dieses Terminal hat 70 x"
groesse 80 25
warte_auf "Heute ist Samstag"
tasten M-x
warte_auf "ENDE:0"

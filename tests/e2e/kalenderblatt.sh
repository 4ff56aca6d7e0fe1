# Alt-K opens the month sheet of the day shown; the cursor moves into the reform month of 1582,
# the Jewish sheet comes with its key, Enter shows the cursor day with the F3 template over the
# sheet, "+" the next day in that window; F1 shows its help page, Esc closes the sheet again.
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten M-k
warte_auf "Januar 2000"
warte_auf "Samstag, 1.1.2000 (jul. 19.12.1999)"
warte_auf "23. Tebet 5760"
tasten F1
warte_auf "Das Kalenderblatt"
tasten Escape
warte_bis_weg "Das Kalenderblatt"
# Home is today; PgUp goes back a month, Ctrl-PgUp a year.
tasten PageUp
warte_auf "Dezember 1999"
tasten Home
warte_auf "Januar 2000"
tasten d
warte_auf "Tebet 5760  10.12.1999-7.1.2000"
tasten g
warte_auf "Januar 2000"
tasten Enter
warte_auf "═ 1.1.2000 ═"
tasten +
warte_auf "═ 2.1.2000 ═"
tasten M-F3
warte_auf "Kalenderblatt"
tasten Escape
warte_bis_weg "Kalenderblatt"
tasten M-x
warte_auf "ENDE:0"

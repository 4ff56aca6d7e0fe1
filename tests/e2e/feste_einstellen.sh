# Extras › "Feste und Feiertage": Bavaria and the Perikopen names chosen with the keys of the
# terminal; the month sheet then shows Neujahr as a public holiday, the Details page names the
# Sunday by the order of readings, and the choice is in TAGMERK.INI for the next start.
source "$(dirname "$0")/gemeinsam.sh"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten Down
tasten M-e
warte_auf "Feste und Feiertage ..."
tasten f
warte_auf "Land mit seinen gesetzlichen Feiertagen:"
tasten Down Down
warte_auf "(•) Bayern"
tasten Tab Tab Tab Space
warte_auf "[X] Evangelische Sonntagsnamen nach der Perikopenordnung"
tasten Enter
warte_bis_weg "Land mit seinen gesetzlichen Feiertagen:"
grep -q "^Feste:Land=BY Juedisch=diaspora RoschChodesch=nein Islamisch=ja Koptisch=ja Perikopen=ja" "$ARBEIT/TAGMERK.INI" ||
    fehlschlag "TAGMERK.INI: $(cat "$ARBEIT/TAGMERK.INI")"
tasten M-k
warte_auf "Sonntag, Feiertag"
warte_auf "Feiertag: Neujahr"
tasten Right Enter
warte_auf "═ 2.1.2000 ═"
tasten F4
warte_auf "2. Sonntag nach dem Christfest"
tasten M-x
warte_auf "ENDE:0"

# A terminal without UTF-8 (LANG=C): the frames are drawn with the terminal's line-drawing
# characters (tmux shows their ACS letters: l q k, x, m q j) and umlauts are written out.
source "$(dirname "$0")/gemeinsam.sh"

starte_befehl "cd '$ARBEIT' && TAGMERK_DATEN='$ARBEIT' HOME='$ARBEIT' LANG=C LC_ALL=C TZ=UTC ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 $(falsche_uhr) ./$PROGRAMMNAME"
warte_auf "Heute ist Samstag, der 1.1.2000"
schirm_zeigt -F -- "  juedisch " || fehlschlag "ü nicht als ue geschrieben"
schirm_zeigt -F -- "  roemisch " || fehlschlag "ö nicht als oe geschrieben"
schirm_zeigt -E -- '^lq.*qqq Heute qqq.*qk$' || fehlschlag "obere Rahmenlinie"
schirm_zeigt -E -- '^mqqqqqqqqqq.*j$' || fehlschlag "untere Rahmenlinie"
schirm_zeigt -E -- '^x  julianisch +[0-9.]+ +a$' || fehlschlag "Rahmen und Bildlaufleiste neben dem Text"
if schirm_zeigt -E -- '[^ -~]'; then fehlschlag "Zeichen außerhalb von ASCII"; fi
tasten F10 Down
warte_auf "Vorlage laden"
# A written-out umlaut takes the place of a blank, so the menu's right frame stays in its column.
schirm_zeigt -E -- '^xx Vorlagen pruefen       x' || fehlschlag "Menüzeile mit ue"
schirm_zeigt -E -- '^xx Vorlage loeschen ...   x' || fehlschlag "Menüzeile mit oe"
tasten Escape Escape M-x
warte_auf "ENDE:0"

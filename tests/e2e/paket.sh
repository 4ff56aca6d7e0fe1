# The Debian package made by cpack from this build: it lists the installed files, its control
# fields carry the found Depends and the German description, and the programs unpacked from it
# (stripped) run: tagmerk starts in the terminal, tagmerk-text renders a shipped template.
source "$(dirname "$0")/gemeinsam.sh"

BAU="$(dirname "$DATEN")"
cpack -G DEB --config "$BAU/CPackConfig.cmake" -B "$ARBEIT/paket" >/dev/null 2>&1 || fehlschlag "cpack"
PAKET="$(ls "$ARBEIT"/paket/tagmerk_*_*.deb)"
[ "$(basename "$PAKET")" = "tagmerk_$("$DATEN/tagmerk-text" --version | cut -d' ' -f2)_$(dpkg --print-architecture).deb" ] ||
    fehlschlag "Name des Pakets: $PAKET"

inhalt="$(dpkg-deb -c "$PAKET" | awk '{print $6}')"
for datei in ./usr/bin/tagmerk ./usr/bin/tagmerk-text ./usr/share/tagmerk/TAGMERK.TVR ./usr/share/tagmerk/EGAVGA.BGI \
             ./usr/share/tagmerk/SCHONER.BMP ./usr/share/tagmerk/TAGMERK.DTN ./usr/share/tagmerk/TAGMERK.INI \
             ./usr/share/tagmerk/TAGMERK.PRF ./usr/share/tagmerk/heute.zkr ./usr/share/tagmerk/anderer.zkr \
             ./usr/share/tagmerk/details.zkr ./usr/share/tagmerk/lektion2.txt ./usr/share/tagmerk/lernen.inh \
             ./usr/share/man/man1/tagmerk.1.gz ./usr/share/man/man1/tagmerk-text.1.gz \
             ./usr/share/bash-completion/completions/tagmerk-text ./usr/share/doc/tagmerk/README.md \
             ./usr/share/doc/tagmerk/copyright; do
    grep -qxF -- "$datei" <<<"$inhalt" || fehlschlag "im Paket fehlt $datei"
done
grep -q -- '^\./usr/share/tagmerk/TAGMERK\.IDX' <<<"$inhalt" && fehlschlag "ein Gedenktagssatz im Paket"

abhaengig="$(dpkg-deb -f "$PAKET" Depends)"
for bibliothek in libc6 libstdc++6 libncursesw6; do
    namen="$(tr ',' '\n' <<<"$abhaengig" | awk '{print $1}')"
    grep -qxF "$bibliothek" <<<"$namen" || fehlschlag "Depends ohne $bibliothek: $abhaengig"
done
beschreibung="$(dpkg-deb -f "$PAKET" Description)"
grep -qF "Kalender-Werkbank für das Terminal" <<<"$beschreibung" || fehlschlag "Beschreibung: $beschreibung"

dpkg-deb -x "$PAKET" "$ARBEIT/wurzel"
U="$ARBEIT/wurzel/usr"
cmp -s "$U/bin/tagmerk" "$DATEN/tagmerk" && fehlschlag "das Programm im Paket ist nicht gestrippt"
HEIM="$ARBEIT/heim"
mkdir -p "$HEIM"
ausgabe="$(cd "$ARBEIT" && env HOME="$HEIM" TZ=UTC ASAN_OPTIONS=detect_leaks=0 "$U/bin/tagmerk-text" vorlage heute.zkr 2026-12-25)" ||
    fehlschlag "tagmerk-text aus dem Paket"
grep -qF "Heute ist Freitag, der 25.12.2026" <<<"$ausgabe" || fehlschlag "tagmerk-text: $ausgabe"
# The shipped memorial days are read in from the shared folder into a set of the current directory.
ausgabe="$(cd "$HEIM" && env HOME="$HEIM" ASAN_OPTIONS=detect_leaks=0 "$U/bin/tagmerk-text" einlesen TAGMERK.DTN --daten PROBE)" ||
    fehlschlag "einlesen TAGMERK.DTN aus dem Paket"
grep -qE "^[1-9][0-9]* Gedenktage eingelesen\.$" <<<"$ausgabe" || fehlschlag "einlesen: $ausgabe"

starte_befehl "cd '$ARBEIT' && HOME='$HEIM' LANG=C.UTF-8 TZ=UTC ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0 $(falsche_uhr) '$U/bin/tagmerk'"
warte_auf "Heute ist Samstag, der 1.1.2000" || fehlschlag "tagmerk aus dem Paket startet nicht"
tasten Enter
warte_auf "ENDE:0"

# The installed program: `cmake --install --strip` into a temporary prefix, HOME in a temporary
# folder. The first start (from another directory) creates the data directory and shows
# "Heute"; a memorial day entered there is listed by the installed tagmerk-text run from yet
# another directory; nothing under the prefix changes.
source "$(dirname "$0")/gemeinsam.sh"

BAU="$(dirname "$DATEN")"
P="$ARBEIT/prefix"
HEIM="$ARBEIT/heim"
mkdir -p "$HEIM" "$ARBEIT/woanders" "$ARBEIT/anderswo"
cmake --install "$BAU" --prefix "$P" --strip >/dev/null || fehlschlag "cmake --install"
liste() { find "$P" -printf '%p %s %T@ %m\n' | sort; }
vorher="$(liste)"

for datei in bin/tagmerk bin/tagmerk-text lib/tagmerk/tagmerk-text-ical share/tagmerk/TAGMERK.TVR share/tagmerk/EGAVGA.BGI \
             share/tagmerk/SCHONER.BMP share/tagmerk/TAGMERK.DTN share/tagmerk/TAGMERK.INI \
             share/tagmerk/TAGMERK.PRF share/tagmerk/heute.zkr share/tagmerk/lektion1.txt \
             share/tagmerk/lernen.idx share/man/man1/tagmerk.1.gz share/man/man1/tagmerk-text.1.gz \
             share/bash-completion/completions/tagmerk-text share/doc/tagmerk/README.md share/doc/tagmerk/copyright; do
    [ -f "$P/$datei" ] || fehlschlag "nicht installiert: $datei"
done

umgebung="HOME='$HEIM' LANG=C.UTF-8 TZ=UTC ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"
tmux new-session -d -s "$SITZUNG" -x 80 -y 25 \
    "cd '$ARBEIT/woanders' && $umgebung LD_PRELOAD='$FAKETIME_BIBLIOTHEK' FAKETIME='@$DATUM' '$P/bin/tagmerk'; echo ENDE:\$?; sleep 600"
warte_auf "Heute ist Samstag, der 1.1.2000" || fehlschlag "der erste Start zeigt Heute nicht"
DATENORDNER="$HEIM/.local/share/tagmerk"
for datei in TAGMERK.INI heute.zkr anderer.zkr details.zkr lernen.idx; do
    [ -f "$DATENORDNER/$datei" ] || fehlschlag "im Datenverzeichnis fehlt $datei"
done

tasten M-g
warte_auf "Bearbeiten"
tasten b
warte_auf "Keine Einträge"
tasten 3 0 Tab 1 1 Tab
tasten "Tante Wilma Müller"
tasten Enter
warte_auf "Eintrag Nr. 1 von 1"
tasten Escape
warte_bis_weg "Eintrag Nr."
# The overview is saved in the data directory, in UTF-8.
tasten M-g
warte_auf "Bearbeiten"
tasten s
warte_auf "Datei zum Speichern der Übersicht"
tasten C-y "liste.txt" Enter
warte_bis_weg "Datei zum Speichern der Übersicht"
tasten M-x
warte_auf "ENDE:0"
[ -f "$DATENORDNER/TAGMERK.IDX" ] || fehlschlag "der Satz liegt nicht im Datenverzeichnis"
grep -qF "Tante Wilma Müller" "$DATENORDNER/liste.txt" || fehlschlag "Übersicht nicht in UTF-8: $(cat -v "$DATENORDNER/liste.txt")"

ausgabe="$(cd "$ARBEIT/anderswo" && env HOME="$HEIM" TZ=UTC ASAN_OPTIONS=detect_leaks=0 \
           "$P/bin/tagmerk-text" vorlage anderer.zkr 2000-11-30)" || fehlschlag "tagmerk-text vorlage"
grep -qF "Tante Wilma Müller" <<<"$ausgabe" || fehlschlag "tagmerk-text kennt den Gedenktag nicht: $ausgabe"
# ical runs in the installed helper.
ausgabe="$(cd "$ARBEIT/anderswo" && env HOME="$HEIM" TZ=UTC ASAN_OPTIONS=detect_leaks=0 \
           "$P/bin/tagmerk-text" ical --daten "$DATENORDNER/TAGMERK" --von 2000 --bis 2000)" || fehlschlag "tagmerk-text ical"
grep -qF "SUMMARY:Tante Wilma Müller" <<<"$ausgabe" || fehlschlag "tagmerk-text ical ohne den Gedenktag: $ausgabe"

# A data directory that cannot be made: one message naming it, status 1, before the screen changes.
tmux kill-session -t "$SITZUNG"
tmux new-session -d -s "$SITZUNG" -x 80 -y 25 \
    "cd '$ARBEIT/woanders' && $umgebung TAGMERK_DATEN=/dev/null/tagmerk '$P/bin/tagmerk'; echo ENDE:\$?; sleep 600"
warte_auf "ENDE:1"
schirm_zeigt -xF -- "tagmerk: Das Datenverzeichnis /dev/null/tagmerk kann nicht angelegt werden." ||
    fehlschlag "Meldung für ein Datenverzeichnis, das sich nicht anlegen lässt"

[ "$(liste)" = "$vorher" ] || fehlschlag "unter dem Präfix hat sich etwas geändert: $(diff <(echo "$vorher") <(liste))"

# The man pages are clean. They are checked against the installed prefix only: the references
# to each other are found there, and no manual database of the system takes part.
man1="$P/share/man/man1"
# German: no hyphenation, a German header and an ISO date, German section titles.
for seite in tagmerk tagmerk-text; do
    quelle="$(gzip -dc "$man1/$seite.1.gz")"
    lint="$(MANPATH="$P/share/man" mandoc -T lint -W all <<<"$quelle" 2>&1 || true)"
    [ -z "$lint" ] || fehlschlag "mandoc -T lint $seite.1: $lint"
    grep -qx '\.nh' <<<"$quelle" || fehlschlag "$seite.1 wird getrennt"
    grep -qE '^\.TH "[A-Z-]+" "1" "[0-9]{4}-[0-9]{2}-[0-9]{2}" "TAGMERK [0-9.]+" "TAGMERK-Handbuch"$' <<<"$quelle" ||
        fehlschlag "Kopf von $seite.1: $(grep '^\.TH' <<<"$quelle")"
    grep -qx '\.SH "BEZEICHNUNG"' <<<"$quelle" || fehlschlag "$seite.1 ohne BEZEICHNUNG"
    grep -q 'SYNOPSIS\|General Commands' <<<"$quelle" && fehlschlag "englische Titel in $seite.1"
done

# The completion offers commands, calendars, conditions and templates.
ergaenze() {
    (cd "$DATENORDNER" && bash -c 'shopt -s extglob; source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1));
                                   _tagmerk_text; printf "%s\n" "${COMPREPLY[@]}"' _ \
        "$P/share/bash-completion/completions/tagmerk-text" "$@" | sort | tr '\n' ' ')
}
[ "$(ergaenze tagmerk-text u)" = "uebersicht " ] || fehlschlag "Befehl: $(ergaenze tagmerk-text u)"
[ "$(ergaenze tagmerk-text i)" = "ical ical-einlesen " ] || fehlschlag "Befehl: $(ergaenze tagmerk-text i)"
[ "$(ergaenze tagmerk-text monat --)" = "--daten --jahrestage --kalender --markiert " ] || fehlschlag "Optionen von monat"
[ "$(ergaenze tagmerk-text ical --jahrestage j)" = "jahrzeit jahrzeit-beide " ] || fehlschlag "Regeln: $(ergaenze tagmerk-text ical --jahrestage j)"
[ "$(ergaenze tagmerk-text vorlage --kalender ju)" = "juedisch julianisch " ] || fehlschlag "Kalender"
[ "$(ergaenze tagmerk-text jahre o)" = "ostern-gregorianisch ostern-julianisch " ] || fehlschlag "Bedingung"
[ "$(ergaenze tagmerk-text vorlage h)" = "heute.zkr " ] || fehlschlag "Vorlage: $(ergaenze tagmerk-text vorlage h)"
# Elsewhere the templates of the data directory and the shipped ones, as the tool finds them.
touch "$ARBEIT/anderswo/eigene.zkr"
ergaenze_anderswo() {
    (cd "$ARBEIT/anderswo" && HOME="$HEIM" bash -c 'shopt -s extglob; source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1));
                                   _tagmerk_text; printf "%s\n" "${COMPREPLY[@]}"' _ \
        "$P/share/bash-completion/completions/tagmerk-text" "$@" | sort | tr '\n' ' ')
}
[ "$(ergaenze_anderswo tagmerk-text vorlage "")" = "anderer.zkr details.zkr eigene.zkr heute.zkr " ] ||
    fehlschlag "Vorlagen anderswo: $(ergaenze_anderswo tagmerk-text vorlage "")"
[ "$(ergaenze tagmerk-text uebersicht --daten T)" = "TAGMERK " ] || fehlschlag "Satz: $(ergaenze tagmerk-text uebersicht --daten T)"
# Without a data directory the shipped templates.
rm -r "$DATENORDNER"
[ "$(ergaenze_anderswo tagmerk-text vorlage d)" = "details.zkr " ] ||
    fehlschlag "mitgelieferte Vorlagen: $(ergaenze_anderswo tagmerk-text vorlage d)"

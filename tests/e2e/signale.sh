# The program ended from outside: SIGHUP (also from a killed tmux session) and SIGTERM keep every
# confirmed memorial day, drop what was half typed, leave no lock or working copy behind and end
# with status 1 (0 for SIGTERM). An unknown terminal type is named before the screen is taken.
source "$(dirname "$0")/gemeinsam.sh"

WERKZEUG="$(dirname "$PROGRAMM")/tagmerk-text"

# The process id of the program in the pane (the shell's child).
programm_pid() { ps -o pid= --ppid "$(tmux display -p -t "$SITZUNG" '#{pane_pid}')" | head -1 | tr -d ' '; }

eintraege() { (cd "$ARBEIT" && "$WERKZEUG" uebersicht --daten TAGMERK); }

keine_reste() {
    local reste
    reste="$(cd "$ARBEIT" && ls -a | grep -Ei '\.sperre$|zkr_tmp|\.neu$|\.wechsel$' || true)"
    [ -z "$reste" ] || fehlschlag "übrig geblieben: $reste"
}

# Starts the program and enters one memorial day (the set then has $3), then types a second one without confirming it.
trage_ein() {
    starte
    warte_auf "Heute ist Samstag, der 1.1.2000"
    tasten M-g
    warte_auf "Bearbeiten"
    tasten b
    warte_auf "Gedenktage"
    tasten M-w
    tasten M-t BSpace BSpace "$1" M-m BSpace BSpace 11 M-b "$2" Enter
    warte_auf "von $3 "
    tasten M-w M-t BSpace BSpace 12 M-b "Halb getippt"
    warte_auf "Halb getippt"
}

beendet_mit() {
    warte_auf "ENDE:$1"
    tmux kill-session -t "$SITZUNG"
}

export ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0

trage_ein 20 "Erster Tag" 1
kill -HUP "$(programm_pid)"
beendet_mit 1
eintraege | grep -qF "Erster Tag" || fehlschlag "nach SIGHUP fehlt der bestätigte Eintrag"
eintraege | grep -qF "Halb getippt" && fehlschlag "nach SIGHUP ist der halb getippte Eintrag gespeichert"
keine_reste

trage_ein 21 "Zweiter Tag" 2
kill -TERM "$(programm_pid)"
beendet_mit 0
eintraege | grep -qF "Zweiter Tag" || fehlschlag "nach SIGTERM fehlt der bestätigte Eintrag"
keine_reste

trage_ein 22 "Dritter Tag" 3
PID="$(programm_pid)"
tmux kill-session -t "$SITZUNG"
warte_bis "$FRIST" bash -c "! kill -0 $PID 2>/dev/null" || fehlschlag "das Programm läuft nach dem Ende der Sitzung weiter"
[ "$(eintraege | grep -cF -e "Erster Tag" -e "Zweiter Tag" -e "Dritter Tag")" = 3 ] ||
    fehlschlag "nach dem Ende der tmux-Sitzung fehlen Einträge: $(eintraege)"
eintraege | grep -qF "Halb getippt" && fehlschlag "ein halb getippter Eintrag ist gespeichert"
keine_reste

# Unknown, unset and unsuitable terminal types.
for typ in kein-solches-terminal "" dumb; do
    starte_befehl "cd '$ARBEIT' && TERM='$typ' TAGMERK_DATEN='$ARBEIT' HOME='$ARBEIT' LANG=C.UTF-8 ./$PROGRAMMNAME"
    warte_auf "Bitte TERM auf den Typ des Terminals setzen"
    schirm_zeigt -F -- "Der Terminaltyp" || fehlschlag "TERM='$typ' wird nicht genannt"
    beendet_mit 1
done

#!/usr/bin/env bash
# The write calls of the program's screen updates: the program in tmux at 80x25 under strace,
# the writes and their bytes counted for the first screen and after each of a few keys (F3 opens
# the date dialog, Escape closes it, F10 opens the menu bar). Needs tmux, strace and a build:
#   bench/tv/schreibzugriffe.sh [build/release/tagmerk/tagmerk]
set -euo pipefail
programm=$(realpath "${1:-build/release/tagmerk/tagmerk}")
for p in tmux strace; do command -v "$p" >/dev/null || { echo "$p fehlt: apt-get install $p" >&2; exit 1; }; done
arbeit=$(mktemp -d)
sitzung="tagmerk_schreiben_$$"
# The program, whose id the first line of the trace holds, ends with its session; strace may
# leave it behind, so it is ended by that id.
aufraeumen() {
  local pid
  pid=$(head -n 1 "$arbeit/writes.log" 2>/dev/null | awk '{ print $1 }')
  tmux kill-session -t "$sitzung" 2>/dev/null || true
  if [ -n "$pid" ]; then
    for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 30); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  fi
  rm -rf "$arbeit"
}
trap aufraeumen EXIT
daten=$(dirname "$programm")
find "$daten" -mindepth 1 -maxdepth 1 ! \( -type f -perm -u+x \) -exec cp -r {} "$arbeit"/ \;
cp "$programm" "$arbeit/tagmerk"
protokoll="$arbeit/writes.log"

# The writes of the program to the terminal (fd 1) so far.
zaehle() { grep -c '^[0-9]* *write(1,' "$protokoll" || true; }
bytes() { grep '^[0-9]* *write(1,' "$protokoll" | sed 's/.*= //' | awk '{ s += $1 } END { print s + 0 }'; }
# Waits until the number of writes has not changed for half a second.
ruhig() {
  local vorher=-1 jetzt
  for _ in $(seq 40); do
    jetzt=$(zaehle)
    [ "$jetzt" = "$vorher" ] && return
    vorher=$jetzt
    sleep 0.5
  done
}

tmux new-session -d -s "$sitzung" -x 80 -y 25 "cd '$arbeit' && strace -f -e trace=write -o '$protokoll' ./tagmerk"
sleep 1
ruhig
printf '%-22s %3s writes, %6s bytes\n' "erster Bildschirm" "$(zaehle)" "$(bytes)"
for taste in F3 Escape F10 Escape; do
  w=$(zaehle)
  b=$(bytes)
  tmux send-keys -t "$sitzung" "$taste"
  ruhig
  printf '%-22s %3s writes, %6s bytes\n' "Taste $taste" "$(( $(zaehle) - w ))" "$(( $(bytes) - b ))"
done

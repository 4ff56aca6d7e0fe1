#!/usr/bin/env bash
# Growth of reading in with the size of the data: `ical-einlesen` of N yearly events (one alarm of
# 0 to 14 days, and ten alarms up to 90 days), then `einlesen` of the set that made into another
# one, for N and 10 N; prints the times, the ratio 10 N / N (linear: about 10) and, for `einlesen`,
# the ratio to `cp` of the three files. Needs a Release build:
#   bench/text/einlesen_linear.sh [build/release/tagmerk/tagmerk-text] [N, default 10000] [N lang, default 800]
set -euo pipefail
werkzeug=$(realpath "${1:-build/release/tagmerk/tagmerk-text}")
klein=${2:-10000}
lang=${3:-800}
hier=$(dirname "$(realpath "$0")")
source "$hier/messen.sh"
betritt_leeres_verzeichnis

# liesIcal NAME N ALARME TAGE: prints the time of ical-einlesen into a fresh set NAME
liesIcal() {
  "$hier/erzeuge_ics.sh" "$2" "$3" "$4" > "$1.ics"
  rm -f "$1".IDX "$1".INH "$1".VRS
  mikrosekunden "$werkzeug" ical-einlesen "$1.ics" --daten "$1"
}
# liesSatz QUELLE ZIEL: prints the time of einlesen of the set QUELLE into a fresh set ZIEL
liesSatz() {
  rm -f "$2".IDX "$2".INH "$2".VRS
  mikrosekunden "$werkzeug" einlesen "$1.INH" --daten "$2"
}
zeile() { echo "$1: $2 µs für $3, $4 µs für $5, Verhältnis $(verhaeltnis "$4" "$2")"; }

a=$(liesIcal K "$klein" 1 14); b=$(liesIcal G $((klein * 10)) 1 14)
zeile "ical-einlesen" "$a" "$klein" "$b" $((klein * 10))
a=$(liesSatz K K2); b=$(liesSatz G G2)
zeile "einlesen" "$a" "$klein" "$b" $((klein * 10))
k=$(mikrosekunden sh -c 'mkdir -p kopie && cp G.IDX G.INH G.VRS kopie/')
echo "einlesen von $((klein * 10)): Verhältnis zu cp der drei Dateien ($k µs) $(verhaeltnis "$b" "$k")"
a=$(liesIcal L "$lang" 10 90); b=$(liesIcal M $((lang * 10)) 10 90)
zeile "ical-einlesen mit zehn Alarmen bis 90 Tage" "$a" "$lang" "$b" $((lang * 10))
a=$(liesSatz L L2); b=$(liesSatz M M2)
zeile "einlesen mit zehn Alarmen bis 90 Tage" "$a" "$lang" "$b" $((lang * 10))

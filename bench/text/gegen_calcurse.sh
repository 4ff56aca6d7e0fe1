#!/usr/bin/env bash
# iCalendar export of ten years of a set of N yearly memorial days (default 100,000) against
# calcurse's export of the same events (written in calcurse's own form from the same iCalendar file),
# the two run alternately; prints the medians and their ratio, and the export of N / 10 for
# the growth. Needs the Debian package calcurse and a Release build:
#   bench/text/gegen_calcurse.sh [build/release/tagmerk/tagmerk-text] [pairs, default 5] [N]
set -euo pipefail
werkzeug=$(realpath "${1:-build/release/tagmerk/tagmerk-text}")
paare=${2:-5}
anzahl=${3:-100000}
hier=$(dirname "$(realpath "$0")")
source "$hier/messen.sh"
braucht calcurse calcurse
betritt_leeres_verzeichnis
"$hier/erzeuge_ics.sh" "$anzahl" > G.ics
"$hier/erzeuge_ics.sh" $((anzahl / 10)) > K.ics
"$werkzeug" ical-einlesen G.ics --daten G > /dev/null
"$werkzeug" ical-einlesen K.ics --daten K > /dev/null
# calcurse's own form of the same events (its import of so many takes minutes): yearly events
mkdir -p cc
awk -F: '/^DTSTART/ { d = $2 } /^SUMMARY/ { sub(/\r$/, "", $2)
  printf "%s/%s/%s [1] {1Y} %s\n", substr(d, 5, 2), substr(d, 7, 2), substr(d, 1, 4), $2 }' G.ics | tr -d '\r' | sort > cc/apts
: > cc/todo

t=(); c=(); k=()
for _ in $(seq "$paare"); do
  t+=("$(mikrosekunden "$werkzeug" ical --daten G --von 2026 --bis 2035)")
  c+=("$(mikrosekunden calcurse -D cc --export=ical)")
  k+=("$(mikrosekunden "$werkzeug" ical --daten K --von 2026 --bis 2035)")
done
mt=$(median "${t[@]}"); mc=$(median "${c[@]}"); mk=$(median "${k[@]}")
echo "ical von ${anzahl} Gedenktagen, zehn Jahre: tagmerk-text ${mt} µs, calcurse ${mc} µs (Median aus ${paare} Paaren), Verhältnis $(verhaeltnis "$mt" "$mc")"
echo "ical von $((anzahl / 10)): ${mk} µs, Wachstum auf das Zehnfache: $(verhaeltnis "$mt" "$mk")"

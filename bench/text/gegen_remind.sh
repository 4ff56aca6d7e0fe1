#!/usr/bin/env bash
# The one-day page `vorlage heute.zkr 3.1.2027` with a set of N yearly memorial days (default
# 100,000, each announced 0 to 14 days ahead) against remind's run on the same days for the same
# date, the two run alternately; prints the medians, their ratio and the peak memory of both
# against the size of the set. Needs the Debian package remind and a Release build:
#   bench/text/gegen_remind.sh [build/release/tagmerk/tagmerk-text] [pairs, default 7] [N]
set -euo pipefail
werkzeug=$(realpath "${1:-build/release/tagmerk/tagmerk-text}")
paare=${2:-7}
anzahl=${3:-100000}
hier=$(dirname "$(realpath "$0")")
source "$hier/messen.sh"
braucht remind remind
betritt_leeres_verzeichnis
"$hier/erzeuge_ics.sh" "$anzahl" > G.ics
"$werkzeug" ical-einlesen G.ics --daten G > /dev/null
cp "$(dirname "$werkzeug")/heute.zkr" .
# remind's form of the same days: the day, the advance notice and the text
awk -F: 'BEGIN { split("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", m, " ") }
  /^DTSTART/ { d = $2 } /^TRIGGER/ { v = $2; gsub(/[^0-9]/, "", v) } /^SUMMARY/ { s = $2 }
  /^END:VEVENT/ { sub(/\r$/, "", s); printf "REM %d %s +%d MSG %s\n", substr(d, 7, 2) + 0, m[substr(d, 5, 2) + 0], v + 0, s; v = 0 }' G.ics > tage.rem

t=(); r=()
for _ in $(seq "$paare"); do
  t+=("$(mikrosekunden "$werkzeug" vorlage heute.zkr 3.1.2027 --daten G)")
  r+=("$(mikrosekunden remind -q tage.rem 2027-01-03)")
done
mt=$(median "${t[@]}"); mr=$(median "${r[@]}")
satz=$(( $(stat -c %s G.IDX) + $(stat -c %s G.INH) + $(stat -c %s G.VRS) ))
st=$( { /usr/bin/time -f %M "$werkzeug" vorlage heute.zkr 3.1.2027 --daten G > /dev/null; } 2>&1 | tail -1)
sr=$( { /usr/bin/time -f %M remind -q tage.rem 2027-01-03 > /dev/null; } 2>&1 | tail -1)
echo "Tagesseite mit ${anzahl} Gedenktagen: tagmerk-text ${mt} µs, remind ${mr} µs (Median aus ${paare} Paaren), Verhältnis $(verhaeltnis "$mt" "$mr")"
echo "Spitzenspeicher: tagmerk-text ${st} KB, remind ${sr} KB, Satz $((satz / 1024)) KB, Verhältnis zum Satz $(verhaeltnis "$st" $((satz / 1024)))"

#!/usr/bin/env bash
# Growth of the iCalendar export with the size of the set: `ical` of ten years of N and 10 N
# entries of all three calendars (the Jewish and Islamic ones one event a year each, a tenth on
# 30 Adar, some with display years that end), under the rule jahrzeit-beide, which keeps Adar
# entries on two days; prints the times and the ratio 10 N / N (linear: about 10, at most 12).
# Needs a Release build:
#   bench/text/export_linear.sh [build/release/tagmerk/tagmerk-text] [N, default 10000] [pairs, default 3]
set -euo pipefail
werkzeug=$(realpath "${1:-build/release/tagmerk/tagmerk-text}")
klein=${2:-10000}
paare=${3:-3}
hier=$(dirname "$(realpath "$0")")
source "$hier/messen.sh"
betritt_leeres_verzeichnis

# erzeuge N: an iCalendar file of N entries written with their X-TAGMERK- fields, the same every run
erzeuge() {
  awk -v n="$1" 'BEGIN {
    srand(7)
    kalender[0] = "gregorianisch"; kalender[2] = "juedisch"; kalender[3] = "islamisch"
    printf "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//TAGMERK//Messung//DE\r\n"
    for (i = 0; i < n; ++i) {
      r = rand()
      if (r < 0.5) { bereich = 0; monat = 1 + int(rand() * 12); tag = 1 + int(rand() * 28) }
      else if (r < 0.8) { bereich = 2; monat = 1 + int(rand() * 13); tag = 1 + int(rand() * 30) }
      else { bereich = 3; monat = 1 + int(rand() * 12); tag = 1 + int(rand() * 30) }
      if (bereich == 2 && rand() < 0.1) { monat = 6; tag = 30 }
      von = rand() < 0.8 ? 3 : 2020 + int(rand() * 20)
      bis = rand() < 0.8 ? 9999 : von + int(rand() * 10)
      printf "BEGIN:VEVENT\r\nUID:messung-%d@tagmerk\r\nDTSTAMP:20260101T000000Z\r\n", i
      printf "DTSTART;VALUE=DATE:20260101\r\nSUMMARY:Eintrag %d\r\n", i
      printf "X-TAGMERK-EINTRAG:KALENDER=%s;TAG=%d;MONAT=%d;BEDEUTUNG=%d;BEREICH=%d;JAHRE=%d-%d;", kalender[bereich], tag, monat, i % 5, bereich, von, bis
      printf "\r\n VORAUS=%d;LOESCHEN=0\r\nX-TAGMERK-BESCHREIBUNG:Eintrag %d\r\n", int(rand() * 20), i
      printf "END:VEVENT\r\n"
    }
    printf "END:VCALENDAR\r\n"
  }'
}
# exportiere NAME: the median of the export times of the set NAME
exportiere() {
  local zeiten=()
  for _ in $(seq "$paare"); do
    zeiten+=("$(mikrosekunden "$werkzeug" ical --daten "$1" --von 2026 --bis 2035 --jahrestage jahrzeit-beide)")
  done
  median "${zeiten[@]}"
}

erzeuge "$klein" > K.ics
erzeuge $((klein * 10)) > G.ics
"$werkzeug" ical-einlesen K.ics --daten K > /dev/null
"$werkzeug" ical-einlesen G.ics --daten G > /dev/null
a=$(exportiere K); b=$(exportiere G)
echo "ical zehn Jahre, drei Kalender: $a µs für $klein, $b µs für $((klein * 10)), Verhältnis $(verhaeltnis "$b" "$a")"

#!/usr/bin/env bash
# Writes an iCalendar file of yearly all-day events to standard output, the same every run:
#   bench/text/erzeuge_ics.sh ANZAHL [ALARME] [HOECHSTE_TAGE]
# ANZAHL events on days spread over the year, each with ALARME alarms (default 1) of up to
# HOECHSTE_TAGE days before (default 14); the benchmarks read them in and export them again.
set -euo pipefail
anzahl=${1:?Anzahl der Ereignisse}
alarme=${2:-1}
hoechst=${3:-14}
awk -v n="$anzahl" -v alarme="$alarme" -v hoechst="$hoechst" 'BEGIN {
  split("31 28 31 30 31 30 31 31 30 31 30 31", laenge, " ")
  srand(2026)
  printf "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//TAGMERK//Messung//DE\r\n"
  for (i = 0; i < n; ++i) {
    monat = 1 + int(rand() * 12)
    tag = 1 + int(rand() * laenge[monat])
    printf "BEGIN:VEVENT\r\nUID:messung-%d@tagmerk\r\nDTSTAMP:20260101T000000Z\r\n", i
    printf "DTSTART;VALUE=DATE:2026%02d%02d\r\nRRULE:FREQ=YEARLY\r\n", monat, tag
    printf "SUMMARY:Gedenktag Nummer %d\r\n", i
    for (a = 1; a <= alarme; ++a) {
      tage = alarme == 1 ? int(rand() * (hoechst + 1)) : int(hoechst * a / alarme)
      if (tage == 0) continue
      printf "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Erinnerung\r\nTRIGGER:-P%dD\r\nEND:VALARM\r\n", tage
    }
    printf "END:VEVENT\r\n"
  }
  printf "END:VCALENDAR\r\n"
}'

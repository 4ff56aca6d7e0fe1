# A phone's calendar read in through "Gedenktage › iCalendar einlesen": the yearly birthday shows
# in the template of its day, the timed event is counted as skipped; "Als iCalendar exportieren"
# then writes it back as a yearly event with its alarm, and reading that file in again adds nothing.
source "$(dirname "$0")/gemeinsam.sh"

printf '%s\r\n' BEGIN:VCALENDAR VERSION:2.0 PRODID:-//Telefon//DE \
    BEGIN:VEVENT UID:1@telefon 'DTSTART;VALUE=DATE:19601130' RRULE:FREQ=YEARLY 'SUMMARY:Tante Wilma' \
    BEGIN:VALARM ACTION:DISPLAY TRIGGER:-P2D DESCRIPTION:Wilma END:VALARM END:VEVENT \
    BEGIN:VEVENT UID:2@telefon DTSTART:20001130T100000Z SUMMARY:Zahnarzt END:VEVENT \
    END:VCALENDAR > "$ARBEIT/telefon.ics"

starte
warte_auf "Heute ist Samstag, der 1.1.2000"
tasten M-g
warte_auf "iCalendar einlesen"
tasten n
warte_auf "Dateiname"
tasten C-y telefon.ics Enter
warte_auf "Soll die Datei telefon.ics"
tasten Enter
warte_auf "1 Gedenktag eingelesen"
schirm_zeigt -F -- "(1 mit Uhrzeit)" || fehlschlag "der Termin mit Uhrzeit ist nicht gezählt"
tasten Enter
warte_bis_weg "eingelesen"

tasten F3
warte_auf "Welches Datum soll ich anzeigen?"
tasten M-t 30 M-m 11 M-j 2000 Enter
warte_auf "Tante Wilma"

tasten M-g
warte_auf "Als iCalendar exportieren"
tasten x
warte_auf "TAGMERK.ics"
tasten Enter
warte_auf "1 Termin der Jahre 2000 bis 2010"
tasten Enter
warte_bis_weg "Termin der Jahre"

# Read back in, the entry is recognised: Yes (the default) leaves it out.
tasten M-g
warte_auf "iCalendar einlesen"
tasten n
warte_auf "Dateiname"
tasten C-y TAGMERK.ics Enter
warte_auf "Soll die Datei TAGMERK.ics"
tasten Enter
warte_auf "1 Eintrag ist schon im Satz:"
tasten Enter
warte_auf "0 Gedenktage eingelesen"
schirm_zeigt -F -- "ausgelassen." || fehlschlag "der schon vorhandene Eintrag ist nicht ausgelassen"
tasten Enter
warte_bis_weg "eingelesen"
tasten M-x
warte_auf "ENDE:0"

kalender="$(tr -d '\r' < "$ARBEIT/TAGMERK.ics")"
for zeile in BEGIN:VCALENDAR "SUMMARY:Tante Wilma" "DTSTART;VALUE=DATE:20001130" "RRULE:FREQ=YEARLY;UNTIL=20101130" \
             TRIGGER:-P2D END:VCALENDAR; do
    grep -qxF -- "$zeile" <<<"$kalender" || fehlschlag "im Export fehlt $zeile"
done
grep -qF Zahnarzt <<<"$kalender" && fehlschlag "der übersprungene Termin ist im Export"
exit 0

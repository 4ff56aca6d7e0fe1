#include "shell/uhrumstellung.h"

#include <fstream>

#include "calendar/sommerzeit.h"
#include "dos/dateien.h"
#include "dos/laufzeitfehler.h"
#include "dos/uhr.h"

namespace {

// The recorded state of the clock; none when the file is missing or unreadable.
bool liesUhrzustand(uint8_t& uhrSommer) {
    // One byte; a pipe or a device in its place is no record.
    uint16_t fehler = 0;
    const auto inhalt = liesGanzeDatei(loeseDateiname(sommerzeitDatei), 1, fehler);
    if (!inhalt || inhalt->empty()) return false;
    uhrSommer = static_cast<uint8_t>((*inhalt)[0]);
    return true;
}

void schreibeUhrzustand(uint8_t uhrSommer) {
    const auto pfad = loeseDateiname(sommerzeitDatei);
    std::ofstream datei;
    if (!oeffneZumSchreiben(datei, pfad))
        loeseLaufzeitfehlerAus(rfZugriffVerweigert, "pruefeSommerzeit", sommerzeitDatei);
    datei.put(static_cast<char>(uhrSommer));
    datei.close();
    if (!datei) loeseLaufzeitfehlerAus(rfSchreibfehler, "pruefeSommerzeit", sommerzeitDatei);
}

// After the clock moved, the date object follows it and "MESZ.DTN" records the change. A clock
// that is not set (the machine's own, which its time zone keeps right) changes nothing: the
// day stays as read and the file is not written. The year data are recomputed in full, so that
// a step back from 1 January also gets the data of the previous year.
bool stelleUhrUm(ty_DatumGregorianisch& d, int16_t tag, int16_t monat, int16_t jahr, int16_t stunde,
                 int16_t hundertstel, uint8_t zustand) {
    ty_Uhr& uhr = aktuelleUhr();
    if (!uhr.setzeDatum(jahr, monat, tag)) return false;
    if (!uhr.setzeZeit({stunde, d.minute, d.sekunde, hundertstel})) return false;
    d.eintrag->tag = tag;
    d.eintrag->monat = monat;
    d.eintrag->jahr = jahr;
    d.stunde = stunde;
    d.berechneTageszahl();
    schreibeUhrzustand(zustand);
    return true;
}

// The check on today's Gregorian date; true when the clock and the date moved.
bool pruefeUhr(ty_DatumGregorianisch& d) {
    // The time is read once more, so that the clock is set from the same moment to the hundredth.
    const ty_Systemzeit zeit = aktuelleUhr().gibZeit();
    uebernimmUhrzeit(d, zeit);
    uint8_t uhrSommer = d.sommerzeit ? 1 : 0;
    liesUhrzustand(uhrSommer);

    int16_t tag = d.tag();
    int16_t monat = d.monat();
    int16_t jahr = d.jahr();
    int16_t stunde = d.stunde;
    if (d.sommerzeit && uhrSommer == 0) {
        stundeVor(tag, monat, stunde);
        return stelleUhrUm(d, tag, monat, jahr, stunde, zeit.hundertstel, 1);
    }
    if (!d.sommerzeit && uhrSommer != 0) {
        stundeZurueck(tag, monat, jahr, stunde);
        return stelleUhrUm(d, tag, monat, jahr, stunde, zeit.hundertstel, 0);
    }
    return false;
}

}  // namespace

void pruefeSommerzeit(ty_Datumsgruppe& gruppe, bool automatisch) {
    if (!automatisch) return;
    if (pruefeUhr(gruppe.gregorianisch())) gruppe.gleicheAn(kaGregorianisch);
}

#include "calendar/sommerzeit.h"

#include <fstream>

#include "calendar/tagesfunktionen.h"
#include "dos/dateien.h"
#include "dos/laufzeitfehler.h"
#include "dos/uhr.h"

bool sommerzeitAutomatisch = false;

namespace {

// The last Sunday on or before a day of the year.
int16_t letzterSonntagBis(int16_t tagImJahr, char s) {
    return tagImJahr - gibWochentag(tagImJahr, s) + 1;
}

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
    letzteDatei = sommerzeitDatei;
    const auto pfad = loeseDateiname(sommerzeitDatei);
    if (istToterVerweis(pfad)) loeseLaufzeitfehlerAus(rfZugriffVerweigert, "pruefeSommerzeit");
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    if (!datei) loeseLaufzeitfehlerAus(rfZugriffVerweigert, "pruefeSommerzeit");
    datei.put(static_cast<char>(uhrSommer));
    datei.close();
    if (!datei) loeseLaufzeitfehlerAus(rfSchreibfehler, "pruefeSommerzeit");
}

// After the clock moved, the date object follows it and "MESZ.DTN" records the change. A clock
// that is not set (the machine's own, which its time zone keeps right) changes nothing: the
// day stays as read and the file is not written. The year data are recomputed in full, so that
// a step back from 1 January also gets the data of the previous year.
void stelleUhrUm(ty_DatumGregorianisch& d, int16_t tag, int16_t monat, int16_t jahr,
                 int16_t stunde, int16_t hundertstel, uint8_t zustand) {
    ty_Uhr& uhr = aktuelleUhr();
    if (!uhr.setzeDatum(jahr, monat, tag)) return;
    if (!uhr.setzeZeit({stunde, d.minute, d.sekunde, hundertstel})) return;
    d.eintrag->tag = tag;
    d.eintrag->monat = monat;
    d.eintrag->jahr = jahr;
    d.stunde = stunde;
    d.berechneTageszahl();
    schreibeUhrzustand(zustand);
}

}  // namespace

bool istSommerzeit(int16_t tagImJahr, int16_t jahr, int16_t stunde) {
    uint8_t k = kalGregorianisch.gibJahrestyp(jahr);
    char s = kalGregorianisch.gibSonntagsbuchstabe(jahr);
    int16_t beginn = letzterSonntagBis(gibTagImJahrVon(31, 3, k), s);
    int16_t ende = letzterSonntagBis(gibTagImJahrVon(31, 10, k), s);
    if (tagImJahr < beginn || tagImJahr > ende) return false;
    if (tagImJahr == beginn) return stunde >= 2;
    if (tagImJahr == ende) return stunde < 3;
    return true;
}

void pruefeSommerzeit(ty_DatumGregorianisch& d) {
    ty_Systemzeit zeit = aktuelleUhr().gibZeit();
    d.stunde = zeit.stunde;
    d.minute = zeit.minute;
    d.sekunde = zeit.sekunde;
    d.sommerzeit = istSommerzeit(d.tagImJahr, d.jahr(), d.stunde);
    if (!sommerzeitAutomatisch) return;

    uint8_t uhrSommer = d.sommerzeit ? 1 : 0;
    liesUhrzustand(uhrSommer);

    int16_t tag = d.tag();
    int16_t monat = d.monat();
    int16_t jahr = d.jahr();
    int16_t stunde = d.stunde;
    if (d.sommerzeit && uhrSommer == 0) {
        stundeVor(tag, monat, stunde);
        stelleUhrUm(d, tag, monat, jahr, stunde, zeit.hundertstel, 1);
    } else if (!d.sommerzeit && uhrSommer != 0) {
        stundeZurueck(tag, monat, jahr, stunde);
        stelleUhrUm(d, tag, monat, jahr, stunde, zeit.hundertstel, 0);
    }
}

void stundeVor(int16_t& tag, int16_t& monat, int16_t& stunde) {
    if (stunde < 23) {
        stunde += 1;
        return;
    }
    stunde = 0;
    if (tag < gibMonatslaenge(monat, jtGemeinjahr)) {
        tag += 1;
    } else {
        tag = 1;
        monat += 1;
    }
}

void stundeZurueck(int16_t& tag, int16_t& monat, int16_t& jahr, int16_t& stunde) {
    if (stunde > 0) {
        stunde -= 1;
        return;
    }
    stunde = 23;
    if (tag > 1) {
        tag -= 1;
        return;
    }
    monat -= 1;
    if (monat < 1) {
        monat = 12;
        jahr -= 1;
    }
    tag = gibMonatslaenge(monat, kalGregorianisch.gibJahrestyp(jahr));
}

/*
 * Supplies the Gregorian date object with its calendar, today's date and time from the system
 * clock, and a greeting by the hour. Stepping back is left to the Julian base class, apart from
 * the gap of the reform.
 */
#include "calendar/datum.h"
#include "calendar/sommerzeit.h"
#include "calendar/tagesfunktionen.h"
#include "dos/uhr.h"

ty_DatumGregorianisch::ty_DatumGregorianisch(int32_t tageszahl) { initialisiere(tageszahl); }

ty_DatumGregorianisch::ty_DatumGregorianisch(ty_Tagesangabe& eintrag) { initialisiereMitEintrag(eintrag); }

std::unique_ptr<ty_DatumGregorianisch> ty_DatumGregorianisch::InitHeute() {
    auto datum = std::make_unique<ty_DatumGregorianisch>(gibHeutigeTageszahl());
    uebernimmUhrzeit(*datum, aktuelleUhr().gibZeit());
    return datum;
}

void ty_DatumGregorianisch::verbindeKalender() { kalender = &kalGregorianisch; }

bool ty_DatumGregorianisch::geheTagZurueck(int16_t& jahr) {
    // In the reform year 4 October is followed by 15 October. Setting the day to 5 first lets the
    // base class step to 4 instead of 14. A year of 0 names no certain year and gets no gap.
    if (tag() == 15 && monat() == 10 && jahr != 0 && kalender->gibJahrestyp(jahr) == jtReformjahr) {
        eintrag->tag = 5;
    }
    return ty_DatumJulianisch::geheTagZurueck(jahr);
}

void ty_DatumGregorianisch::setzeHeute() {
    setzeTageszahl(gibHeutigeTageszahl());
    uebernimmUhrzeit(*this, aktuelleUhr().gibZeit());
}

// Outside the hours 0 to 24, s keeps its old text.
void ty_DatumGregorianisch::gibGruss(std::string& s) const {
    if (stunde >= 0 && stunde <= 12) {
        s = "Morgen";
    } else if (stunde >= 13 && stunde <= 17) {
        s = "Tag";
    } else if (stunde >= 18 && stunde <= 24) {
        s = "Abend";
    }
}

int32_t ty_DatumGregorianisch::gibHeutigeTageszahl() {
    ty_Systemdatum heute = aktuelleUhr().gibDatum();
    uint8_t t = kalGregorianisch.gibJahrestyp(heute.jahr);
    return kalGregorianisch.gibTageszahl(gibTagImJahrVon(heute.tag, heute.monat, t), heute.jahr);
}

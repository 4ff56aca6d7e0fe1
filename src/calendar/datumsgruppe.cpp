/*
 * Keeps one day as five calendar objects that agree through their julianischerTag. A single
 * calendar is changed first, and gleicheAn then hands its day count to the others; setzeTageszahl
 * and the unmasked geheTagVor reach all five directly. The masked geheTagVor lets calendars fall
 * behind and notes them in zurueck_, so holeNach must run before those are read again.
 */
#include "calendar/datumsgruppe.h"

ty_Datumsgruppe::ty_Datumsgruppe() {
    daten[kaGregorianisch] = ty_DatumGregorianisch::InitHeute();
    // The clock is read once; taking the other four from this day count keeps the group on one day
    // even if midnight passes meanwhile.
    int32_t heute = daten[kaGregorianisch]->julianischerTag;
    daten[kaJuedisch] = std::make_unique<ty_DatumJuedisch>(heute);
    daten[kaIslamisch] = std::make_unique<ty_DatumIslamisch>(heute);
    daten[kaKoptisch] = std::make_unique<ty_DatumKoptisch>(heute);
    daten[kaJulianisch] = std::make_unique<ty_DatumJulianisch>(heute);
}

ty_Datumsgruppe::ty_Datumsgruppe(int32_t tageszahl) {
    daten[kaGregorianisch] = std::make_unique<ty_DatumGregorianisch>(tageszahl);
    daten[kaJuedisch] = std::make_unique<ty_DatumJuedisch>(tageszahl);
    daten[kaIslamisch] = std::make_unique<ty_DatumIslamisch>(tageszahl);
    daten[kaKoptisch] = std::make_unique<ty_DatumKoptisch>(tageszahl);
    daten[kaJulianisch] = std::make_unique<ty_DatumJulianisch>(tageszahl);
}

ty_Datumsgruppe::~ty_Datumsgruppe() {
    for (auto& datum : daten) datum.reset();
}

void ty_Datumsgruppe::setzeDatum(ty_Kalenderart art, int16_t tag, int16_t monat, int16_t jahr) {
    daten[art]->setzeDatum(tag, monat, jahr);
    gleicheAn(art);
}

void ty_Datumsgruppe::setzeHeute() {
    gregorianisch().setzeHeute();
    gleicheAn(kaGregorianisch);
}

void ty_Datumsgruppe::setzeTageszahl(int32_t tageszahl) {
    for (auto& datum : daten) datum->setzeTageszahl(tageszahl);
    zurueck_ = 0;
}

void ty_Datumsgruppe::geheTagVor() {
    // Laggards must catch up first: a step moves a calendar on from its own day, so one three days
    // behind would stay three days behind.
    holeNach();
    for (auto& datum : daten) datum->geheTagVor();
}

void ty_Datumsgruppe::geheTagVor(uint8_t kalender) {
    // The Gregorian calendar steps whatever the mask says, because holeNach takes its day as the
    // target.
    kalender |= uint8_t(1u << kaGregorianisch);
    for (int i = 0; i < anzahlKalenderarten; ++i) {
        if (kalender & (1u << i)) daten[std::size_t(i)]->geheTagVor();
        else zurueck_ |= uint8_t(1u << i);
    }
}

void ty_Datumsgruppe::holeNach() {
    if (zurueck_ == 0) return;
    const int32_t tageszahl = daten[kaGregorianisch]->julianischerTag;
    for (int i = 0; i < anzahlKalenderarten; ++i)
        if (zurueck_ & (1u << i)) daten[std::size_t(i)]->setzeTageszahl(tageszahl);
    zurueck_ = 0;
}

void ty_Datumsgruppe::gleicheAn(ty_Kalenderart quelle) {
    zurueck_ = 0;
    int32_t tageszahl = daten[quelle]->julianischerTag;
    for (int i = 0; i < anzahlKalenderarten; ++i) {
        if (i != quelle) daten[i]->setzeTageszahl(tageszahl);
    }
}

ty_DatumGregorianisch& ty_Datumsgruppe::gregorianisch() const {
    // The cast is unchecked and relies on the constructors having put this type at this index.
    return static_cast<ty_DatumGregorianisch&>(*daten[kaGregorianisch]);
}

ty_DatumJuedisch& ty_Datumsgruppe::juedisch() const { return static_cast<ty_DatumJuedisch&>(*daten[kaJuedisch]); }

ty_DatumIslamisch& ty_Datumsgruppe::islamisch() const { return static_cast<ty_DatumIslamisch&>(*daten[kaIslamisch]); }

ty_DatumKoptisch& ty_Datumsgruppe::koptisch() const { return static_cast<ty_DatumKoptisch&>(*daten[kaKoptisch]); }

ty_DatumJulianisch& ty_Datumsgruppe::julianisch() const {
    return static_cast<ty_DatumJulianisch&>(*daten[kaJulianisch]);
}

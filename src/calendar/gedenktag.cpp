/*
 * Copies, resets and steps a memorial-day record and manages the date object attached to it. The
 * calendar of that object follows from bereich at the moment erzeugeDatum runs, so a later change
 * of bereich needs a new call. vorherigerTag creates the object on demand, and copying never takes
 * it along.
 */
#include "calendar/gedenktag.h"

#include "calendar/datum.h"
#include "calendar/islamisch.h"
#include "calendar/juedisch.h"

ty_Gedenktag::ty_Gedenktag() = default;

ty_Gedenktag::ty_Gedenktag(int32_t tag, int32_t monat, int32_t jahr) : tag(tag), monat(monat), jahr(jahr) {}

ty_Gedenktag::ty_Gedenktag(const ty_Gedenktag& anderer) { kopiereFelder(anderer); }

ty_Gedenktag& ty_Gedenktag::operator=(const ty_Gedenktag& anderer) {
    // Without this test a self-assignment would destroy the record's own date object.
    if (this != &anderer) {
        gibDatumFrei();
        kopiereFelder(anderer);
    }
    return *this;
}

ty_Gedenktag::~ty_Gedenktag() { gibDatumFrei(); }

void ty_Gedenktag::kopiereFelder(const ty_Gedenktag& anderer) {
    tag = anderer.tag;
    monat = anderer.monat;
    nummer = anderer.nummer;
    beschreibung = anderer.beschreibung;
    vorausTage = anderer.vorausTage;
    vonJahr = anderer.vonJahr;
    bisJahr = anderer.bisJahr;
    danachLoeschen = anderer.danachLoeschen;
    bedeutung = anderer.bedeutung;
    bereich = anderer.bereich;
    jahr = anderer.jahr;
}

void ty_Gedenktag::setzeZurueck(int32_t neuerTag, int32_t neuerMonat, int32_t neuesJahr) {
    tag = neuerTag;
    monat = neuerMonat;
    nummer = 0;
    beschreibung.clear();
    vorausTage = 0;
    vonJahr = 0;
    bisJahr = 0;
    danachLoeschen = 0;
    bedeutung = 0;
    bereich = 0;
    jahr = neuesJahr;
}

void ty_Gedenktag::erzeugeDatum() {
    gibDatumFrei();
    switch (bereich) {
        case bereichJuedisch: eigenesDatum_ = std::make_unique<ty_DatumJuedisch>(*this); break;
        case bereichIslamisch: eigenesDatum_ = std::make_unique<ty_DatumIslamisch>(*this); break;
        default: eigenesDatum_ = std::make_unique<ty_DatumGregorianisch>(*this); break;
    }
    datum = eigenesDatum_.get();
}

void ty_Gedenktag::gibDatumFrei() {
    // The object is first moved into a local and dies at the end of the function, when
    // eigenesDatum_ and datum are already null.
    std::unique_ptr<ty_Datum> freizugeben = std::move(eigenesDatum_);
    datum = nullptr;
}

// The record may be replaced by its date object during the step (a dated Jewish day is rebuilt
// from its day count), so nothing of it is touched afterwards.
bool ty_Gedenktag::vorherigerTag() {
    if (datum == nullptr) erzeugeDatum();
    // The step gets a 16-bit copy of the year; what it writes to j does not reach jahr.
    int16_t j = static_cast<int16_t>(jahr);
    return datum->geheTagZurueck(j);
}

void ty_Gedenktag::normalisiere() {
    // Only zeros are replaced; other values out of range stay.
    if (tag == 0) tag = 1;
    if (monat == 0) monat = 1;
}

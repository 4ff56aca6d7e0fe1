/*
 * Keeps a day's fields and manages the date object that reckons with them. erzeugeDatum picks the
 * class by bereich and stores the object in eigenesDatum_, while datum is the pointer used to
 * reach it. vorherigerTag creates the object on demand and leaves the step to it. setzeZurueck and
 * normalisiere change the fields alone and do not rebuild an attached object.
 */
#include "calendar/tagesangabe.h"

#include "calendar/datum.h"
#include "calendar/islamisch.h"
#include "calendar/juedisch.h"

ty_Tagesangabe::ty_Tagesangabe() = default;

ty_Tagesangabe::ty_Tagesangabe(int32_t tag, int32_t monat, int32_t jahr) : tag(tag), monat(monat), jahr(jahr) {}

ty_Tagesangabe::ty_Tagesangabe(const ty_Tagesangabe& andere)
    : tag(andere.tag), monat(andere.monat), bereich(andere.bereich), jahr(andere.jahr) {}

ty_Tagesangabe& ty_Tagesangabe::operator=(const ty_Tagesangabe& andere) {
    if (this != &andere) {
        // The attached object was made for the old day, so it goes before the fields change. The
        // self-assignment test above keeps a record from losing its own object.
        gibDatumFrei();
        tag = andere.tag;
        monat = andere.monat;
        bereich = andere.bereich;
        jahr = andere.jahr;
    }
    return *this;
}

ty_Tagesangabe::~ty_Tagesangabe() { gibDatumFrei(); }

void ty_Tagesangabe::setzeZurueck(int32_t neuerTag, int32_t neuerMonat, int32_t neuesJahr) {
    tag = neuerTag;
    monat = neuerMonat;
    bereich = 0;
    jahr = neuesJahr;
}

void ty_Tagesangabe::erzeugeDatum() {
    gibDatumFrei();
    switch (bereich) {
        case bereichJuedisch: eigenesDatum_ = std::make_unique<ty_DatumJuedisch>(*this); break;
        case bereichIslamisch: eigenesDatum_ = std::make_unique<ty_DatumIslamisch>(*this); break;
        default: eigenesDatum_ = std::make_unique<ty_DatumGregorianisch>(*this); break;
    }
    datum = eigenesDatum_.get();
}

void ty_Tagesangabe::gibDatumFrei() {
    // Ownership moves to a local first, so both members are already empty when the date object's
    // destructor runs at the end of this function.
    std::unique_ptr<ty_Datum> freizugeben = std::move(eigenesDatum_);
    datum = nullptr;
}

// The record may be replaced by its date object during the step (a dated Jewish day is rebuilt
// from its day count), so nothing of it is touched afterwards.
bool ty_Tagesangabe::vorherigerTag() {
    if (datum == nullptr) erzeugeDatum();
    // The year is copied before the call because the record may be gone once the step has run.
    int16_t j = static_cast<int16_t>(jahr);
    return datum->geheTagZurueck(j);
}

// Zero stands for a part not given: 0.0.1900 becomes 1.1.1900. Other values stay as they are, even
// out of range.
void ty_Tagesangabe::normalisiere() {
    if (tag == 0) tag = 1;
    if (monat == 0) monat = 1;
}

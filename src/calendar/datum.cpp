/*
 * Keeps the day, month and year of a record in step with the Julian Day Number. Setting the parts
 * leads to berechneTageszahl, setting the count to berechneDatum, both supplied by the concrete
 * calendar. The record is either owned or a foreign one, and its back pointer is cleared only
 * while it still points to this object.
 */
#include "calendar/datum.h"

ty_Datum::~ty_Datum() {
    if (eintrag != nullptr && eintrag->datum == this) eintrag->datum = nullptr;
}

void ty_Datum::loeseEintrag() {
    if (eintrag != nullptr && eintrag->datum == this) eintrag->datum = nullptr;
    eintrag = nullptr;
    eigenerEintrag_.reset();
}

bool ty_Datum::geheTagZurueck(int16_t& jahr) {
    bool monatsende = false;
    schrittgrenze_ = 0;
    eintrag->tag -= 1;
    if (eintrag->tag <= 0) {
        eintrag->monat -= 1;
        if (eintrag->monat <= 0) {
            // Year 0 marks a recurring date and stays 0 when the step leaves January.
            if (jahr != 0) jahr -= 1;
            eintrag->monat = 12;
        }
        monatsende = setzeMonatsende(jahr);
    }
    if (eintrag->jahr != 0) {
        eintrag->jahr = jahr;
        berechneTageszahl();
    }
    return monatsende;
}

void ty_Datum::setzeDatum(int16_t tag, int16_t monat, int16_t jahr) {
    schrittgrenze_ = 0;
    eintrag->tag = tag;
    eintrag->monat = monat;
    eintrag->jahr = jahr;
    berechneTageszahl();
}

void ty_Datum::setzeTageszahl(int32_t tageszahl) {
    julianischerTag = tageszahl;
    berechneDatum();
}

void ty_Datum::geheTagVor() {
    // Stepping needs an owned record and an unchanged day since the last computation. With a limit
    // of 2451911, day 2451909 steps on to 2451910, but from there everything is computed anew. A
    // limit of 0 fails the comparison for ordinary day counts.
    const bool imJahr = julianischerTag == schrittVon_ && julianischerTag + 1 < schrittgrenze_ &&
                        eigenerEintrag_ != nullptr && eintrag == eigenerEintrag_.get();
    if (!imJahr) {
        setzeTageszahl(julianischerTag + 1);
        return;
    }
    ++julianischerTag;
    ++tagImJahr;
    schreiteFort();
    // Marks the new day as computed, so the next call can step on from it.
    schrittVon_ = julianischerTag;
}

void ty_Datum::setzeSchrittgrenze(int32_t grenze) {
    schrittgrenze_ = grenze;
    schrittVon_ = julianischerTag;
}

bool ty_Datum::istGueltig() const { return eintrag->jahr > 0 && tagImJahr > 0; }

void ty_Datum::initialisiere(int32_t tageszahl) {
    verbindeKalender();
    setzeTageszahl(tageszahl);
}

void ty_Datum::initialisiereMitEintrag(ty_Tagesangabe& fremderEintrag) {
    verbindeKalender();
    eintrag = &fremderEintrag;
    // A recurring date has no year and therefore gets no day count.
    if (eintrag->jahr != 0) berechneTageszahl();
}

// A record of this object's own is reused: it then holds exactly what a fresh one would.
void ty_Datum::uebernimmEintrag(int16_t tag, int16_t monat, int16_t jahr, int16_t bereich) {
    if (eigenerEintrag_ == nullptr || eintrag != eigenerEintrag_.get()) {
        loeseEintrag();
        eigenerEintrag_ = std::make_unique<ty_Tagesangabe>(tag, monat, jahr);
    } else {
        eigenerEintrag_->gibDatumFrei();
        eigenerEintrag_->setzeZurueck(tag, monat, jahr);
    }
    eigenerEintrag_->bereich = bereich;
    eigenerEintrag_->datum = this;
    eintrag = eigenerEintrag_.get();
}

/*
 * Writes keys and entries in the field order their stream constructors read, an entry starting
 * with its key's fields.
 */
#include "memorial/einlesetypen.h"

void ty_Einleseschluessel::store(TStream& s) const {
    s.schreibeFesterString(tag, 2);
    s.schreibeFesterString(monat, 2);
    s.schreibeByte(nummer);
}

void ty_Einleseeintrag::store(TStream& s) const {
    ty_Einleseschluessel::store(s);
    s.schreibeFesterString(beschreibung, 50);
    s.schreibeFesterString(vorausTage, 2);
    s.schreibeInteger(bedeutung);
    s.schreibeInteger(bereich);
}

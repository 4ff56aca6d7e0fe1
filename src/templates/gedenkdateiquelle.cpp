/*
 * Passes each request on to the free function of the same name, with the set and the day and month
 * last stored by waehleTag, and copies the text from liste_ into the caller's area.
 */
#include "templates/gedenkdateiquelle.h"

#include "memorial/gedenkdatei.h"
#include "memorial/gedenkliste.h"
#include "templates/textbereich.h"

void ty_Gedenkdateiquelle::waehleTag(int16_t tag, int16_t monat) {
    tag_ = tag;
    monat_ = monat;
}

void ty_Gedenkdateiquelle::listeHeute(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) {
    ::listeHeute(liste_, muster, datei_, {tag_, monat_, jahr}, art, kTextHoechstlaenge, &enden_);
    liste.setzeEintraege(liste_, enden_);
}

void ty_Gedenkdateiquelle::listeBald(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) {
    ::listeBald(liste_, muster, datei_, {tag_, monat_, jahr}, art, kTextHoechstlaenge, &enden_);
    liste.setzeEintraege(liste_, enden_);
}

void ty_Gedenkdateiquelle::ueberschriftBald(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) {
    ::ueberschriftBald(liste_, muster, datei_, {tag_, monat_, jahr}, art, kTextHoechstlaenge);
    // A heading has no entry ends, so it goes in through setze, which leaves the area's entry
    // count at 0.
    liste.setze(liste_);
}

void ty_Gedenkdateiquelle::stelleEin() { datei_.stelleEin(false); }

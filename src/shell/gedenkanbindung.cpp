#include "shell/gedenkanbindung.h"

#include "memorial/gedenkdatei.h"
#include "memorial/gedenkliste.h"
#include "tv/commands.h"
#include "shell/befehle.h"
#include "shell/meldungen.h"
#include "shell/statuszeile.h"
#include "templates/textbereich.h"

bool ty_Dialogrueckfrage::frage(std::string_view text) {
    return zeigeMeldung(text, {}, mfConfirmation | mfYesButton | mfNoButton) == cmYes;
}

void ty_Dialogrueckfrage::hinweis(std::string_view text) { zeigeHinweis(text); }

void ty_Dialogrueckfrage::zeigeArbeit() { zeigeStatusKontext(hcArbeit); }

void ty_Gedenkdateiquelle::waehleTag(int16_t tag, int16_t monat) { datei_.waehleTag(tag, monat); }

void ty_Gedenkdateiquelle::listeHeute(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) {
    ::listeHeute(liste_, muster, datei_, jahr, art, kTextHoechstlaenge);
    liste.setze(liste_);
}

void ty_Gedenkdateiquelle::listeBald(ty_Textbereich& liste, std::string_view muster, int16_t jahr, int16_t art) {
    ::listeBald(liste_, muster, datei_, jahr, art, kTextHoechstlaenge);
    liste.setze(liste_);
}

void ty_Gedenkdateiquelle::ueberschriftBald(ty_Textbereich& liste, std::string_view muster, int16_t jahr,
                                            int16_t art) {
    ::ueberschriftBald(liste_, muster, datei_, jahr, art, kTextHoechstlaenge);
    liste.setze(liste_);
}

void ty_Gedenkdateiquelle::stelleEin() { datei_.stelleEin(false); }

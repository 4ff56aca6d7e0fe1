#include "shell/gedenkanbindung.h"

#include "tv/commands.h"
#include "shell/befehle.h"
#include "shell/meldungen.h"
#include "shell/statuszeile.h"

bool ty_Dialogrueckfrage::frage(std::string_view text) {
    return zeigeMeldung(text, {}, mfConfirmation | mfYesButton | mfNoButton) == cmYes;
}

void ty_Dialogrueckfrage::hinweis(std::string_view text) { zeigeHinweis(text); }

void ty_Dialogrueckfrage::zeigeArbeit() { zeigeStatusKontext(hcArbeit); }

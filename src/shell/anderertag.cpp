#include "shell/anderertag.h"

#include "shell/anwendung.h"
#include "shell/datumsdialog.h"

void zeigeAnderenTag(ty_Anwendung& app, uint16_t nr) {
    const int16_t k = gibKalenderZuArt(app.letzteArt());
    const ty_Datum& bisher = app.datumsgruppe().datum(static_cast<ty_Kalenderart>(k));
    // A cancelled dialog must leave the record as it was: Details still titles with it.
    ty_Datumseingabe eingabe;
    eingabe.Init(bisher.tag(), bisher.monat(), bisher.jahr());
    eingabe.art = k;

    auto dialog = app.validView(std::make_unique<ty_Datumsdialog>(dmDatum));
    if (!dialog) return;
    const uint16_t ende = fuehreDatumsdialogAus(*dialog, eingabe);
    dialog.reset();
    if (ende == cmCancel) return;
    app.schliesseOberstesFenster();

    app.uebernimmDatumseingabe(eingabe);
    app.zeigeTagesfensterMitUhrzeit(nr);
}

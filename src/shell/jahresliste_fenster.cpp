/*
 * Asks for a range and a condition, then fills a text window with the matching years. The window
 * is written in full before it joins the desktop.
 */
#include "shell/jahresliste_fenster.h"

#include "basis/befehle.h"
#include "oberflaeche/textfenster.h"
#include "shell/anwendung.h"
#include "shell/datumsdialog.h"
#include "shell/statuszeile.h"
#include "shell/tagesfenster.h"
#include "templates/jahresliste.h"

namespace {

constexpr int32_t ersterJahrVorgabe = 1000;
constexpr int32_t letzterJahrVorgabe = 2500;

}  // namespace

void zeigeJahresliste(ty_Anwendung& app) {
    ty_Datumseingabe r;
    r.Init(ersterJahrVorgabe, letzterJahrVorgabe, 1);
    {
        auto dialog = app.validView(std::make_unique<ty_Datumsdialog>(dmBedingung));
        if (!dialog || fuehreDatumsdialogAus(*dialog, r) == cmCancel) return;
    }
    app.schliesseOberstesFenster();
    zeigeStatusKontext(hcArbeit);

    const auto art = static_cast<ty_Bedingung>(r.art);
    const auto n = static_cast<int16_t>(r.jahr);
    auto fenster = app.erzeugeTagesfenster(gibJahreslistenTitel(art, n));
    if (!fenster) return;
    app.merkeTextfenster(fenster.get());
    schreibeJahresliste(fenster->ausgabe, art, n, static_cast<int16_t>(r.tag), static_cast<int16_t>(r.monat));
    // Flushing hands over any text still buffered before the view is scrolled to the top.
    fenster->ausgabe.flush();
    fenster->anzeige->scrollTo(0, 0);
    TProgram::deskTop->insert(std::move(fenster));
}

#include "shell/icalbefehle.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>

#include "basis/befehle.h"
#include "basis/meldungen.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateischreiben.h"
#include "dos/laufzeitfehler.h"
#include "dos/uhr.h"
#include "ical/icalexport.h"
#include "ical/icalimport.h"
#include "shell/anwendung.h"
#include "shell/dateibefehle.h"
#include "shell/dateidialog.h"
#include "shell/fehlerliste.h"
#include "shell/gedenkanbindung.h"
#include "shell/statuszeile.h"

namespace {

// The years of an export: this year and the ten after it.
constexpr int16_t kJahreVoraus = 10;

// The save dialog of the export, with an OK and a help button; the application opens the help
// page of its help context.
std::unique_ptr<TFileDialog> erzeugeExportdialog() {
    auto dialog = std::make_unique<TFileDialog>("*.ics", "Als iCalendar exportieren", "Datei~n~ame:",
                                                fdOKButton | fdHelpButton, 0);
    dialog->helpCtx = hcIcal;
    return dialog;
}

}  // namespace

void exportiereIcal(ty_Anwendung& app) {
    if (!app.gedenkdatei) return;
    std::string name = "TAGMERK.ics";
    if (speichereUnter(erzeugeExportdialog(), name, "ics") == cmCancel) return;
    zeigeStatusKontext(hcArbeit);
    const int16_t jahr = aktuelleUhr().gibDatum().jahr;
    const int16_t bisJahr = int16_t(std::min(jahr + kJahreVoraus, 9999));
    std::ostringstream kalender;
    const ty_Icalexport zahlen = schreibeIcal(kalender, app.gedenkdatei.get(), jahr, bisJahr, std::time(nullptr));
    const std::string text = kalender.str();
    try {
        schreibeAusgabe(loeseDateiname(name), text);
    } catch (const ty_Laufzeitfehler&) {
        fehler.setzeFehler(121, {}, {});
        return;
    }
    zeigeHinweis(std::to_string(zahlen.ereignisse) + (zahlen.ereignisse == 1 ? " Termin" : " Termine") +
                 " der Jahre " + std::to_string(jahr) + " bis " + std::to_string(bisJahr) +
                 " in " + name + " gespeichert.");
}

void liesIcalEin(ty_Anwendung& app) {
    if (!app.gedenkdatei) return;
    ty_Dialogrueckfrage rueckfrage;
    std::optional<ty_Icalimport> gelesen;
    while (!gelesen) {
        const auto name = waehleDatei(app, "*.ics", "Einlesen");
        if (!name) return;
        if (!dateiExistiertOhneFall(*name)) {
            rueckfrage.hinweis("Die Datei " + *name + " existiert nicht.");
            continue;
        }
        if (!rueckfrage.frage("Soll die Datei " + *name + " eingelesen werden?")) continue;
        rueckfrage.zeigeArbeit();
        std::string meldung;
        gelesen = liesIcalDatei(*name, meldung);
        if (!gelesen) rueckfrage.hinweis(meldung);
    }
    ty_Einlesebericht bericht;
    bericht.doppelteErfragen = true;
    fuegeIcalEin(*app.gedenkdatei, *gelesen, bericht, rueckfrage);
    std::string text = gibEinlesebericht(*gelesen, bericht.eingelesen) + ".";
    for (const std::string& satz : {bericht.gibUebersprungText(), bericht.gibVorhandenText()})
        if (!satz.empty()) text += " " + satz;
    rueckfrage.hinweis(text);
}

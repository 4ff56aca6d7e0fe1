/*
 * Connects the open memorial-day set with iCalendar files in both directions. The export asks for
 * a name, builds the calendar as text in memory and then writes it in one go. The import repeats
 * its file dialog until a file has been read or the user gives up, and only then changes the set.
 * Both return without a word when no set is open.
 */
#include "shell/icalbefehle.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "basis/befehle.h"
#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateischreiben.h"
#include "dos/laufzeitfehler.h"
#include "dos/uhr.h"
#include "ical/icalexport.h"
#include "ical/icalimport.h"
#include "oberflaeche/meldungen.h"
#include "shell/anwendung.h"
#include "shell/dateibefehle.h"
#include "shell/dateidialog.h"
#include "shell/gedenkanbindung.h"
#include "shell/statuszeile.h"
#include "tv/cluster.h"

namespace {

// The years of an export: this year and the ten after it.
constexpr int16_t kJahreVoraus = 10;

// The save dialog of the export, with an OK and a help button (the application opens the help
// page of its help context) and, below them, the check box that adds the feasts of the settings.
// The box's state goes to `mitFesten` whenever the dialog closes with a name.
class ty_Exportdialog : public TFileDialog {
public:
    // The box starts with the caller's value, and the name line is selected last so that typing
    // goes there.
    explicit ty_Exportdialog(bool& mitFesten)
        : TFileDialog("*.ics", "Als iCalendar exportieren", "Datei~n~ame:", fdOKButton | fdHelpButton, 0),
          mitFesten_(mitFesten) {
        helpCtx = hcIcal;
        feste_ = insert(std::make_unique<TCheckBoxes>(TRect(35, 12, 47, 13), std::vector<std::string>{"~F~este"}));
        feste_->value = mitFesten ? 1 : 0;
        fileName->select();
    }

    // The base class decides first, so a refused name leaves the caller's flag alone, as does
    // Cancel. The flag is held by reference and must outlive the dialog.
    bool valid(uint16_t befehl) override {
        if (!TFileDialog::valid(befehl)) return false;
        if (befehl != cmCancel) mitFesten_ = feste_->mark(0);
        return true;
    }

private:
    bool& mitFesten_;
    TCheckBoxes* feste_ = nullptr;
};

}  // namespace

void exportiereIcal(ty_Anwendung& app) {
    if (!app.gedenkdatei()) return;
    std::string name = "TAGMERK.ics";
    bool mitFesten = false;
    if (speichereUnter(std::make_unique<ty_Exportdialog>(mitFesten), name, "ics") == cmCancel) return;
    zeigeStatusKontext(hcArbeit);
    const int16_t jahr = aktuelleUhr().gibDatum().jahr;
    // The sum is formed as int and cut to the last year of the range before it is narrowed to 16
    // bits. Starting in 2024 the export reaches 2034, or less if the range ends earlier.
    const int16_t bisJahr = int16_t(std::min(jahr + kJahreVoraus, letztesJahrDesBereichs));
    std::ostringstream kalender;
    // The feasts are passed as a pointer, which is null unless the box was marked.
    const ty_Icalexport zahlen = schreibeIcal(kalender, app.gedenkdatei(), jahr, bisJahr, std::time(nullptr),
                                              mitFesten ? &app.feste().auswahl : nullptr);
    const std::string text = kalender.str();
    // The text is complete before the file is written. A run-time error is recorded for later
    // display and skips the confirmation; other exceptions pass on to the caller.
    try {
        schreibeAusgabe(loeseDateiname(name), text);
    } catch (const ty_Laufzeitfehler&) {
        app.fehlermelder().setzeFehler(121, {}, {});
        return;
    }
    // Only the count 1 takes the singular: "1 Termin", but "0 Termine" and "2 Termine".
    zeigeHinweis(std::to_string(zahlen.ereignisse) + (zahlen.ereignisse == 1 ? " Termin" : " Termine") + " der Jahre " +
                 std::to_string(jahr) + " bis " + std::to_string(bisJahr) + " in " + name + " gespeichert.");
}

void liesIcalEin(ty_Anwendung& app) {
    if (!app.gedenkdatei()) return;
    ty_Dialogrueckfrage rueckfrage;
    std::optional<ty_Icalimport> gelesen;
    // The loop ends only with a calendar that was read or with a cancelled file dialog. A missing
    // file, a "no" to the question and an unreadable file all lead back to the dialog.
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
    // The same query object that served the file questions is passed on, so questions that arise
    // while inserting can be put through it.
    ty_Einlesebericht bericht;
    bericht.doppelteErfragen = true;
    fuegeIcalEin(*app.gedenkdatei(), *gelesen, bericht, rueckfrage);
    std::string text = gibEinlesebericht(*gelesen, bericht.eingelesen) + ".";
    // Empty sentences are left out, so the report has no stray blanks when nothing was skipped or
    // already present.
    for (const std::string& satz : {bericht.gibUebersprungText(), bericht.gibVorhandenText()})
        if (!satz.empty()) text += " " + satz;
    rueckfrage.hinweis(text);
}

#include "shell/dateibefehle.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/datenverzeichnis.h"
#include "memorial/dateioperationen.h"
#include "memorial/einlesen.h"
#include "shell/anwendung.h"
#include "shell/befehlstabelle.h"
#include "shell/dateidialog.h"
#include "shell/einstellungen.h"
#include "shell/gedenkanbindung.h"
#include "shell/meldungen.h"
#include "shell/programmdaten.h"
#include "tv/program.h"
#include "tv/statictext.h"

#include <filesystem>
#include <optional>

namespace {

// A file of the current directory by its name alone, as the questions and messages show it.
std::string imArbeitsverzeichnis(const std::string& pfad) {
    std::error_code fehler;
    const auto hier = std::filesystem::current_path(fehler);
    const std::filesystem::path datei(zuDateisystemname(pfad));
    if (!fehler && datei.parent_path() == hier) return vonDateisystemname(datei.filename());
    return pfad;
}

}  // namespace

std::optional<std::string> waehleDatei(ty_Anwendung& app, std::string_view muster, std::string titel,
                                       std::string_view vorschlag) {
    auto dialog = app.validView(std::make_unique<ty_Dateidialog>(muster, std::move(titel), "Datei~n~ame:", 0, 0));
    if (!dialog) return std::nullopt;
    if (!vorschlag.empty()) dialog->setzeDateiname(vorschlag);
    if (TProgram::deskTop->execView(*dialog) == cmCancel) return std::nullopt;
    return imArbeitsverzeichnis(dialog->getFileName());
}

void liesGedenktageEin(ty_Anwendung& app) {
    if (!app.gedenkdatei) return;
    ty_Dialogrueckfrage rueckfrage;
    ty_Einlesewahl wahl;
    while (wahl.art == ty_Einleseart::keine) {
        const std::string beispiele = gibLesedatei("TAGMERK.DTN");
        const std::string vorschlag = dateiExistiertOhneFall(beispiele) ? beispiele : "*.INH";
        const auto name = waehleDatei(app, vorschlag, "Einlesen");
        if (!name) return;
        wahl = pruefeEinlesedatei(*name, rueckfrage);
    }
    ty_Einlesebericht bericht;
    try {
        liesEin(*app.gedenkdatei, wahl, rueckfrage, bericht);
    } catch (const ty_Laufzeitfehler& f) {
        // A source that cannot be read leaves the open set as it was: its reason is shown. A
        // fault of the open set itself ends the program as before.
        if (app.gedenkdatei->gestoert()) throw;
        zeigeMeldung(std::string(1, zentriermarke) + gibFehlergrund(f), {}, mfError | mfOKButton);
        return;
    }
    if (const std::string text = bericht.gibUebersprungText(); !text.empty())
        zeigeMeldung(std::string(1, zentriermarke) + text, {}, mfInformation | mfOKButton);
}

void wechsleGedenkdateien(ty_Anwendung& app) {
    const std::string bisher = app.gedenkdatei ? app.gedenkdatei->inhName() : dateiINH;
    const auto name = waehleDatei(app, "*.INH", "Einlesen", bisher);
    if (!name) return;
    std::string gewaehlt = *name;
    for (char& c : gewaehlt) c = char(grossbuchstabe(uint8_t(c)));
    ty_Dialogrueckfrage rueckfrage;
    if (!pruefeEinlesbar(gewaehlt, rueckfrage)) return;
    if (app.gedenkdatei) app.gedenkdatei->schliesse();
    app.setzeGedenkdatei(nullptr);
    // A set that cannot be had gives the previous one back; without either the program ends.
    auto neu = oeffneSatzImProgramm(app, gewaehlt, false);
    if (!neu) neu = oeffneSatzImProgramm(app, bisher, false);
    if (!neu) app.putEvent(TEvent::befehl(cmQuit));
    app.setzeGedenkdatei(std::move(neu));
}

void loescheMusterdatei(ty_Anwendung& app) {
    const auto name = waehleDatei(app, "*.zkr", "Löschen"_cp);
    if (!name) return;
    const std::string frage = std::string(1, zentriermarke) + "Soll die Datei %s gelöscht werden?"_cp;
    if (zeigeMeldung(frage, {*name}, mfConfirmation | mfYesButton | mfNoButton) != cmYes) return;
    loescheDatei(*name);
    entferneZeilenOhneMuster(kKonfigurationsdatei);
    baueMusterMenueNeu(app);
}

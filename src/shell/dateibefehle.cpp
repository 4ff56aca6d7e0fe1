#include "shell/dateibefehle.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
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

// The file chosen in the program's file dialog; none when it was cancelled.
std::optional<std::string> waehleDatei(ty_Anwendung& app, std::string_view muster, std::string titel,
                                       std::string_view vorschlag = {}) {
    auto dialog = app.validView(std::make_unique<ty_Dateidialog>(muster, std::move(titel), "Datei~n~ame:", 0, 0));
    if (!dialog) return std::nullopt;
    if (!vorschlag.empty()) dialog->setzeDateiname(vorschlag);
    if (TProgram::deskTop->execView(*dialog) == cmCancel) return std::nullopt;
    return imArbeitsverzeichnis(dialog->getFileName());
}

}  // namespace

void liesGedenktageEin(ty_Anwendung& app) {
    if (!app.gedenkdatei) return;
    ty_Dialogrueckfrage rueckfrage;
    ty_Einlesewahl wahl;
    while (wahl.art == ty_Einleseart::keine) {
        const std::string vorschlag = dateiExistiert("TAGMERK.DTN") ? "TAGMERK.DTN" : "*.INH";
        const auto name = waehleDatei(app, vorschlag, "Einlesen");
        if (!name) return;
        wahl = pruefeEinlesedatei(*name, rueckfrage);
    }
    liesEin(*app.gedenkdatei, wahl, rueckfrage);
}

void wechsleGedenkdateien(ty_Anwendung& app) {
    const std::string bisher = app.gedenkdatei ? app.gedenkdatei->inhName() : dateiINH;
    const auto name = waehleDatei(app, "*.INH", "Einlesen", bisher);
    if (!name) return;
    ty_Dialogrueckfrage rueckfrage;
    app.setzeGedenkdatei(wechsleSatz(std::move(app.gedenkdatei), *name, rueckfrage));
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

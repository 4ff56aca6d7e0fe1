#include "shell/dateibefehle.h"

#include "basis/programmdaten.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/datenverzeichnis.h"
#include "einstellungen/einstellungen.h"
#include "memorial/dateioperationen.h"
#include "memorial/einlesen.h"
#include "oberflaeche/meldungen.h"
#include "shell/anwendung.h"
#include "shell/dateidialog.h"
#include "shell/gedenkanbindung.h"
#include "tv/program.h"
#include "tv/statictext.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A file of the current directory by its name alone, as the questions and messages show it;
// the file dialog names its directory as it is on disk, which may differ from the way the
// current directory is written.
std::string imArbeitsverzeichnis(const std::string& pfad) {
    std::error_code fehler;
    const auto hier = fs::current_path(fehler);
    const fs::path datei(zuDateisystemname(pfad));
    if (!fehler && fs::equivalent(datei.parent_path(), hier, fehler) && !fehler)
        return vonDateisystemname(datei.filename());
    return pfad;
}

// Also for a file not yet on disk, whatever case the name is written in.
bool istDieselbeDatei(const fs::path& datei, std::string_view name) {
    std::error_code fehler;
    const fs::path andere = loeseDateiname(name);
    if (fs::equivalent(datei, andere, fehler) && !fehler) return true;
    const auto vergleichbar = [](const fs::path& pfad) {
        std::error_code f;
        return grossbuchstaben(vonDateisystemname(fs::weakly_canonical(fs::absolute(pfad, f), f)));
    };
    return vergleichbar(datei) == vergleichbar(andere);
}

// The fixed working copies of the sets and the private ones beside a set's files.
bool istArbeitskopieDatei(const fs::path& datei) {
    const std::string name = grossbuchstaben(vonDateisystemname(datei.filename()));
    return name == arbeitskopieInhalt || name == arbeitskopieVerweise || istArbeitskopie(name);
}

// Why the file must not be deleted while the program runs: the files of the memorial days in
// use, their working copies and the tutorial's set are needed when the program ends. Empty:
// it may be deleted.
std::string gibLoeschsperre(const ty_Anwendung& app, const std::string& name) {
    const fs::path datei = loeseDateiname(name);
    if (istArbeitskopieDatei(datei))
        return "\003Die Datei %s ist eine Arbeitskopie der Gedenktage und kann nicht gelöscht werden."_cp;
    const ty_Programmdaten& daten = app.programmdaten();
    std::vector<std::string> offen = {daten.dateiIDX, daten.dateiINH, daten.dateiVRS};
    if (const ty_Gedenkdatei* satz = app.gedenkdatei())
        offen.insert(offen.end(), {satz->idxName(), satz->inhName(), satz->vrsName()});
    for (const std::string& satzdatei : offen)
        if (istDieselbeDatei(datei, satzdatei))
            return "\003Die Datei %s gehört zu den geöffneten Gedenktagen und kann nicht gelöscht werden."_cp;
    for (std::string_view lerndatei : kLernsatz)
        if (istDieselbeDatei(datei, lerndatei))
            return "\003Die Datei %s gehört zum Lernprogramm und kann nicht gelöscht werden."_cp;
    return {};
}

}  // namespace

std::optional<std::string> waehleDatei(ty_Anwendung& app, std::string_view muster, const std::string& titel,
                                       std::string_view vorschlag, const std::string& knopf) {
    auto dialog = app.validView(std::make_unique<ty_Dateidialog>(muster, titel, "Datei~n~ame:", 0, 0, knopf));
    if (!dialog) return std::nullopt;
    if (!vorschlag.empty()) dialog->setzeDateiname(vorschlag);
    if (TProgram::deskTop->execView(*dialog) == cmCancel) return std::nullopt;
    return imArbeitsverzeichnis(dialog->getFileName());
}

void liesGedenktageEin(ty_Anwendung& app) {
    if (!app.gedenkdatei()) return;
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
    bericht.doppelteErfragen = true;
    try {
        if (!liesEin(*app.gedenkdatei(), wahl, rueckfrage, bericht)) return;
    } catch (const ty_Laufzeitfehler& f) {
        // A source that cannot be read leaves the open set as it was: its reason is shown. A
        // fault of the open set itself ends the program as before.
        if (app.gedenkdatei()->gestoert()) throw;
        zeigeMeldung(std::string(1, zentriermarke) + gibFehlergrund(f), {}, mfError | mfOKButton);
        return;
    }
    std::string text = std::string(1, zentriermarke) + std::to_string(bericht.eingelesen) +
                       (bericht.eingelesen == 1 ? " Gedenktag eingelesen." : " Gedenktage eingelesen.");
    for (const std::string& satz : {bericht.gibUebersprungText(), bericht.gibVorhandenText()})
        if (!satz.empty()) text += "\n" + satz;
    zeigeMeldung(text, {}, mfInformation | mfOKButton);
}

void wechsleGedenkdateien(ty_Anwendung& app) {
    const std::string bisher = app.gedenkdatei() ? app.gedenkdatei()->inhName() : app.programmdaten().dateiINH;
    ty_Dialogrueckfrage rueckfrage;
    const auto gewaehlt = waehleAnderenSatz(app, "Daten wechseln", bisher, rueckfrage, "~Ö~ffnen"_cp);
    if (!gewaehlt) return;
    if (!satzExistiert(*gewaehlt)) {
        const std::string frage = std::string(1, zentriermarke) + "Den Satz %s gibt es nicht. Neu anlegen?";
        const uint16_t antwort = zeigeMeldungIn(meldungsgrenzen(60, 9, mfConfirmation), frage,
                                                {gibSatzbasis(*gewaehlt)}, mfConfirmation | mfYesButton | mfNoButton);
        if (antwort != cmYes) return;
    }
    app.setzeGedenkdatei(nullptr);
    // A set that cannot be had gives the previous one back; without either the program ends.
    auto neu = oeffneSatzImProgramm(app, *gewaehlt, false);
    if (!neu) neu = oeffneSatzImProgramm(app, bisher, false);
    if (!neu) app.putEvent(TEvent::befehl(cmQuit));
    app.setzeGedenkdatei(std::move(neu));
}

void loescheMusterdatei(ty_Anwendung& app) {
    const auto name = waehleDatei(app, "*.zkr", "Löschen"_cp);
    if (!name) return;
    if (const std::string sperre = gibLoeschsperre(app, *name); !sperre.empty()) {
        zeigeMeldung(sperre, {*name}, mfError | mfOKButton);
        return;
    }
    const std::string frage = std::string(1, zentriermarke) + "Soll die Datei %s gelöscht werden?"_cp;
    if (zeigeMeldung(frage, {*name}, mfConfirmation | mfYesButton | mfNoButton) != cmYes) return;
    loescheDatei(*name);
    entferneZeilenOhneMuster(kKonfigurationsdatei);
    app.baueMustermenues();
}

/*
 * Answers the memorial-day database's questions with message boxes and opens sets from within the
 * program. The names of a set's three files are derived from the ".INH" name, so only that name
 * travels between the methods. Opening is a loop: a failed attempt becomes a question, and the
 * answer repeats the attempt, replaces the name or ends with nullptr. A name from the file dialog
 * first gets its spelling settled and then has to pass pruefeEinlesbar. Errors arrive as
 * exceptions and are turned into message text here.
 */
#include "shell/gedenkanbindung.h"

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/laufzeitfehler.h"
#include "dos/zeichenketten.h"
#include "memorial/dateioperationen.h"
#include "memorial/datenfehler.h"
#include "memorial/einlesen.h"
#include "memorial/satzsperre.h"
#include "oberflaeche/meldungen.h"
#include "shell/dateibefehle.h"
#include "shell/statuszeile.h"
#include "tv/commands.h"
#include "tv/msgbox.h"
#include "tv/statictext.h"

#include <algorithm>
#include <optional>

namespace {

std::string zentriert(std::string_view text) { return std::string(1, zentriermarke) + std::string(text); }

bool hatKleinbuchstaben(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// The name must be longer than the extension: a bare ".INH" does not count, and gibSatzbasis
// returns it whole.
bool hatInhEndung(std::string_view name) {
    return name.size() > 4 && gleichOhneFall(name.substr(name.size() - 4), ".INH");
}

// The ".INH" name of an existing set as it is on disk; a new set's name as typed, the extension
// ".INH" (which the file dialog adds to a name without one) in the case of the name.
std::string gibSatznameWieAufDerPlatte(const std::string& gewaehlt) {
    if (eintragExistiertOhneFall(gewaehlt)) return gibNameWieAufDerPlatte(gewaehlt);
    if (!hatInhEndung(gewaehlt)) return gewaehlt;
    const std::string ohne = ohneErweiterung(gewaehlt);
    const std::size_t trenner = ohne.find_last_of("/\\");
    // The folder must not decide the case: "/home/x/NEU.inh" gives "NEU.INH". One small letter in
    // the name is enough, so "Neu.INH" gives "Neu.inh".
    const bool klein = hatKleinbuchstaben(trenner == std::string::npos ? ohne : ohne.substr(trenner + 1));
    return ohne + (klein ? ".inh" : ".INH");
}

// A base name beside the given one whose set does not exist yet ("TAGMERK1" ...).
std::string gibFreienNamen(const std::string& inh) {
    const std::string basis = ohneErweiterung(inh);
    for (int n = 1; n < 1000; ++n) {
        const std::string name = basis + std::to_string(n);
        // Either file alone makes a number taken: if "TAGMERK1.IDX" exists without its ".INH", the
        // search goes on to "TAGMERK2".
        if (!dateiExistiert(name + ".IDX") && !dateiExistiert(name + ".INH")) return name + ".INH";
    }
    return "NEU.INH";
}

}  // namespace

void uebernimmAenderungen(ty_Gedenkdatei& datei) {
    try {
        datei.uebernimm();
    } catch (const ty_Laufzeitfehler& f) {
        // The error ends here, so a caller inside event handling goes on after the box.
        zeigeMeldungIn(meldungsgrenzen(60, 11, 0),
                       zentriert("Die Änderung ist noch nicht gespeichert: %s"_cp) + "\n" +
                           zentriert("Sie wird mit der nächsten Änderung oder am Ende gespeichert."_cp),
                       {gibFehlergrund(f)}, mfError | mfOKButton);
    }
}

std::optional<std::string> waehleAnderenSatz(ty_Anwendung& app, const std::string& titel, const std::string& vorschlag,
                                             ty_Rueckfrage& rueckfrage, const std::string& knopf) {
    const auto gewaehlt = waehleDatei(app, "*.INH", titel, vorschlag, knopf);
    if (!gewaehlt) return std::nullopt;
    // The spelling is settled before the check, so that pruefeEinlesbar judges the same name that
    // the caller gets.
    const std::string name = gibSatznameWieAufDerPlatte(*gewaehlt);
    if (!pruefeEinlesbar(name, rueckfrage)) return std::nullopt;
    return name;
}

bool satzExistiert(std::string_view inh) {
    return dateiExistiertOhneFall(inh) || dateiExistiertOhneFall(gibBegleitname(inh, "IDX"));
}

std::string gibSatzbasis(std::string_view inh) {
    const std::size_t trenner = inh.find_last_of("/\\");
    const std::string_view name = trenner == std::string_view::npos ? inh : inh.substr(trenner + 1);
    return hatInhEndung(name) ? ohneErweiterung(name) : std::string(name);
}

std::string gibBegleitname(std::string_view inh, std::string_view erweiterung) {
    // The last three characters decide: "tag.inh" with "IDX" gives "tag.idx", "tag.INH" gives
    // "tag.IDX". The minimum keeps the start of the cut from running below zero for names shorter
    // than three.
    const std::string_view eigene = inh.substr(inh.size() - std::min<std::size_t>(3, inh.size()));
    return ohneErweiterung(inh) + "." + (hatKleinbuchstaben(eigene) ? klein(erweiterung) : std::string(erweiterung));
}

std::string gibFehlergrund(const ty_Laufzeitfehler& f) {
    // A damaged file's description names the file itself.
    if (dynamic_cast<const ty_Datenfehler*>(&f)) return f.text();
    std::string text = f.text();
    // An error without a text is named by its number: number 5 in the file X gives "Die Datei X:
    // Fehler Nr. 5."
    if (text.empty()) text = "Fehler Nr. " + std::to_string(f.nummer()) + ".";
    if (!f.datei().empty()) text = "Die Datei " + f.datei() + ": " + text;
    return text;
}

bool ty_Dialogrueckfrage::frage(std::string_view text) {
    // Closing the box without choosing a button counts as No.
    return zeigeMeldung(text, {}, mfConfirmation | mfYesButton | mfNoButton) == cmYes;
}

void ty_Dialogrueckfrage::hinweis(std::string_view text) { zeigeHinweis(text); }

void ty_Dialogrueckfrage::zeigeArbeit() { zeigeStatusKontext(hcArbeit); }

std::unique_ptr<ty_Gedenkdatei> oeffneSatzImProgramm(ty_Anwendung& app, std::string inh, bool beimStart) {
    ty_Dialogrueckfrage rueckfrage;
    for (;;) {
        try {
            return ty_Gedenkdatei::oeffne(gibBegleitname(inh, "IDX"), inh, gibBegleitname(inh, "VRS"), false,
                                          rueckfrage);
        } catch (const ty_Sperrfehler& f) {
            // The standard commands stand behind other titles here: cmYes tries again, cmNo
            // chooses another set, and whatever else ends with nullptr.
            const uint16_t antwort =
                zeigeMeldungMit(meldungsgrenzen(60, 11, 0),
                                zentriert(f.text()) + "\n" +
                                    zentriert("Noch einmal versuchen, einen anderen Satz wählen oder beenden?"_cp),
                                nachSprache("~N~ochmal", "~R~etry"), nachSprache("~A~nderer", "~O~ther"), {},
                                mfError | mfYesButton | mfNoButton | mfCancelButton);
            if (antwort == cmYes) continue;
            if (antwort != cmNo) return nullptr;
            // If the file dialog is cancelled, `inh` keeps its value and the next pass tries the
            // same set again.
            if (const auto name = waehleAnderenSatz(app, "Öffnen"_cp, inh, rueckfrage)) inh = *name;
        } catch (const ty_Laufzeitfehler& f) {
            const std::string grund = zentriert(gibFehlergrund(f));
            if (!beimStart) {
                zeigeMeldungIn(meldungsgrenzen(60, 11, 0), grund, {}, mfError | mfOKButton);
                return nullptr;
            }
            const uint16_t antwort = zeigeMeldungMit(
                meldungsgrenzen(60, 12, 0),
                grund + "\n" + zentriert("Mit einem neuen, leeren Satz unter anderem Namen beginnen oder beenden?"),
                nachSprache("~N~euer", "~N~ew"), nachSprache("~E~nde", "~Q~uit"), {},
                mfError | mfYesButton | mfNoButton);
            if (antwort != cmYes) return nullptr;
            // The proposal differs from the failed name, for example "TAGMERK1.INH" after
            // "TAGMERK.INH". Cancelling leads back to the failed name and, if it fails again, to
            // the same question.
            if (const auto name = waehleAnderenSatz(app, "Öffnen"_cp, gibFreienNamen(inh), rueckfrage)) inh = *name;
        }
    }
}

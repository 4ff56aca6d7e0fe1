/*
 * Runs the commands that print a memorial-day set's overview or read another file's entries into a
 * set, and supplies the two steps that iCalendar reading shares with them: opening a set for
 * changes and committing it with a report. Reading in checks the target, then the source, and only
 * then opens the target, so refusals come before anything is opened for changes. A ty_Verwerfen
 * guard stands from the opening until all entries are in; releasing it before
 * schliesseNachEinlesen is what lets the changes be kept.
 */
#include "text/gedenkbefehle.h"

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <system_error>

#include "calendar/eingabe.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "memorial/dateioperationen.h"
#include "memorial/einlesen.h"
#include "memorial/fehlermelder.h"
#include "memorial/uebersicht.h"
#include "text/ausgabe.h"
#include "text/befehlszeile.h"
#include "text/dateiwahl.h"
#include "text/gedenksatz.h"
#include "text/werkzeug.h"

namespace {

// A text that fails the digit test becomes -1 and shares the refusal of numbers out of range. The
// range is checked before the narrowing cast, which would otherwise turn 65536 into 0.
uint16_t liesOptionen(const std::string& text) {
    const int32_t wert = sindZiffern(text, 5) ? liesZahl(text) : -1;
    if (wert < 0 || wert > 0xFFFF)
        brichAufrufAb("Ungültige Optionen \"" + text + "\": erlaubt ist eine Zahl von 0 bis 65535.");
    return uint16_t(wert);
}

// file_size gives the largest possible number on failure, which would pass as "more than 0"; the
// error code read last turns that case into false.
bool hatDaten(const std::string& name) {
    std::error_code fehler;
    const std::filesystem::path pfad = loeseDateiname(name);
    return std::filesystem::is_regular_file(pfad, fehler) && std::filesystem::file_size(pfad, fehler) > 0 && !fehler;
}

}  // namespace

std::unique_ptr<ty_Gedenkdatei> oeffneZumAendern(const ty_Satznamen& namen, ty_Rueckfrage& rueckfrage) {
    // Without an index, only a data file with content is refused here; an empty or missing one
    // goes on to the opening, which may start a new set.
    if (!eintragExistiertOhneFall(namen.idx) && hatDaten(namen.inh))
        throw ty_Werkzeugabbruch{kDateifehler, gibMeldungFehlenderIndex(namen)};
    auto datei = ty_Gedenkdatei::oeffne(namen.idx, namen.inh, namen.vrs, false, rueckfrage);
    // An opening that yields no set is reported with the same message, so callers can use the
    // result without a null test.
    if (!datei) throw ty_Werkzeugabbruch{kDateifehler, gibMeldungFehlenderIndex(namen)};
    return datei;
}

int zeigeUebersicht(const ty_Aufruf& aufruf, std::ostream& aus, std::ostream& fehler) {
    if (!aufruf.positionen.empty()) brichAufrufAb(gibZuVieleAngaben(aufruf.positionen, 0));
    const auto text = aufruf.option("--optionen");
    const uint16_t optionen = text ? liesOptionen(*text) : uoAnfang;
    const auto datei = oeffneZumLesen(aufruf.option("--daten"), fehler);
    // No set means no memorial days: nothing is printed, and the command still succeeds.
    if (!datei) return kErfolg;
    // The overview is collected in memory first, so an error raised while the set is read leaves
    // no half overview on `aus`.
    std::ostringstream uebersicht;
    ty_Fehlerspeicher fehlerspeicher;
    schreibeUebersicht(uebersicht, optionen, *datei, fehlerspeicher);
    datei->schliesse();
    schreibeUtf8(aus, uebersicht.view());
    return kErfolg;
}

int liesGedenktageEin(const ty_Aufruf& aufruf, std::ostream& aus, std::ostream& fehler) {
    if (aufruf.positionen.size() != 1)
        brichAufrufAb(aufruf.positionen.empty() ? "Die Datei zum Einlesen fehlt."
                                                : gibZuVieleAngaben(aufruf.positionen, 1));
    const ty_Satznamen ziel = gibSatznamen(gibSchreibsatz(aufruf.option("--daten")));

    // Questions are answered with no except during the check of the source below; a question
    // raised while opening or reading in is therefore declined.
    ty_Werkzeugrueckfrage rueckfrage(fehler);
    // The working copies and the tutorial set cannot take the entries either.
    if (!pruefeEinlesbar(ziel.inh, rueckfrage)) return kFalscherAufruf;
    // The command line already answered the confirmation question.
    rueckfrage.antwort = true;
    const ty_Einlesewahl wahl = pruefeEinlesedatei(gibEingabedatei(aufruf.positionen[0]), rueckfrage);
    rueckfrage.antwort = false;
    // A file that is not there is a file error, as for every command; a file of the wrong kind is
    // a wrong call.
    if (wahl.art == ty_Einleseart::keine)
        return eintragExistiertOhneFall(gibEingabedatei(aufruf.positionen[0])) ? kFalscherAufruf : kDateifehler;

    const auto datei = oeffneZumAendern(ziel, rueckfrage);
    // Declared after `datei` and so destroyed before it: on an early return or an exception the
    // discard flag is set before the set itself goes away.
    ty_Verwerfen verwerfen(*datei);
    ty_Einlesebericht bericht;
    bericht.ohneDoppelte = aufruf.option("--ohne-doppelte").has_value();
    if (!liesEin(*datei, wahl, rueckfrage, bericht)) return kDateifehler;
    const int32_t eingelesen = bericht.eingelesen;
    // Must come after the last step that can fail and before the commit, or the guard would still
    // be active when this function returns.
    verwerfen.gibFrei();
    return schliesseNachEinlesen(
        *datei, ziel, bericht,
        std::to_string(eingelesen) + (eingelesen == 1 ? " Gedenktag" : " Gedenktage") + " eingelesen", aus, fehler);
}

int schliesseNachEinlesen(ty_Gedenkdatei& datei, const ty_Satznamen& ziel, const ty_Einlesebericht& bericht,
                          const std::string& ergebnis, std::ostream& aus, std::ostream& fehler) {
    // From the commit on the entries are read in: what fails afterwards is said, but no failure.
    const ty_Abschluss abschluss = datei.schliesse();
    if (abschluss == ty_Abschluss::beimNaechstenOeffnen)
        fehler << kMeldungsanfang << "Die Gedenktage sind gespeichert; der Satz " << cp437ZuUtf8(ziel.basis)
               << " wird beim nächsten Öffnen vervollständigt.\n";
    aus << ergebnis << ".\n";
    if (const std::string text = bericht.gibUebersprungText(); !text.empty()) aus << cp437ZuUtf8(text) << "\n";
    if (bericht.vorhanden > 0) {
        const bool einer = bericht.vorhanden == 1;
        aus << bericht.vorhanden << (einer ? " Eintrag war" : " Einträge waren") << " schon im Satz";
        if (bericht.ohneDoppelte) aus << (einer ? " und wurde" : " und wurden") << " nicht noch einmal eingelesen";
        aus << ".\n";
    }
    // Flushing here brings a write error to light while it can still be told apart from a failed
    // reading. The state is cleared because main tests its output stream again and would turn the
    // success into kDateifehler.
    if (!aus.flush()) {
        aus.clear();
        fehler << kMeldungsanfang << ergebnis << "; die Meldung konnte nicht ausgegeben werden: "
               << cp437ZuUtf8(gibLaufzeitfehlertext(rfSchreibfehler)) << "\n";
    }
    return kErfolg;
}

/*
 * Exports a set's memorial days, and on request the feasts, as iCalendar text, and reads events
 * from such a file into a set. The export is built completely in memory and the set closed before
 * a byte goes out, so an error while reading leaves an existing output file alone. The import
 * parses its file before opening the target, then uses the guard and the closing report of the
 * `einlesen` command.
 */
#include "text/icalbefehle.h"

#include <algorithm>
#include <ctime>
#include <optional>
#include <sstream>
#include <string>

#include "calendar/eingabe.h"
#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateischreiben.h"
#include "dos/uhr.h"
#include "ical/icalexport.h"
#include "ical/icalimport.h"
#include "memorial/einlesen.h"
#include "text/befehlszeile.h"
#include "text/dateiwahl.h"
#include "text/gedenkbefehle.h"
#include "text/gedenksatz.h"
#include "text/werkzeug.h"

namespace {

// The years of an export when none are given: this year and the ten after it.
constexpr int16_t kJahreVoraus = 10;

// A text that fails the digit test counts as year 0, so it gets the same message as a year before
// the first one allowed.
int16_t liesJahr(const std::string& text) {
    const int32_t jahr = sindZiffern(text, 4) ? liesZahl(text) : 0;
    if (jahr < erstesJahrDesBereichs)
        brichAufrufAb("Ungültiges Jahr \"" + text + "\": erlaubt ist " + std::to_string(erstesJahrDesBereichs) +
                      " bis " + std::to_string(letztesJahrDesBereichs) + ".");
    return int16_t(jahr);
}

}  // namespace

int exportiereIcal(const ty_Aufruf& aufruf, std::ostream& aus, std::ostream& fehler) {
    if (!aufruf.positionen.empty()) brichAufrufAb(gibZuVieleAngaben(aufruf.positionen, 0));
    const auto regel = gibJahrestagsregelOption(aufruf.option("--jahrestage"));
    const auto von = aufruf.option("--von");
    const auto bis = aufruf.option("--bis");
    const int16_t vonJahr = von ? liesJahr(*von) : aktuelleUhr().gibDatum().jahr;
    // The default end follows the start, not the clock: --von 1990 alone exports 1990 to 2000.
    // Near the end of the range it is cut to the last allowed year.
    const int16_t bisJahr = bis ? liesJahr(*bis) : int16_t(std::min(vonJahr + kJahreVoraus, letztesJahrDesBereichs));
    // This can also strike when only --bis is given, since the start is then the current year: a
    // --bis in the past needs a --von.
    if (vonJahr > bisJahr) brichAufrufAb("Das Jahr nach --von liegt nach dem nach --bis.");

    const auto datei = oeffneZumLesen(aufruf.option("--daten"), fehler, regel);
    std::ostringstream kalender;
    // The optional keeps its own copy of the selection, so the pointer handed to schreibeIcal
    // stays valid during the call; without --feste that pointer is null.
    const std::optional<ty_Festauswahl> feste = aufruf.option("--feste") ? std::optional(gibFesteinstellungen().auswahl)
                                                                         : std::nullopt;
    // `datei` may be null when there are no memorial days; the calendar is written all the same.
    const ty_Icalexport zahlen =
        schreibeIcal(kalender, datei.get(), vonJahr, bisJahr, std::time(nullptr), feste ? &*feste : nullptr);
    if (datei) datei->schliesse();
    const auto ausgabe = aufruf.option("--ausgabe");
    // Standard output as such: it may be a file the shell opened for appending.
    if (!ausgabe || *ausgabe == "-" || *ausgabe == "/dev/stdout") {
        aus << kalender.view();
        return kErfolg;
    }
    schreibeAusgabe(loeseDateiname(utf8ZuCp437(*ausgabe)), kalender.view(), ty_Fifowarten::warten);
    aus << zahlen.ereignisse << (zahlen.ereignisse == 1 ? " Termin" : " Termine") << " nach " << *ausgabe
        << " geschrieben, " << zahlen.serien << " davon jährlich.\n";
    return kErfolg;
}

int liesIcalEin(const ty_Aufruf& aufruf, std::ostream& aus, std::ostream& fehler) {
    if (aufruf.positionen.size() != 1)
        brichAufrufAb(aufruf.positionen.empty() ? "Die Datei zum Einlesen fehlt."
                                                : gibZuVieleAngaben(aufruf.positionen, 1));
    const ty_Satznamen ziel = gibSatznamen(gibSchreibsatz(aufruf.option("--daten")));

    ty_Werkzeugrueckfrage rueckfrage(fehler);
    // The working copies and the tutorial set cannot take the entries either.
    if (!pruefeEinlesbar(ziel.inh, rueckfrage)) return kFalscherAufruf;
    std::string meldung;
    // Parsed before the target is opened, so an unreadable file ends the command with the set
    // untouched. `meldung` is in code page 437 and is converted for the terminal.
    const auto gelesen = liesIcalDatei(utf8ZuCp437(aufruf.positionen[0]), meldung);
    if (!gelesen) throw ty_Werkzeugabbruch{kDateifehler, cp437ZuUtf8(meldung)};

    const auto datei = oeffneZumAendern(ziel, rueckfrage);
    // If fuegeIcalEin throws, this guard is still active and the entries added so far are
    // discarded.
    ty_Verwerfen verwerfen(*datei);
    ty_Einlesebericht bericht;
    bericht.ohneDoppelte = aufruf.option("--ohne-doppelte").has_value();
    fuegeIcalEin(*datei, *gelesen, bericht, rueckfrage);
    verwerfen.gibFrei();
    return schliesseNachEinlesen(*datei, ziel, bericht, cp437ZuUtf8(gibEinlesebericht(*gelesen, bericht.eingelesen)),
                                 aus, fehler);
}

// icalhelfer.cpp defines the same function to start the helper program, so one program can link
// only one of the two. Here a command word other than "ical" runs the import; the caller has to
// pass only the two words.
int fuehreIcalbefehlAus(const std::vector<std::string>& argumente, const ty_Aufruf& aufruf, std::ostream& aus,
                        std::ostream& fehler) {
    return argumente.at(0) == "ical" ? exportiereIcal(aufruf, aus, fehler) : liesIcalEin(aufruf, aus, fehler);
}

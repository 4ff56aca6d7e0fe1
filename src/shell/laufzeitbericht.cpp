/*
 * Reduces an escaped exception to an error number and an address, and writes these as a closing
 * report that waits for the user. The two steps are joined only by a small record of numbers, so
 * the exception need not be alive when the report is written. The console version adds the last
 * file and the current directory and hands over to the stream version.
 */
#include "shell/laufzeitbericht.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/laufzeitfehler.h"
#include "streams/streamfehler.h"

#include <filesystem>
#include <iostream>
#include <ios>
#include <new>
#include <system_error>
#include <string>

namespace {

uint16_t nummerZuStreamfehler(ty_Streamstatus status) {
    switch (status) {
        case ty_Streamstatus::oeffnungsfehler: return rfDateiNichtGefunden;
        case ty_Streamstatus::schreibfehler: return rfSchreibfehler;
        // Every status other than a failed opening or writing counts as a read error.
        default: return rfLesefehler;
    }
}

std::string aktuellesVerzeichnis() {
    std::error_code fehler;
    // The overload with an error code does not throw for a directory that cannot be determined;
    // the report then shows an empty path.
    const auto pfad = std::filesystem::current_path(fehler);
    return fehler ? std::string() : vonDateisystemname(pfad);
}

}  // namespace

void schreibeLaufzeitbericht(std::ostream& aus, std::istream& ein, const ty_Laufzeitfehlerdaten& fehler,
                             std::string_view letzteDatei, std::string_view verzeichnis) {
    const std::string ersteZeile = gibLaufzeitfehlertext(fehler.nummer);
    // A number without a text, such as 0, produces no first line.
    if (!ersteZeile.empty()) aus << cp437ZuUtf8(ersteZeile) << '\n';
    if (!letzteDatei.empty()) {
        aus << "Zuletzt behandelte Datei: " << cp437ZuUtf8(letzteDatei) << '\n';
        aus << "Aktuelles Verzeichnis: " << cp437ZuUtf8(verzeichnis) << '\n';
    }
    aus << "Programm beendet. Der Fehler hat die Adresse " << fehler.segment << ':' << fehler.offset
        << ".\n\n";
    // The prompt must be flushed before the wait. If the input is already at its end, getline
    // returns at once and the program does not hang.
    aus << "Bitte drücken Sie ENTER!" << std::flush;
    std::string zeile;
    std::getline(ein, zeile);
    aus << '\n';
}

ty_Laufzeitfehlerdaten gibLaufzeitfehlerdaten(const std::exception_ptr& ausnahme) {
    try {
        // Rethrowing is how the type held by the pointer is found. Derived classes must be caught
        // before their bases: ios_base::failure is a system_error, and both are std::exceptions,
        // so another order would lose the more exact number.
        std::rethrow_exception(ausnahme);
    } catch (const ty_Laufzeitfehler& f) {
        return ty_Laufzeitfehlerdaten{f.nummer(), f.segment(), f.offset()};
    } catch (const std::bad_alloc&) {
        // A temporary error object is built in these branches so that its segment and offset can
        // be reported like those of a real run-time error.
        const ty_Laufzeitfehler f(rfSpeicherErschoepft, "Speicheranforderung");
        return ty_Laufzeitfehlerdaten{f.nummer(), f.segment(), f.offset()};
    } catch (const ty_Streamfehler& s) {
        const ty_Laufzeitfehler f(nummerZuStreamfehler(s.status()), s.what());
        return ty_Laufzeitfehlerdaten{f.nummer(), f.segment(), f.offset()};
    } catch (const std::ios_base::failure& e) {
        const ty_Laufzeitfehler f(rfLesefehler, e.what());
        return ty_Laufzeitfehlerdaten{f.nummer(), f.segment(), f.offset()};
    } catch (const std::system_error& e) {
        // The code is an errno value only in these two categories; in another one the same number
        // means something else, so it becomes a plain read error.
        const bool betriebssystem = e.code().category() == std::generic_category() ||
                                    e.code().category() == std::system_category();
        const uint16_t nummer = betriebssystem ? laufzeitfehlerVonErrno(e.code().value(), rfLesefehler)
                                               : uint16_t(rfLesefehler);
        const ty_Laufzeitfehler f(nummer, e.what());
        return ty_Laufzeitfehlerdaten{f.nummer(), f.segment(), f.offset()};
    } catch (const std::exception& e) {
        const ty_Laufzeitfehler f(0, e.what());
        return ty_Laufzeitfehlerdaten{f.nummer(), f.segment(), f.offset()};
    } catch (...) {
        // Something thrown that is no std::exception offers no text to work with, so number and
        // address stay 0.
        return ty_Laufzeitfehlerdaten{};
    }
}

void meldeLaufzeitfehler(const ty_Laufzeitfehlerdaten& fehler) {
    schreibeLaufzeitbericht(std::cout, std::cin, fehler, letzteDatei, aktuellesVerzeichnis());
}

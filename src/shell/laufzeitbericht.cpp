/*
 * Turns an exception that ended the program into a run-time error number with address and file,
 * and prints the closing report from these data. gibLaufzeitfehlerdaten does the sorting, while
 * schreibeLaufzeitbericht works on given streams, so the report can also be produced without a
 * terminal; meldeLaufzeitfehler joins it to the standard streams.
 */
#include "shell/laufzeitbericht.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/laufzeitfehler.h"
#include "streams/streamfehler.h"

#include <filesystem>
#include <ios>
#include <iostream>
#include <new>
#include <string>
#include <system_error>

namespace {

uint16_t nummerZuStreamfehler(ty_Streamstatus status) {
    switch (status) {
        case ty_Streamstatus::oeffnungsfehler: return rfDateiNichtGefunden;
        case ty_Streamstatus::schreibfehler: return rfSchreibfehler;
        default: return rfLesefehler;
    }
}

std::string aktuellesVerzeichnis() {
    // The overload with an error code does not throw, so a directory that has vanished yields an
    // empty text and the report still appears.
    std::error_code fehler;
    const auto pfad = std::filesystem::current_path(fehler);
    return fehler ? std::string() : vonDateisystemname(pfad);
}

ty_Laufzeitfehlerdaten alsDaten(const ty_Laufzeitfehler& f) {
    return ty_Laufzeitfehlerdaten{f.nummer(), f.segment(), f.offset(), f.datei()};
}

}  // namespace

void schreibeLaufzeitbericht(std::ostream& aus, std::istream& ein, const ty_Laufzeitfehlerdaten& fehler,
                             std::string_view verzeichnis) {
    const std::string ersteZeile = gibLaufzeitfehlertext(fehler.nummer);
    if (!ersteZeile.empty()) aus << cp437ZuUtf8(ersteZeile) << '\n';
    if (!fehler.datei.empty()) {
        aus << "Zuletzt behandelte Datei: " << cp437ZuUtf8(fehler.datei) << '\n';
        aus << "Aktuelles Verzeichnis: " << cp437ZuUtf8(verzeichnis) << '\n';
    }
    aus << "Programm beendet. Der Fehler hat die Adresse " << fehler.segment << ':' << fehler.offset << ".\n\n";
    // The prompt ends without a line break, so it must be flushed before waiting.
    aus << "Bitte drücken Sie ENTER!" << std::flush;
    std::string zeile;
    // End of input also ends the wait, so a closed or redirected input does not hold the program.
    std::getline(ein, zeile);
    aus << '\n';
}

// The failures of the C++ library are placed by their own text. Every one of the system's
// exceptions brings the file it names.
ty_Laufzeitfehlerdaten gibLaufzeitfehlerdaten(const std::exception_ptr& ausnahme) {
    try {
        // Rethrowing is how the type behind the pointer is found. The order of the handlers
        // matters: std::ios_base::failure derives from std::system_error and must come before it,
        // and std::exception must follow its descendants.
        std::rethrow_exception(ausnahme);
    } catch (const ty_Laufzeitfehler& f) {
        return alsDaten(f);
    } catch (const std::bad_alloc&) {
        return alsDaten(ty_Laufzeitfehler(rfSpeicherErschoepft, "Speicheranforderung"));
    } catch (const ty_Streamfehler& s) {
        return alsDaten(ty_Laufzeitfehler(nummerZuStreamfehler(s.status()), s.what(), s.datei()));
    } catch (const std::ios_base::failure& e) {
        return alsDaten(ty_Laufzeitfehler(rfLesefehler, e.what()));
    } catch (const std::system_error& e) {
        // Only codes of these two categories are system error numbers that can be translated; the
        // values of other categories mean something else and count as a read error.
        const bool betriebssystem = e.code().category() == std::generic_category() ||
                                    e.code().category() == std::system_category();
        const uint16_t nummer = betriebssystem ? laufzeitfehlerVonErrno(e.code().value(), rfLesefehler)
                                               : uint16_t(rfLesefehler);
        return alsDaten(ty_Laufzeitfehler(nummer, e.what()));
    } catch (const ty_Ausnahme& a) {
        return alsDaten(ty_Laufzeitfehler(0, a.what(), a.datei()));
    } catch (const std::exception& e) {
        return alsDaten(ty_Laufzeitfehler(0, e.what()));
    } catch (...) {
        // Something that is no exception class carries no text or address, so number, segment and
        // offset stay 0.
        return ty_Laufzeitfehlerdaten{};
    }
}

void meldeLaufzeitfehler(const ty_Laufzeitfehlerdaten& fehler) {
    schreibeLaufzeitbericht(std::cout, std::cin, fehler, aktuellesVerzeichnis());
}

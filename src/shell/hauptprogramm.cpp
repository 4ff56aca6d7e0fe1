/*
 * Turns the command line into a run of the application and its outcome into an exit code. The
 * checks come in a fixed order, from the options over the terminal and the program file to the
 * data directory, and each can end the start before the screen is touched. Exceptions and end
 * signals from the run are only noted at first; they are evaluated after the application has been
 * shut down and destroyed.
 */
#include "shell/hauptprogramm.h"

#include "dos/codepage.h"
#include "dos/datenverzeichnis.h"
#include "oberflaeche/meldungen.h"
#include "shell/befehlszeile.h"
#include "shell/laufzeitbericht.h"
#include "shell/startpruefung.h"

#include "tv/endesignal.h"

#include <csignal>
#include <filesystem>
#include <iostream>

#include <unistd.h>

namespace {

// With the error code argument a failure gives an empty path instead of an exception.
std::filesystem::path gibProgrammdatei() {
    std::error_code fehler;
    return std::filesystem::read_symlink("/proc/self/exe", fehler);
}

}  // namespace

std::vector<std::string> gibParameter(int argc, char** argv) {
    std::vector<std::string> parameter;
    for (int i = 0; i < argc; ++i) {
        const std::string_view p = argv[i];
        // Parameters that do not pass the test are kept byte for byte.
        parameter.push_back(istUtf8MitUmlauten(p) ? utf8ZuCp437(p) : std::string(p));
    }
    return parameter;
}

int starteTagmerk(std::span<const std::string> parameter, ty_Dienste dienste, const ty_Startumgebung& vorgabe) {
    const ty_Befehlszeile zeile = pruefeBefehlszeile(parameter);
    switch (zeile.wunsch) {
        case ty_Startwunsch::hilfe: std::cout << gibAufrufText() << std::flush; return 0;
        case ty_Startwunsch::version: std::cout << gibVersionsText() << std::flush; return 0;
        case ty_Startwunsch::falscheOption:
            std::cerr << "tagmerk: Unbekannte Option \"" << cp437ZuUtf8(zeile.falscheOption) << "\".\n"
                      << gibAufrufText();
            return 2;
        case ty_Startwunsch::programm: break;
    }
    // This comes after the options, so help and version also work in a pipe. The message goes to
    // the error output, which stays visible when the standard output is redirected.
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::cerr << gibTerminalMeldung();
        return 1;
    }
    if (const ty_Terminaltyp typ = pruefeTerminaltyp(STDOUT_FILENO); typ != ty_Terminaltyp::geeignet) {
        std::cerr << gibTerminaltypMeldung(typ);
        return 1;
    }

    installiereMeldungen(istEnglischVerlangt(parameter));

    if (!istProgrammUnveraendert(gibProgrammdatei())) {
        std::cout << gibVeraendertMeldung() << std::flush;
        return 0;
    }

    ty_Startumgebung umgebung = vorgabe;
    // A directory given by the caller is used as it stands; only an empty one is chosen and set up
    // here.
    if (umgebung.programmverzeichnis.empty()) {
        umgebung.programmverzeichnis = waehleDatenverzeichnis();
        if (const auto meldung = richteDatenverzeichnisEin(umgebung.programmverzeichnis)) {
            std::cerr << "tagmerk: " << *meldung << "\n";
            return 1;
        }
    }

    // Before the screen is taken over, so that curses leaves these signals to the program.
    installiereEndesignale();
    std::exception_ptr ausnahme;
    int endesignal = 0;
    try {
        auto app = std::make_unique<ty_Anwendung>(parameter, umgebung, std::move(dienste));
        // The inner block keeps the application alive after an exception in the event loop, so
        // that done() can still run on it.
        try {
            app->run();
        } catch (const ty_Signalende& ende) {
            endesignal = ende.signal();
        } catch (...) {
            ausnahme = std::current_exception();
        }
        // The memorial-day set is closed and the terminal given back before any report.
        try {
            // Called explicitly because an exception leaving the destructor would terminate the
            // program. If the run has already failed, its exception is kept and the one from the
            // shutdown dropped.
            app->done();
        } catch (...) {
            if (!ausnahme) ausnahme = std::current_exception();
        }
    } catch (const ty_Startabbruch& abbruch) {
        std::cout << abbruch.meldung << std::flush;
        return 0;
    } catch (const ty_Signalende& ende) {
        endesignal = ende.signal();
    } catch (...) {
        ausnahme = std::current_exception();
    }
    if (ausnahme) meldeLaufzeitfehler(gibLaufzeitfehlerdaten(ausnahme));
    // Ended from outside: only an orderly SIGTERM whose set was committed cleanly is a success.
    if (endesignal != 0) return endesignal == SIGTERM && !ausnahme ? 0 : 1;
    return 0;
}

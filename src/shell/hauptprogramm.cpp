#include "shell/hauptprogramm.h"

#include "dos/codepage.h"
#include "shell/fehlerliste.h"
#include "shell/laufzeitbericht.h"
#include "shell/meldungen.h"
#include "shell/programmdaten.h"
#include "shell/startpruefung.h"

#include <filesystem>
#include <iostream>

namespace {

std::filesystem::path gibProgrammdatei() {
    std::error_code fehler;
    return std::filesystem::read_symlink("/proc/self/exe", fehler);
}

}  // namespace

std::vector<std::string> gibParameter(int argc, char** argv) {
    std::vector<std::string> parameter;
    for (int i = 0; i < argc; ++i) {
        const std::string_view p = argv[i];
        parameter.push_back(istUtf8MitUmlauten(p) ? utf8ZuCp437(p) : std::string(p));
    }
    return parameter;
}

int starteTagmerk(std::span<const std::string> parameter, const ty_Startumgebung& umgebung) {
    englisch = istEnglischVerlangt(parameter);
    installiereMeldungen(englisch);
    fehler.setzeFehler(0, {}, {});

    if (!istProgrammUnveraendert(gibProgrammdatei())) {
        std::cout << gibVeraendertMeldung() << std::flush;
        return 0;
    }

    std::exception_ptr ausnahme;
    try {
        auto app = std::make_unique<ty_Anwendung>(parameter, umgebung);
        try {
            app->run();
        } catch (...) {
            ausnahme = std::current_exception();
        }
        // The memorial-day set is closed and the terminal given back before any report.
        try {
            app->done();
        } catch (...) {
            if (!ausnahme) ausnahme = std::current_exception();
        }
    } catch (const ty_Startabbruch& abbruch) {
        std::cout << abbruch.meldung << std::flush;
        return 0;
    } catch (...) {
        ausnahme = std::current_exception();
    }
    if (ausnahme) meldeLaufzeitfehler(gibLaufzeitfehlerdaten(ausnahme));
    return 0;
}

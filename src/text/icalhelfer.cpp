// The tool's side of the two iCalendar commands: it hands them to the helper program
// tagmerk-text-ical, which runs them with libical, so that tagmerk-text itself never loads
// libical and ICU. The helper takes the same standard output and error; in the tool `aus` and
// `fehler` are those two, so what is written to them before goes out first.
#include <string>
#include <vector>

#include <unistd.h>

#include "dos/dateien.h"
#include "text/icalbefehle.h"
#include "text/werkzeug.h"

namespace {

constexpr const char* kHelfer = "tagmerk-text-ical";

// Beside the program in the build's data directory, in lib/tagmerk/ beside bin/ when installed.
std::vector<std::string> helferOrte() {
    const std::string verzeichnis = gibProgrammverzeichnis();
    return {verzeichnis + "/" + kHelfer, verzeichnis + "/../lib/tagmerk/" + kHelfer};
}

}  // namespace

int fuehreIcalbefehlAus(const std::vector<std::string>& argumente, const ty_Aufruf&, std::ostream& aus,
                        std::ostream& fehler) {
    aus.flush();
    fehler.flush();
    std::vector<char*> argv;
    std::string name = "tagmerk-text";
    argv.push_back(name.data());
    std::vector<std::string> kopie = argumente;
    for (std::string& a : kopie) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (const std::string& ort : helferOrte()) ::execv(ort.c_str(), argv.data());
    fehler << kMeldungsanfang << "Das Hilfsprogramm " << kHelfer
           << " für iCalendar fehlt neben tagmerk-text oder kann nicht gestartet werden.\n";
    return kDateifehler;
}

/*
 * Turns the names given on the command line into names to open, converting them from UTF-8 to code
 * page 437 and then trying the possible places in a fixed order. Standard input is first copied to
 * a temporary file owned by the ty_Vorlagendatei object, so that object must outlive all reading
 * of the template. Sets are recognised by their index file, and the choice for writing builds on
 * the choice for reading.
 */
#include "text/dateiwahl.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateihandle.h"
#include "dos/datenverzeichnis.h"
#include "text/gedenksatz.h"

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <span>
#include <system_error>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kStandardbasis = "TAGMERK";
constexpr std::string_view kKonfigurationsdatei = "TAGMERK.INI";

// Both separators count, so a name with a backslash is also taken as it stands.
bool hatOrdner(std::string_view name) { return name.find_first_of("/\\") != std::string_view::npos; }

bool istSatz(const std::string& basis) { return dateiExistiertOhneFall(basis + ".IDX"); }

std::string findeDatei(const std::string& name) {
    if (hatOrdner(name) || dateiExistiertOhneFall(name)) return name;
    // The name is joined without a separator, so both folders must come with their trailing one.
    for (const std::string& ort : {waehleDatenverzeichnis(), gibGemeinsamesVerzeichnis()})
        if (dateiExistiertOhneFall(ort + name)) return ort + name;
    // Found nowhere, the name goes back as given, and opening it is left to the caller.
    return name;
}

// Standard input into a file of its own, so that it is read like every other template.
fs::path kopiereEingabe() {
    const char* tmp = std::getenv("TMPDIR");
    std::string muster = std::string(tmp && *tmp ? tmp : "/tmp") + "/tagmerk-text.XXXXXX";
    // mkstemp replaces the XXXXXX inside muster, which afterwards holds the real path.
    const ty_Dateihandle datei(::mkstemp(muster.data()));
    if (!datei.offen())
        throw ty_Werkzeugabbruch{1, "Für die Vorlage aus der Standardeingabe lässt sich keine Datei anlegen."};
    const std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    if (datei.schreibeVoll(bytes).anzahl != text.size()) {
        // The copy has to be removed here: when the constructor is left by an exception, the
        // destructor does not run.
        std::error_code fehler;
        fs::remove(muster, fehler);
        throw ty_Werkzeugabbruch{1, "Die Vorlage aus der Standardeingabe lässt sich nicht zwischenspeichern."};
    }
    return muster;
}

}  // namespace

ty_Vorlagendatei::ty_Vorlagendatei(std::string_view nameUtf8) {
    if (nameUtf8 == "-") {
        eingabekopie_ = kopiereEingabe();
        name_ = vonDateisystemname(eingabekopie_);
        return;
    }
    name_ = findeDatei(utf8ZuCp437(nameUtf8));
}

ty_Vorlagendatei::~ty_Vorlagendatei() {
    std::error_code fehler;
    // An empty path means the template was a named file, which must not be deleted. The error
    // variable keeps a failed removal from throwing out of the destructor.
    if (!eingabekopie_.empty()) fs::remove(eingabekopie_, fehler);
}

std::string gibEingabedatei(std::string_view nameUtf8) { return findeDatei(utf8ZuCp437(nameUtf8)); }

std::optional<std::string> gibLesesatz(const std::optional<std::string>& datenUtf8) {
    const std::string basis = datenUtf8 ? utf8ZuCp437(*datenUtf8) : std::string(kStandardbasis);
    if (hatOrdner(basis) || istSatz(basis)) return basis;
    const std::string eigener = waehleDatenverzeichnis() + basis;
    if (istSatz(eigener)) return eigener;
    // A set named with --daten is returned even without an index, while the default set is
    // reported as absent.
    if (!datenUtf8) return std::nullopt;
    return basis;
}

std::string gibSchreibsatz(const std::optional<std::string>& datenUtf8) {
    // With --daten there is always a result here, so the lines below concern the default set
    // alone.
    if (const auto basis = gibLesesatz(datenUtf8)) return *basis;
    const std::string verzeichnis = waehleDatenverzeichnis();
    std::error_code fehler;
    if (fs::is_directory(loeseDateiname(verzeichnis), fehler)) return verzeichnis + std::string(kStandardbasis);
    return std::string(kStandardbasis);
}

ty_Festeinstellungen gibFesteinstellungen() {
    return liesFesteinstellungen(loeseDateiname(waehleDatenverzeichnis() + std::string(kKonfigurationsdatei)));
}

/*
 * Looks for a file by name while the object is being constructed and leaves the directory, or a
 * message, in one string. The places are tried in a short-circuit chain, so the first hit ends the
 * search. A hit stores its directory as the place found, and the constructor then makes it
 * absolute. Directory strings carry a trailing separator throughout, because names are simply
 * appended to them.
 */
#include "shell/dateisuche.h"

#include "dos/codepage.h"
#include "dos/dateien.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string mitTrenner(std::string verzeichnis) {
    // An empty name becomes "/"; a name already ending in either kind of slash is left alone.
    if (verzeichnis.empty() || (verzeichnis.back() != '/' && verzeichnis.back() != '\\')) verzeichnis += '/';
    return verzeichnis;
}

std::string grossform(std::string text) {
    for (char& c : text) c = char(grossbuchstabe(uint8_t(c)));
    return text;
}

// lstat describes a link itself and not its target. On failure `geraet` stays untouched and the
// result is false.
bool geraetVon(const std::string& verzeichnis, unsigned long& geraet) {
    struct stat angaben {};
    if (::lstat(zuDateisystemname(verzeichnis).c_str(), &angaben) != 0) return false;
    geraet = static_cast<unsigned long>(angaben.st_dev);
    return true;
}

// The subdirectories of a directory that are real directories on the same file system, in the
// order of a listing (names regardless of case).
std::vector<std::string> unterverzeichnisse(const std::string& verzeichnis, unsigned long geraet) {
    std::vector<std::string> namen;
    std::error_code fehler;
    // An error while iterating ends the loop without an exception, and the names read so far are
    // still used.
    for (fs::directory_iterator it(zuDateisystemname(verzeichnis), fs::directory_options::skip_permission_denied, fehler), ende;
         !fehler && it != ende; it.increment(fehler)) {
        // A separate error code keeps one unreadable entry from ending the whole listing through
        // `fehler`.
        std::error_code f;
        if (!it->is_directory(f) || it->is_symlink(f)) continue;
        const std::string name = vonDateisystemname(it->path().filename());
        unsigned long eigenes = 0;
        if (!geraetVon(verzeichnis + name, eigenes) || eigenes != geraet) continue;
        namen.push_back(name);
    }
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string ga = grossform(a), gb = grossform(b);
        // Names equal but for case, such as "Abc" and "abc", are ordered by their bytes, which
        // keeps the search order fixed.
        return ga != gb ? ga < gb : a < b;
    });
    return namen;
}

std::string absolut(const std::string& verzeichnis) {
    std::error_code fehler;
    const fs::path pfad = fs::absolute(loeseDateiname(verzeichnis), fehler);
    return mitTrenner(fehler ? verzeichnis : vonDateisystemname(pfad.lexically_normal()));
}

}  // namespace

ty_Dateisuche::ty_Dateisuche(std::string_view name, std::string wurzel)
    : dateiName(name), wurzel_(mitTrenner(std::move(wurzel))) {
    gefunden = true;
    // During construction these virtual calls reach this class's own versions, even when a derived
    // object is being built.
    if (pruefeAktuell() || pruefeProgrammverzeichnis() || pruefeVerzeichnis(wurzel_) || sucheUnterhalb(wurzel_)) {
        fundort = absolut(fundort);
        return;
    }
    gefunden = false;
    fundort = "Datei " + dateiName + " habe ich nicht gefunden.";
}

bool ty_Dateisuche::pruefeVerzeichnis(const std::string& verzeichnis) {
    if (!dateiExistiertOhneFall(verzeichnis + dateiName)) return false;
    fundort = verzeichnis;
    return true;
}

bool ty_Dateisuche::pruefeAktuell() {
    std::error_code fehler;
    const fs::path aktuell = fs::current_path(fehler);
    return !fehler && pruefeVerzeichnis(mitTrenner(vonDateisystemname(aktuell)));
}

bool ty_Dateisuche::pruefeProgrammverzeichnis() { return pruefeVerzeichnis(mitTrenner(gibProgrammverzeichnis())); }

bool ty_Dateisuche::sucheUnterhalb(const std::string& verzeichnis) {
    unsigned long geraet = 0;
    // The device of the starting directory is fixed here and passed down unchanged, so mounted
    // file systems are skipped at any depth.
    return geraetVon(verzeichnis, geraet) && sucheUnterhalb(mitTrenner(verzeichnis), geraet);
}

// A directory is tested before its children, and its children before its next sibling: a/, a/x/,
// b/.
bool ty_Dateisuche::sucheUnterhalb(const std::string& verzeichnis, unsigned long geraet) {
    for (const std::string& name : unterverzeichnisse(verzeichnis, geraet)) {
        const std::string unter = verzeichnis + name + "/";
        if (pruefeVerzeichnis(unter) || sucheUnterhalb(unter, geraet)) return true;
    }
    return false;
}

/*
 * Finds a file by name with a walk that keeps its own stack of directories instead of recursing,
 * so it can stop after any directory and go on later. gibSuchorte fixes the places;
 * ty_Schrittsuche tests them first and then draws subdirectories from ty_Verzeichnisgang until the
 * file turns up or the walk ends. ty_Dateisuche runs the same steps to the end in its constructor.
 * Every stack entry carries the device number of its place, which keeps the walk on that file
 * system.
 */
#include "dos/dateisuche.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/datenverzeichnis.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string mitTrenner(std::string verzeichnis) {
    if (verzeichnis.empty() || (verzeichnis.back() != '/' && verzeichnis.back() != '\\')) verzeichnis += '/';
    return verzeichnis;
}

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
    // A directory that cannot be opened yields no entries, and an error while advancing ends the
    // loop with the names gathered so far.
    for (fs::directory_iterator
             it(zuDateisystemname(verzeichnis), fs::directory_options::skip_permission_denied, fehler),
         ende;
         !fehler && it != ende; it.increment(fehler)) {
        std::error_code f;
        // is_directory follows links, so the second test is needed: a link to a parent directory
        // would lead the walk in circles.
        if (!it->is_directory(f) || it->is_symlink(f)) continue;
        const std::string name = vonDateisystemname(it->path().filename());
        unsigned long eigenes = 0;
        // A mount point inside the tree has another device number and is left out, as is an entry
        // that has vanished meanwhile.
        if (!geraetVon(verzeichnis + name, eigenes) || eigenes != geraet) continue;
        namen.push_back(name);
    }
    std::sort(namen.begin(), namen.end(), [](const std::string& a, const std::string& b) {
        const std::string ga = grossbuchstaben(a), gb = grossbuchstaben(b);
        // Names equal but for case fall back to byte order, which keeps the order the same on
        // every run.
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

ty_Verzeichnisgang::ty_Verzeichnisgang(const std::vector<std::string>& orte, std::size_t grenze) : uebrig_(grenze) {
    // Pushed in reverse because the stack is taken from its end: the subdirectories of the first
    // place must lie on top.
    for (auto ort = orte.rbegin(); ort != orte.rend(); ++ort) {
        unsigned long geraet = 0;
        if (geraetVon(*ort, geraet)) merkeUnterverzeichnisse(mitTrenner(*ort), geraet);
    }
}

void ty_Verzeichnisgang::merkeUnterverzeichnisse(const std::string& verzeichnis, unsigned long geraet) {
    const auto namen = unterverzeichnisse(verzeichnis, geraet);
    for (auto name = namen.rbegin(); name != namen.rend(); ++name)
        offen_.push_back({verzeichnis + *name + "/", geraet});
}

std::optional<std::string> ty_Verzeichnisgang::naechstes() {
    if (offen_.empty() || uebrig_ == 0) return std::nullopt;
    --uebrig_;
    // Taken off the stack before its subdirectories are pushed, since push_back may move the
    // stored entries.
    const ty_Offen naechster = std::move(offen_.back());
    offen_.pop_back();
    merkeUnterverzeichnisse(naechster.verzeichnis, naechster.geraet);
    return naechster.verzeichnis;
}

std::vector<std::string> gibSuchorte(const std::string& zusatz) {
    std::error_code fehler;
    const fs::path aktuell = fs::current_path(fehler);
    std::vector<std::string> orte;
    for (const std::string& ort :
         {fehler ? std::string() : vonDateisystemname(aktuell), gibGemeinsamesVerzeichnis(), zusatz}) {
        if (ort.empty()) continue;
        const std::string voll = absolut(ort);
        // In a portable folder the current directory and the shared folder can be the same; it is
        // then searched once.
        if (std::find(orte.begin(), orte.end(), voll) == orte.end()) orte.push_back(voll);
    }
    return orte;
}

ty_Schrittsuche::ty_Schrittsuche(std::string_view name, const std::string& zusatz)
    : name_(name), orte_(gibSuchorte(zusatz)) {}

bool ty_Schrittsuche::weiter(std::size_t anzahl) {
    if (beendet_) return true;
    // An empty gang_ marks the first call. The walk is created only after the places have failed,
    // because its constructor already lists them.
    if (!gang_) {
        for (const std::string& ort : orte_) {
            if (dateiExistiertOhneFall(ort + name_)) {
                fundort_ = ort;
                gefunden_ = beendet_ = true;
                return true;
            }
        }
        gang_.emplace(orte_);
    }
    for (; anzahl > 0; --anzahl) {
        const auto verzeichnis = gang_->naechstes();
        if (!verzeichnis) return beendet_ = true;
        if (dateiExistiertOhneFall(*verzeichnis + name_)) {
            fundort_ = *verzeichnis;
            gefunden_ = beendet_ = true;
            return true;
        }
    }
    return false;
}

ty_Dateisuche::ty_Dateisuche(std::string_view name, const std::string& zusatz) : dateiName(name) {
    ty_Schrittsuche suche(name, zusatz);
    // With 256 or more directories and no match, the first call uses up the bound and returns
    // false; the second gets no directory and ends the search.
    while (!suche.weiter(kSuchgrenze)) {}
    gefunden = suche.istGefunden();
    fundort = gefunden ? suche.gibFundort() : "Datei " + dateiName + " habe ich nicht gefunden.";
}

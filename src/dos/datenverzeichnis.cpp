/*
 * Chooses the directory the program works in, fills it on first start and decides whether a file
 * is taken from there or from the shared folder. waehleDatenverzeichnis only works out a path and
 * creates nothing; richteDatenverzeichnisEin then creates, checks and fills that directory and
 * returns a message instead of throwing. stelleKopieBereit and gibLesedatei test names against the
 * current directory, so the program must have changed into the data directory before they are
 * called.
 */
#include "dos/datenverzeichnis.h"

#include "dos/dateien.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kEinstellungsdatei = "TAGMERK.INI";
// What a new data directory gets besides the settings: every template and the tutorial's set.
constexpr std::array<std::string_view, 4> kErstkopien = {"*.zkr", "lernen.idx", "lernen.inh", "lernen.vrs"};

std::string mitTrenner(std::string verzeichnis) {
    if (verzeichnis.empty() || verzeichnis.back() != '/') verzeichnis += '/';
    return verzeichnis;
}

// Unset and empty variables look alike to the callers, which fall back in both cases.
std::string umgebungsvariable(const char* name) {
    const char* wert = std::getenv(name);
    return wert ? std::string(wert) : std::string();
}

// access also refuses on a read-only file system, which the mode bits alone would not show.
bool istSchreibbar(const fs::path& pfad) { return ::access(pfad.c_str(), W_OK) == 0; }

// As `mkdir -p`, but the directory itself only for its owner: it holds private dates.
void legeVerzeichnisAn(const fs::path& pfad) {
    std::error_code fehler;
    const fs::path ordner = pfad.lexically_normal();
    // A path ending with "/" has an empty last part: "/home/u/tagmerk/" must become
    // "/home/u/tagmerk", or parent_path below would name the directory itself and
    // create_directories would make it with the default mode.
    const fs::path letzter = ordner.has_filename() ? ordner : ordner.parent_path();
    if (fs::exists(letzter, fehler)) return;
    // Failures are not reported here; richteDatenverzeichnisEin checks afterwards whether the
    // directory exists.
    fs::create_directories(letzter.parent_path(), fehler);
    ::mkdir(letzter.c_str(), 0700);
}

bool istFuerAndereSchreibbar(const fs::path& pfad) {
    struct stat info {};
    return ::stat(pfad.c_str(), &info) == 0 && (info.st_mode & S_IWOTH) != 0;
}

std::string vonSystem(const fs::path& pfad) { return vonDateisystemname(pfad); }

std::string absolut(const std::string& verzeichnisUtf8) {
    std::error_code fehler;
    const fs::path pfad = fs::absolute(verzeichnisUtf8, fehler);
    return mitTrenner(vonSystem(fehler ? fs::path(verzeichnisUtf8) : pfad.lexically_normal()));
}

bool kopiere(const fs::path& quelle, const fs::path& ziel) {
    std::error_code fehler;
    // A file already at the target is kept and counts as success, so a first start that was
    // interrupted can be repeated without overwriting anything.
    fs::copy_file(quelle, ziel, fs::copy_options::skip_existing, fehler);
    if (fehler) return false;
    // A copy of a read-only shipped file must become the user's own, changeable file.
    fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add, fehler);
    return true;
}

bool kopiereErstausstattung(const fs::path& ziel) {
    const std::string gemeinsam = gibGemeinsamesVerzeichnis();
    std::error_code fehler;
    // When the data directory is the shared folder itself, under whatever spelling or link, there
    // is nothing to copy.
    if (fs::equivalent(zuDateisystemname(gemeinsam), ziel, fehler)) return true;
    // The first failed copy ends the loop before the settings are written, so the next start tries
    // again.
    for (const std::string_view muster : kErstkopien)
        for (const ty_Fundeintrag& eintrag : sucheDateien(gemeinsam, muster))
            if (!eintrag.verzeichnis &&
                !kopiere(loeseDateiname(gemeinsam + eintrag.name), ziel / zuDateisystemname(eintrag.name)))
                return false;
    // The settings come last: a directory with TAGMERK.INI counts as set up.
    const fs::path einstellungen = loeseDateiname(gemeinsam + std::string(kEinstellungsdatei));
    return kopiere(einstellungen, ziel / std::string(kEinstellungsdatei));
}

}  // namespace

std::string gibGemeinsamesVerzeichnis() {
    std::string programm = mitTrenner(gibProgrammverzeichnis());
    std::error_code fehler;
    // A program in "/usr/bin/" gives "/usr/share/tagmerk".
    const fs::path installiert = (fs::path(zuDateisystemname(programm)) / "../share/tagmerk").lexically_normal();
    if (fs::is_directory(installiert, fehler)) return mitTrenner(vonSystem(installiert));
    return programm;
}

std::string waehleDatenverzeichnis() {
    if (const std::string gesetzt = umgebungsvariable("TAGMERK_DATEN"); !gesetzt.empty()) return absolut(gesetzt);
    std::string programm = mitTrenner(gibProgrammverzeichnis());
    const fs::path einstellungen = loeseDateiname(programm + std::string(kEinstellungsdatei));
    std::error_code fehler;
    // An installed program whose own settings file is missing or not writable goes on to the
    // user's directory below.
    if (fs::is_regular_file(einstellungen, fehler) && istSchreibbar(einstellungen)) return programm;
    std::string basis = umgebungsvariable("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require. With HOME as
    // "/home/u" the result is "/home/u/.local/share/tagmerk/".
    if (basis.empty() || basis.front() != '/') basis = umgebungsvariable("HOME") + "/.local/share";
    return absolut(basis + "/tagmerk");
}

std::optional<std::string> richteDatenverzeichnisEin(const std::string& verzeichnis) {
    const fs::path pfad = zuDateisystemname(verzeichnis);
    // Drops the last character for the messages, so the argument must end with "/", as
    // waehleDatenverzeichnis returns it.
    const std::string name = zuDateisystemname(verzeichnis.substr(0, verzeichnis.size() - 1));
    std::error_code fehler;
    legeVerzeichnisAn(pfad);
    if (!fs::is_directory(pfad, fehler)) return "Das Datenverzeichnis " + name + " kann nicht angelegt werden.";
    if (!istSchreibbar(pfad)) return "Das Datenverzeichnis " + name + " ist nicht beschreibbar.";
    // Anyone could plant links or change sets there, as in a shell's unsafe configuration.
    if (istFuerAndereSchreibbar(pfad))
        return "Das Datenverzeichnis " + name +
               " ist für alle beschreibbar und wird nicht benutzt; bitte mit \"chmod o-w " + name + "\" ändern.";
    // Only a missing settings file starts the copying; a template the user deletes later is not
    // brought back here.
    if (!dateiExistiertOhneFall(verzeichnis + std::string(kEinstellungsdatei)) && !kopiereErstausstattung(pfad))
        return "Das Datenverzeichnis " + name + " kann nicht eingerichtet werden: die Dateien aus " +
               zuDateisystemname(gibGemeinsamesVerzeichnis()) + " lassen sich nicht kopieren.";
    return std::nullopt;
}

void stelleKopieBereit(std::string_view name) {
    if (dateiExistiertOhneFall(name)) return;
    const std::string quelle = gibLesedatei(name);
    // An unchanged name means the shared folder lacks the file too. Whether the copy succeeded is
    // not passed on to the caller.
    if (quelle != name) kopiere(loeseDateiname(quelle), zuDateisystemname(name));
}

std::string gibLesedatei(std::string_view name) {
    // The user's own file hides the shipped one of the same name, so a changed template is the one
    // read.
    if (dateiExistiertOhneFall(name)) return std::string(name);
    const std::string gemeinsam = gibGemeinsamesVerzeichnis() + std::string(name);
    return dateiExistiertOhneFall(gemeinsam) ? gemeinsam : std::string(name);
}

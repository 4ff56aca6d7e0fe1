#include "tv/dateiliste.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include <sys/stat.h>

#include "dos/codepage.h"
#include "dos/dateien.h"

namespace {

// Held in UTF-8 here; infoZeile() converts the name before it is padded.
const char* const monatsKuerzel[12] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                       "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};

bool istTrenner(char c) { return c == '/' || c == '\\'; }

TDateiEintrag alsEintrag(const ty_Fundeintrag& f) { return {f.name, f.verzeichnis, f.groesse, f.zeit}; }

}  // namespace

TDateiliste leseDateiliste(std::string_view verzeichnis, std::string_view wildcard) {
    TDateiliste liste;
    // Both passes share this limit, so files can use up the room before a directory is reached.
    // Reaching the limit exactly is not too many; only a further entry sets zuViele.
    auto aufnehmen = [&liste](const ty_Fundeintrag& f) {
        if (liste.eintraege.size() >= maxDateieintraege) {
            liste.zuViele = true;
            return;
        }
        liste.eintraege.push_back(alsEintrag(f));
    };
    for (const auto& f : sucheDateien(verzeichnis, wildcard))
        if (!f.verzeichnis && !f.name.starts_with(".")) aufnehmen(f);
    // The second search ignores the caller's wildcard, so that "*.txt" still leaves the
    // subdirectories to choose from.
    for (const auto& f : sucheDateien(verzeichnis, "*.*"))
        if (f.verzeichnis && !f.name.starts_with(".")) aufnehmen(f);
    std::error_code fehler;
    auto pfad = std::filesystem::weakly_canonical(
        verzeichnis.empty() ? std::filesystem::current_path(fehler) : loeseDateiname(verzeichnis), fehler);
    // A root path has no relative part and so gets no "..". The entry is added past the limit, so
    // a full list still offers the way up.
    if (!fehler && pfad.has_relative_path()) {
        TDateiEintrag hoch{"..", true, 0, 0};
        // The info line shows the time of the directory ".." stands for.
        auto oben = (pfad.has_filename() ? pfad : pfad.parent_path()).parent_path();
        struct stat angaben {};
        // If stat() fails, the entry stays in the list with time 0.
        if (::stat(oben.c_str(), &angaben) == 0) hoch.zeit = angaben.st_mtime;
        liste.eintraege.push_back(hoch);
    }
    return liste;
}

std::string infoZeile(const TDateiEintrag& eintrag) {
    std::tm zeit{};
    std::time_t t = eintrag.zeit;
    localtime_r(&t, &zeit);
    char groesse[32];
    if (eintrag.verzeichnis) std::snprintf(groesse, sizeof groesse, "%-11s", "Verzeichnis");
    else std::snprintf(groesse, sizeof groesse, "%-11llu", static_cast<unsigned long long>(eintrag.groesse));
    std::string monat = utf8ZuCp437(monatsKuerzel[zeit.tm_mon % 12]);
    char zeile[400];
    std::snprintf(zeile, sizeof zeile, " %-12s %s %2d. %3s. %4d  %2d:%02d", eintrag.name.c_str(), groesse, zeit.tm_mday,
                  monat.c_str(), zeit.tm_year + 1900, zeit.tm_hour, zeit.tm_min);
    return zeile;
}

bool istWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

bool istGueltigerDateiname(std::string_view name) {
    std::string_view teil = name;
    std::size_t trenner = teil.find_last_of("/\\");
    if (trenner != std::string_view::npos) teil.remove_prefix(trenner + 1);
    if (teil.empty() || teil.size() > kLaengsterName || name.size() > kLaengsterPfad) return false;
    return teil.find_first_of(";,=+<>|\"[] \\") == std::string_view::npos;
}

std::string verzeichnisTeil(std::string_view pfad) {
    std::size_t trenner = pfad.find_last_of("/\\");
    return trenner == std::string_view::npos ? std::string() : std::string(pfad.substr(0, trenner + 1));
}

std::string namensTeil(std::string_view pfad) {
    std::size_t trenner = pfad.find_last_of("/\\");
    return std::string(trenner == std::string_view::npos ? pfad : pfad.substr(trenner + 1));
}

std::string verbindeVerzeichnis(std::string_view basis, std::string_view relativ) {
    std::string gesamt;
    if (!relativ.empty() && istTrenner(relativ.front())) gesamt = std::string(relativ);
    else gesamt = std::string(basis.empty() ? aktuellesVerzeichnis() : std::string(basis)) + std::string(relativ);
    // Components: "." is dropped, ".." removes the one before it.
    std::vector<std::string> teile;
    std::string teil;
    auto abschliessen = [&] {
        if (teil == "..") {
            if (!teile.empty()) teile.pop_back();
        } else if (!teil.empty() && teil != ".") {
            teile.push_back(teil);
        }
        teil.clear();
    };
    for (char c : gesamt) {
        if (istTrenner(c)) abschliessen();
        else teil.push_back(c);
    }
    abschliessen();
    std::string ergebnis = "/";
    for (const auto& t : teile) ergebnis += t + "/";
    return ergebnis;
}

std::string aktuellesVerzeichnis() {
    std::error_code fehler;
    std::string s = vonDateisystemname(std::filesystem::current_path(fehler));
    if (s.empty() || s.back() != '/') s.push_back('/');
    return s;
}

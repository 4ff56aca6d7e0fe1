// Checks one target's includes against the layers before anything of it compiles.
//
//   tagmerk_schichtpruefer <list> <stamp> <depfile>
//
// The list, written by the build, names the target, the source root (src/), the headers its links
// let it see (a folder such as "calendar" or a single header such as "shell/dienste.h"), the
// include directories outside the source root, and the target's sources. Every include of a source
// and of the headers it reaches is resolved as the compiler resolves it; a file it reaches under the
// source root must lie in what the target may see. Each include against that is printed with file,
// line and what is allowed, and the check fails. On success it writes the stamp and a depfile of
// every file it read, so that it runs again only when one of them changes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct ty_Pruefliste {
    std::string ziel;
    fs::path wurzel;
    std::vector<std::string> erlaubt;
    std::vector<fs::path> projektordner;
    std::vector<fs::path> suchpfade;
    std::vector<fs::path> quellen;
};

struct ty_Einbindung {
    std::string name;
    bool spitz;
    int zeile;
};

bool liegtIn(const fs::path& datei, const fs::path& ordner) {
    const auto [ende, _] = std::mismatch(ordner.begin(), ordner.end(), datei.begin(), datei.end());
    return ende == ordner.end();
}

ty_Pruefliste lesePruefliste(const fs::path& datei) {
    std::ifstream ein(datei);
    if (!ein) throw std::runtime_error(datei.string() + ": kann nicht gelesen werden");
    ty_Pruefliste liste;
    std::vector<fs::path> suchpfade;
    std::string zeile;
    while (std::getline(ein, zeile)) {
        const auto trenner = zeile.find(' ');
        const std::string art = zeile.substr(0, trenner);
        const std::string wert = trenner == std::string::npos ? std::string() : zeile.substr(trenner + 1);
        if (wert.empty()) continue;
        if (art == "ziel") liste.ziel = wert;
        else if (art == "wurzel") liste.wurzel = fs::path(wert).lexically_normal();
        else if (art == "erlaubt") liste.erlaubt.push_back(wert);
        else if (art == "projekt") liste.projektordner.push_back(fs::path(wert).lexically_normal());
        else if (art == "suchpfad") suchpfade.push_back(fs::path(wert).lexically_normal());
        else if (art == "quelle") liste.quellen.push_back(fs::path(wert).lexically_normal());
        else throw std::runtime_error(datei.string() + ": unbekannte Zeile \"" + zeile + "\"");
    }
    // A single header of a folder that is offered whole says nothing more.
    std::erase_if(liste.erlaubt, [&liste](const std::string& teil) {
        return std::any_of(liste.erlaubt.begin(), liste.erlaubt.end(),
                           [&teil](const std::string& ordner) { return teil.starts_with(ordner + "/"); });
    });
    if (liste.ziel.empty() || liste.wurzel.empty())
        throw std::runtime_error(datei.string() + ": Ziel oder Quellwurzel fehlt");
    // Only the project's own directories: system headers are no layer of ours.
    for (const auto& pfad : suchpfade) {
        if (pfad == liste.wurzel) continue;
        for (const auto& ordner : liste.projektordner)
            if (liegtIn(pfad, ordner)) {
                liste.suchpfade.push_back(pfad);
                break;
            }
    }
    return liste;
}

// The header named by an #include line, or nothing for any other line.
std::optional<ty_Einbindung> alsEinbindung(std::string_view zeile, int nummer) {
    const auto ueberspringeLeer = [&zeile] {
        while (!zeile.empty() && (zeile.front() == ' ' || zeile.front() == '\t')) zeile.remove_prefix(1);
    };
    ueberspringeLeer();
    if (!zeile.starts_with('#')) return std::nullopt;
    zeile.remove_prefix(1);
    ueberspringeLeer();
    if (!zeile.starts_with("include")) return std::nullopt;
    zeile.remove_prefix(std::string_view("include").size());
    ueberspringeLeer();
    if (zeile.empty() || (zeile.front() != '"' && zeile.front() != '<')) return std::nullopt;
    const bool spitz = zeile.front() == '<';
    const auto ende = zeile.find(spitz ? '>' : '"', 1);
    if (ende == std::string_view::npos) return std::nullopt;
    return ty_Einbindung{std::string(zeile.substr(1, ende - 1)), spitz, nummer};
}

std::vector<ty_Einbindung> leseEinbindungen(std::istream& ein) {
    std::vector<ty_Einbindung> einbindungen;
    std::string zeile;
    for (int nummer = 1; std::getline(ein, zeile); ++nummer)
        if (auto einbindung = alsEinbindung(zeile, nummer)) einbindungen.push_back(std::move(*einbindung));
    return einbindungen;
}

class ty_Schichtpruefung {
public:
    explicit ty_Schichtpruefung(ty_Pruefliste liste) : liste_(std::move(liste)) {}

    bool pruefe() {
        for (const auto& quelle : liste_.quellen) besuche(quelle);
        while (!offen_.empty()) {
            const fs::path datei = *offen_.begin();
            offen_.erase(offen_.begin());
            pruefeDatei(datei);
        }
        return fehlerfrei_;
    }

    const std::set<fs::path>& gelesen() const { return gelesen_; }

private:
    void besuche(const fs::path& datei) {
        if (gelesen_.insert(datei).second) offen_.insert(datei);
    }

    // Where the compiler finds the header: beside the including file for "...", then in the
    // source root, which every target has, then in the target's own include directories.
    std::optional<fs::path> finde(const ty_Einbindung& einbindung, const fs::path& datei) const {
        std::vector<fs::path> orte;
        if (!einbindung.spitz) orte.push_back(datei.parent_path());
        orte.push_back(liste_.wurzel);
        orte.insert(orte.end(), liste_.suchpfade.begin(), liste_.suchpfade.end());
        for (const auto& ort : orte) {
            const fs::path kandidat = (ort / einbindung.name).lexically_normal();
            if (fs::is_regular_file(kandidat)) return kandidat;
        }
        return std::nullopt;
    }

    bool darfSehen(const fs::path& kopf) const {
        const std::string name = kopf.lexically_relative(liste_.wurzel).generic_string();
        for (const auto& teil : liste_.erlaubt)
            if (name == teil || name.starts_with(teil + "/")) return true;
        return false;
    }

    std::string erlaubtText() const {
        std::string text;
        for (const auto& teil : liste_.erlaubt) text += (text.empty() ? "" : " ") + teil;
        return text.empty() ? "nichts aus src/" : text;
    }

    void pruefeDatei(const fs::path& datei) {
        std::ifstream ein(datei);
        if (!ein) {
            std::cerr << datei.string() << ": Fehler: kann nicht gelesen werden\n";
            fehlerfrei_ = false;
            return;
        }
        for (const auto& einbindung : leseEinbindungen(ein)) {
            const auto kopf = finde(einbindung, datei);
            // Not ours (a system header) or missing, which the compiler reports itself.
            if (!kopf) continue;
            if (liegtIn(*kopf, liste_.wurzel) && !darfSehen(*kopf)) {
                std::cerr << datei.string() << ":" << einbindung.zeile << ": Fehler: " << liste_.ziel << " darf \""
                          << einbindung.name
                          << "\" nicht einbinden; erlaubt sind nach seinen Bibliotheken: " << erlaubtText() << "\n";
                fehlerfrei_ = false;
                continue;
            }
            besuche(*kopf);
        }
    }

    ty_Pruefliste liste_;
    std::set<fs::path> gelesen_;
    std::set<fs::path> offen_;
    bool fehlerfrei_ = true;
};

// A path in a depfile: spaces, '#' and '$' escaped as make reads them.
std::string alsAbhaengigkeit(const fs::path& datei) {
    std::string text;
    for (const char zeichen : datei.string()) {
        if (zeichen == ' ' || zeichen == '#' || zeichen == '\\') text += '\\';
        if (zeichen == '$') text += '$';
        text += zeichen;
    }
    return text;
}

void schreibeErgebnis(const fs::path& stempel, const fs::path& abhaengigkeiten, const std::set<fs::path>& gelesen) {
    std::ofstream depfile(abhaengigkeiten);
    depfile << alsAbhaengigkeit(stempel) << ":";
    for (const auto& datei : gelesen) depfile << " \\\n  " << alsAbhaengigkeit(datei);
    depfile << "\n";
    std::ofstream(stempel) << "ok\n";
    if (!depfile || !fs::exists(stempel))
        throw std::runtime_error(stempel.string() + ": kann nicht geschrieben werden");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "Aufruf: tagmerk_schichtpruefer <Liste> <Stempel> <Abhängigkeiten>\n";
        return 2;
    }
    try {
        const fs::path stempel = argv[2];
        fs::remove(stempel);
        ty_Schichtpruefung pruefung(lesePruefliste(argv[1]));
        if (!pruefung.pruefe()) return 1;
        schreibeErgebnis(stempel, argv[3], pruefung.gelesen());
    } catch (const std::exception& fehler) {
        std::cerr << "tagmerk_schichtpruefer: " << fehler.what() << "\n";
        return 1;
    }
    return 0;
}

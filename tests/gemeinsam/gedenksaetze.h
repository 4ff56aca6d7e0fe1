#pragma once
// Memorial-day sets for the tests of the tool, built through the database in a directory, and
// snapshots of a directory's files.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "calendar/tagesbereich.h"
#include "dos/codepage.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"

struct Eintrag {
    int32_t tag;
    int32_t monat;
    std::string text;  // UTF-8
    int32_t voraus = 0;
    int16_t bereich = brAllgemein;
    int16_t bedeutung = bdGeburtstag;
    int32_t von = 3;
    int32_t bis = letztesJahrDesBereichs;
    uint16_t loeschen = 0;
};

// Adds the entries to the set `basis` of the directory (a new set when it has none), as the
// program does: through working copies in that directory, committed on closing.
inline void baueSatz(const std::filesystem::path& verzeichnis, const std::string& basis,
                     const std::vector<Eintrag>& eintraege) {
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(verzeichnis);
    {
        ty_FesteAntwort antwort{false};
        auto datei = ty_Gedenkdatei::oeffne(basis + ".IDX", basis + ".INH", basis + ".VRS", false, antwort);
        for (const Eintrag& e : eintraege) {
            ty_Gedenktag g(e.tag, e.monat, 0);
            g.beschreibung = utf8ZuCp437(e.text);
            g.vorausTage = e.voraus;
            g.vonJahr = e.von;
            g.bisJahr = e.bis;
            g.danachLoeschen = e.loeschen;
            g.bedeutung = e.bedeutung;
            g.bereich = e.bereich;
            auto satz = gibInhaltssatz(g);
            datei->fuegeEin(satz);
        }
        datei->schliesse();
    }
    std::filesystem::current_path(vorher);
}

struct Dateistand {
    std::string inhalt;
    std::filesystem::file_time_type zeit;
    bool operator==(const Dateistand&) const = default;
};
using Verzeichnisstand = std::map<std::string, Dateistand>;

// Every file of the directory with its bytes and its time stamp.
inline Verzeichnisstand gibStand(const std::filesystem::path& verzeichnis) {
    Verzeichnisstand stand;
    for (const auto& e : std::filesystem::directory_iterator(verzeichnis)) {
        std::ifstream ein(e.path(), std::ios::binary);
        stand[e.path().filename().string()] = {
            std::string(std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()),
            std::filesystem::last_write_time(e.path())};
    }
    return stand;
}

// Dates every file of the directory back, so that a file written again shows a new time stamp.
inline void datiereZurueck(const std::filesystem::path& verzeichnis) {
    for (const auto& e : std::filesystem::directory_iterator(verzeichnis))
        std::filesystem::last_write_time(e.path(),
                                         std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 400));
}

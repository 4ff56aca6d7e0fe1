/*
 * Builds the tutorial's memorial-day set from a fixed table, replacing whatever an earlier run
 * left behind. Each table row becomes a full entry with its text in code page 437, is packed into
 * a record buffer and goes into the set through ty_Gedenkdatei. The work runs with the process's
 * current directory switched to the target, so relative paths used elsewhere would resolve there
 * until it is switched back.
 */
#include "lernen/lernsatz.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "dos/codepage.h"
#include "dos/laufzeitfehler.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"

namespace {

struct ty_Lerneintrag {
    int32_t tag;
    int32_t monat;
    int16_t bedeutung;
    int16_t bereich;
    int32_t vorausTage;
    const char* beschreibung;
};

constexpr std::array<ty_Lerneintrag, 6> lerneintraege = {{
    {1, 1, bdHistorisch, brAllgemein, 0, "Der Euro wird Bargeld (2002)"},
    {6, 1, bdHochfest, brChristlich, 0, "Erscheinung des Herrn (Heilige Drei Könige)"},
    {12, 5, bdGeburtstag, brAllgemein, 3, "Geburtstag von Onkel Otto"},
    {3, 10, bdHistorisch, brAllgemein, 0, "Tag der Deutschen Einheit"},
    {11, 11, bdNamenstag, brChristlich, 0, "Namenstag von Martin"},
    {24, 12, bdFest, brChristlich, 7, "Heiliger Abend"},
}};

}  // namespace

bool schreibeLernsatz(std::string_view verzeichnis) {
    namespace fs = std::filesystem;
    std::error_code fehler;
    const fs::path vorher = fs::current_path(fehler);
    // The set's working copies are made in the current directory, so the set is written there.
    fs::current_path(fs::path(verzeichnis), fehler);
    if (fehler) return false;
    // A file that does not exist is no error for remove, so a first run passes here as well.
    for (const char* name : {"lernen.idx", "lernen.inh", "lernen.vrs"}) fs::remove(name, fehler);
    bool geschrieben = false;
    try {
        // Nobody is asked: a missing index is never rebuilt from old files.
        ty_FesteAntwort ohnefrage{false};
        auto satz = ty_Gedenkdatei::oeffne("lernen.idx", "lernen.inh", "lernen.vrs", false, ohnefrage);
        if (satz) {
            for (const auto& eintrag : lerneintraege) {
                // Starting from leerEintrag gives the fields that the table does not carry a
                // defined value.
                ty_Gedenktag e = leerEintrag();
                e.tag = eintrag.tag;
                e.monat = eintrag.monat;
                e.bedeutung = eintrag.bedeutung;
                e.bereich = eintrag.bereich;
                e.vorausTage = eintrag.vorausTage;
                e.beschreibung = utf8ZuCp437(eintrag.beschreibung);
                auto puffer = gibInhaltssatz(e);
                satz->fuegeEin(puffer);
            }
            satz->schliesse();
            // Set only after schliesse has returned, so a run-time error while inserting or
            // closing still gives false.
            geschrieben = true;
        }
    } catch (const ty_Laufzeitfehler&) {
        geschrieben = false;
    }
    // Reached after a caught run-time error too, which is why the catch sets a result instead of
    // returning.
    fs::current_path(vorher, fehler);
    return geschrieben;
}

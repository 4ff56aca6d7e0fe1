/*
 * Answers the options that belong to no command and converts between the tool's text forms and its
 * dates and calendars. beantworteAllgemeineOption has to run before a command is chosen: an exit
 * status from it ends the run, nullopt lets the command go ahead. The other functions keep no
 * state and serve the commands singly.
 */
#include "text/befehlszeile.h"

#include <array>
#include <cstdio>

#include "calendar/kalender.h"
#include "calendar/tagesfunktionen.h"
#include "text/gedenksatz.h"
#include "text/werkzeug.h"

#include "programmversion.h"

namespace {

constexpr int kFalscheOption = 2;

struct ty_Kalendername {
    std::string_view name;
    ty_Kalenderart art;
};

// Names are compared byte for byte in UTF-8, so case matters and the spelling with the umlaut
// needs its own row.
constexpr std::array<ty_Kalendername, 6> kalenderNamen{{
    {"gregorianisch", kaGregorianisch},
    {"juedisch", kaJuedisch},
    {"jüdisch", kaJuedisch},
    {"islamisch", kaIslamisch},
    {"koptisch", kaKoptisch},
    {"julianisch", kaJulianisch},
}};

}  // namespace

// Month and day come from the day's number within the year together with the year type, because
// the same number falls on different dates in years of different length. The year is padded to
// four digits: 800 prints as "0800".
std::string gibIsoDatum(int32_t tageszahl) {
    const int16_t jahr = kalGregorianisch.gibJahr(tageszahl);
    const int16_t t = kalGregorianisch.gibTagImJahr(tageszahl);
    const uint8_t jt = kalGregorianisch.gibJahrestyp(jahr);
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", jahr, gibMonat(t, jt), gibTagImMonat(t, jt));
    return text.data();
}

// The length limit lets a caller convert the digits without overflow: nine digits reach at most
// 999999999, which fits 32 bits.
bool sindZiffern(std::string_view text, std::size_t hoechstens) {
    if (text.empty() || text.size() > hoechstens) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

ty_Kalenderart gibKalenderOption(const std::optional<std::string>& name) {
    if (!name) return kaGregorianisch;
    for (const auto& k : kalenderNamen)
        if (k.name == *name) return k.art;
    // This call must not return, since the function has no value to give for an unknown name.
    brichAufrufAb("Unbekannter Kalender \"" + *name + "\".");
}

std::optional<int> beantworteAllgemeineOption(const std::vector<std::string>& argumente, std::string_view aufruf,
                                              std::ostream& aus, std::ostream& fehler) {
    // All arguments are searched, so --help after a command word still wins; of --help and
    // --version the one that comes first is answered.
    for (const std::string& a : argumente) {
        if (a == "--help") {
            aus << aufruf;
            return 0;
        }
        if (a == "--version") {
            aus << "tagmerk-text " << kProgrammversion << "\n";
            return 0;
        }
    }
    // Just the first argument is judged here, as later options belong to the command; a lone "-"
    // is too short to count as an option.
    if (argumente.empty() || argumente[0].size() < 2 || argumente[0][0] != '-') return std::nullopt;
    fehler << kMeldungsanfang << "Unbekannte Option \"" << argumente[0]
           << "\"; die Aufrufe zeigt tagmerk-text --help.\n";
    return kFalscheOption;
}

std::string gibPunktdatum(std::string_view text, bool gregorianisch) {
    const std::size_t erster = text.find('-');
    const std::size_t zweiter = erster == std::string_view::npos ? erster : text.find('-', erster + 1);
    if (!gregorianisch || zweiter == std::string_view::npos) return std::string(text);
    const std::array<std::string_view, 3> teile = {
        text.substr(0, erster), text.substr(erster + 1, zweiter - erster - 1), text.substr(zweiter + 1)};
    // For "2026-12-25" the dashes are at 4 and 7, giving "2026", "12" and "25". The last piece
    // runs to the end of the text, so a third dash fails the digit test and the text stays
    // unchanged, as does one with a leading dash, whose first piece is empty.
    if (!sindZiffern(teile[0], 9) || !sindZiffern(teile[1], 2) || !sindZiffern(teile[2], 2)) return std::string(text);
    return std::string(teile[2]) + "." + std::string(teile[1]) + "." + std::string(teile[0]);
}

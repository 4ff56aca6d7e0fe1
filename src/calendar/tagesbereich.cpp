/*
 * Gives the first and last day counted in a calendar, and the years those days fall in. The year
 * limits are not written down as numbers: gibJahresgrenzen converts both end days into the
 * calendar and reads off the year. The table is built on the first query and then shared by
 * gibKleinstesJahr and gibGroesstesJahr.
 */
#include "calendar/tagesbereich.h"

#include <algorithm>
#include <array>

#include "calendar/datumsgruppe.h"
#include "calendar/islamisch.h"
#include "calendar/koptisch.h"
#include "calendar/zykluskalender.h"

int32_t gibErstenGezaehltenTag(ty_Kalenderart kalender) {
    switch (kalender) {
        // The later of the two days wins: the Islamic count starts at 1948440, after the range's
        // first day 1722154.
        case kaIslamisch: return std::max(ersterTagDesBereichs, zyklusIslamisch.epoche);
        case kaKoptisch: return std::max(ersterTagDesBereichs, zyklusKoptisch.epoche);
        default: return ersterTagDesBereichs;
    }
}

int32_t gibLetztenGezaehltenTag(ty_Kalenderart) { return letzterTagDesBereichs; }

namespace {

struct ty_Jahresgrenzen {
    int16_t kleinstes, groesstes;
};

// Computed once: the checks of every entered date ask for them.
const std::array<ty_Jahresgrenzen, anzahlKalenderarten>& gibJahresgrenzen() {
    // A static local is initialised once, on the first call, even when several threads arrive
    // together.
    static const std::array<ty_Jahresgrenzen, anzahlKalenderarten> grenzen = [] {
        std::array<ty_Jahresgrenzen, anzahlKalenderarten> g{};
        for (int i = 0; i < anzahlKalenderarten; ++i) {
            // The loop turns numbers into calendar kinds, so the kinds must run from 0 without
            // gaps up to anzahlKalenderarten - 1.
            const auto kalender = static_cast<ty_Kalenderart>(i);
            const ty_Datumsgruppe erster(gibErstenGezaehltenTag(kalender));
            const ty_Datumsgruppe letzter(gibLetztenGezaehltenTag(kalender));
            g[std::size_t(i)] = {erster.datum(kalender).jahr(), letzter.datum(kalender).jahr()};
        }
        return g;
    }();
    return grenzen;
}

}  // namespace

// The kind is used directly as the array index and is not range-checked here.
int16_t gibKleinstesJahr(ty_Kalenderart kalender) { return gibJahresgrenzen()[kalender].kleinstes; }

int16_t gibGroesstesJahr(ty_Kalenderart kalender) { return gibJahresgrenzen()[kalender].groesstes; }

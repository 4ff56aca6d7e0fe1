/*
 * Builds the agenda as one list of ty_Termin from two sources, feasts and memorial days, and
 * prints it as tab-separated lines. Both sources count the remaining days from the same first day
 * and stop at the last day a sheet can show. The texts stay in code page 437 until the output loop
 * converts them.
 */
#include "text/terminbefehle.h"

#include <algorithm>

#include "calendar/datumsgruppe.h"
#include "calendar/eingabe.h"
#include "calendar/monatsblatt.h"
#include "dos/codepage.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/gedenktag.h"
#include "templates/blattmarken.h"
#include "text/aufruf.h"
#include "text/ausgabe.h"
#include "text/befehlszeile.h"
#include "text/dateiwahl.h"
#include "text/gedenksatz.h"
#include "text/werkzeug.h"

namespace {

constexpr int32_t kVorgabeTage = 7;
constexpr int32_t kHoechsteTage = 9999;
// The longest notice an entry can have.
constexpr int32_t kHoechsteVorausTage = 99;

// "Geburtstag von Anna Müller", with the short form of a area that has one: "(jüd.)".
std::string gibTermintext(const ty_Gedenktag& e) {
    std::string text = gibBedeutungsKurzform(e.bedeutung) + e.beschreibung;
    std::string bereich = gibBereichsKurzform(e.bereich);
    while (!bereich.empty() && bereich.back() == ' ') bereich.pop_back();
    if (!bereich.empty()) text += " " + bereich;
    return text;
}

// Text that fails the digit test counts as 0 and so gets the same message as a number out of
// range.
int32_t liesTage(const ty_Aufruf& aufruf) {
    const auto text = aufruf.option("--tage");
    if (!text) return kVorgabeTage;
    const int32_t tage = sindZiffern(*text, 4) ? liesZahl(*text) : 0;
    if (tage < 1 || tage > kHoechsteTage)
        brichAufrufAb("Die Zahl der Tage bei --tage muss zwischen 1 und " + std::to_string(kHoechsteTage) + " liegen.");
    return tage;
}

}  // namespace

// Looks at 100 days or more even when fewer are asked for, because an entry after the period
// counts once its notice has begun. With tage 7 the scan runs from erster to erster + 99, the
// reach of the longest notice.
std::vector<ty_Termin> gibGedenktermine(ty_Gedenkdatei& datei, int32_t erster, int32_t tage) {
    std::vector<ty_Termin> termine;
    const int32_t letzter =
        std::min(erster + std::max(tage, kHoechsteVorausTage + 1) - 1, gibLetztenBlatttag(kaGregorianisch));
    for (int32_t tag = erster; tag <= letzter; ++tag) {
        const int32_t verbleibend = tag - erster;
        // With tage 7, an entry 20 days ahead is listed if its vorausTage is 30 and skipped if it
        // is 10; one 6 days ahead is listed whatever its notice.
        fuerJedenGedenktag(datei, tag, [&](const ty_Gedenktag& e) {
            if (verbleibend < tage || verbleibend <= e.vorausTage)
                termine.push_back({tag, gibTermintext(e), verbleibend});
        });
    }
    return termine;
}

// Feasts have no notice, so the period ends at erster + tage - 1: 7 days from day 100 are the days
// 100 to 106.
std::vector<ty_Termin> gibFesttermine(int32_t erster, int32_t tage, const ty_Festauswahl& auswahl) {
    std::vector<ty_Termin> termine;
    const int32_t letzter = std::min(erster + tage - 1, gibLetztenBlatttag(kaGregorianisch));
    for (const ty_Fest& f : gibBlattfeste(erster, letzter, auswahl))
        termine.push_back({f.tageszahl, gibFesttext(f), f.tageszahl - erster});
    return termine;
}

std::string gibRestzeit(int32_t verbleibend) {
    if (verbleibend == 0) return "heute";
    if (verbleibend == 1) return "morgen";
    return "in " + std::to_string(verbleibend) + " Tagen";
}

int fuehreTerminbefehlAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    std::string grund;
    const auto aufruf = zerlegeAufruf(argumente, {"--tage", "--daten", "--jahrestage"}, grund);
    if (!aufruf) brichAufrufAb(grund);
    const auto regel = gibJahrestagsregelOption(aufruf->option("--jahrestage"));
    if (aufruf->positionen.size() > 1) brichAufrufAb(gibZuVieleAngaben(aufruf->positionen, 1));
    const int32_t tage = liesTage(*aufruf);

    ty_Datumsgruppe gruppe;
    if (!aufruf->positionen.empty()) {
        const std::string& angabe = aufruf->positionen[0];
        const auto felder = zerlegeDatum(gibPunktdatum(angabe, true));
        if (!felder) brichAufrufAb("Ungültiges Datum \"" + angabe + "\".");
        // The message has already gone to fehler, so only the status is left to return.
        if (!setzeGeprueftesDatum(gruppe, eaGregorianisch, *felder, angabe, fehler)) return kFalscherAufruf;
    }
    const int32_t erster = gruppe.gregorianisch().julianischerTag;

    // The feasts must go in first: the stable sort below keeps this order among items of one day.
    std::vector<ty_Termin> termine = gibFesttermine(erster, tage, gibFesteinstellungen().auswahl);
    // Without an opened set the agenda still lists the feasts.
    if (const auto datei = oeffneZumLesen(aufruf->option("--daten"), fehler, regel)) {
        const std::vector<ty_Termin> gedenken = gibGedenktermine(*datei, erster, tage);
        termine.insert(termine.end(), gedenken.begin(), gedenken.end());
    }
    // In date order; on one day the feasts before the memorial days.
    std::stable_sort(termine.begin(), termine.end(),
                     [](const ty_Termin& a, const ty_Termin& b) { return a.tageszahl < b.tageszahl; });

    std::string text;
    for (const ty_Termin& t : termine) {
        text += gibIsoDatum(t.tageszahl) + "\t";
        // Control characters in a description become symbols here, so a tab or line feed in it
        // cannot break the columns.
        haengeUtf8An(text, t.text, ty_Steuerzeichen::alsSymbole);
        text += "\t" + gibRestzeit(t.verbleibend) + "\n";
    }
    aus << text;
    return kErfolg;
}

/*
 * Prints the feasts of one year as tab-separated lines. The choice of feasts starts from the
 * stored settings, is changed first by the paired switches and then by the options with values,
 * and finally takes its Julian part from the calendar. The year, given or current, becomes a span
 * of day numbers cut to the days a sheet may show, and that span goes to schreibeFestliste. Wrong
 * usage is either ended through brichAufrufAb or reported on the error stream with a status.
 */
#include "text/festbefehle.h"

#include <algorithm>
#include <array>
#include <optional>

#include "calendar/eingabe.h"
#include "calendar/kalender.h"
#include "calendar/monatsblatt.h"
#include "dos/codepage.h"
#include "text/aufruf.h"
#include "text/befehlszeile.h"
#include "text/dateiwahl.h"
#include "text/gedenksatz.h"
#include "text/monatsbefehle.h"
#include "text/werkzeug.h"

namespace {

// Nine digits always fit the 32-bit number that liesZahl's result is stored in.
constexpr std::size_t kJahresziffern = 9;

// A pair of switches of which the last one given counts.
struct ty_Schalterpaar {
    std::string_view ein;
    std::string_view aus;
    // A pointer to the member lets one loop set whichever field the pair stands for; a new pair
    // needs just a row in the table.
    bool ty_Festauswahl::*feld;
};

constexpr std::array<ty_Schalterpaar, 2> schalterpaare{{
    {"--islamisch", "--ohne-islamisch", &ty_Festauswahl::islamisch},
    {"--koptisch", "--ohne-koptisch", &ty_Festauswahl::koptisch},
}};

// The choice of feasts that the options change; a text in grund says what is wrong.
std::optional<ty_Festauswahl> aendereFestauswahl(ty_Festauswahl auswahl, std::string_view land,
                                                 std::string_view juedisch, std::string& grund) {
    // An empty text stands for an option that was not given and leaves the setting as it was.
    if (!land.empty()) {
        std::string code = grossbuchstaben(land);
        // The word for no country is compared as typed, before the change to capitals, and stores
        // an empty code; other input is checked and stored in capitals, so "de" is looked up as
        // "DE".
        if (land == keinLand) {
            code.clear();
        } else if (!istLaendercode(code)) {
            grund = "Unbekanntes Land \"" + std::string(land) + "\".";
            return std::nullopt;
        }
        auswahl.land = code;
    }
    if (!juedisch.empty()) {
        const auto fund = gibJuedischeFesteVonName(juedisch);
        if (!fund) {
            grund = "Unbekannte Angabe bei --juedisch \"" + std::string(juedisch) + "\".";
            return std::nullopt;
        }
        auswahl.juedisch = *fund;
    }
    return auswahl;
}

}  // namespace

// One line per feast, in the order gibFeste delivers: ISO date, name, kind. The date is Gregorian
// even when the year was chosen in another calendar. The name is held in code page 437 and needs
// conversion. Both ends of the span are handed on as they are, so the caller must have limited
// them.
std::string schreibeFestliste(int32_t von, int32_t bis, const ty_Festauswahl& auswahl) {
    std::string aus;
    for (const ty_Fest& f : gibFeste(von, bis, auswahl)) {
        aus += gibIsoDatum(f.tageszahl);
        aus += '\t';
        aus += cp437ZuUtf8(f.name);
        aus += '\t';
        aus += gibFestartName(f.art);
        aus += '\n';
    }
    return aus;
}

int fuehreFestbefehlAus(const std::vector<std::string>& argumente, std::ostream& aus, std::ostream& fehler) {
    ty_Festauswahl auswahl = gibFesteinstellungen().auswahl;
    std::vector<std::string> ohneSchalter;
    // The switches are taken out before zerlegeAufruf, whose map would lose the order between two
    // different ones: "--koptisch --ohne-koptisch" must end with the field false. The command word
    // matches no switch and so stays at index 0, which zerlegeAufruf skips.
    for (const std::string& a : argumente) {
        bool schalter = false;
        for (const ty_Schalterpaar& p : schalterpaare) {
            if (a == p.ein || a == p.aus) {
                auswahl.*p.feld = a == p.ein;
                schalter = true;
            }
        }
        if (!schalter) ohneSchalter.push_back(a);
    }
    std::string grund;
    const auto aufruf = zerlegeAufruf(ohneSchalter, {"--kalender", "--land", "--juedisch"}, grund);
    // Relies on brichAufrufAb not returning, as aufruf is dereferenced right after.
    if (!aufruf) brichAufrufAb(grund);
    const ty_Kalenderart kalender = gibKalenderOption(aufruf->option("--kalender"));
    const auto geaendert = aendereFestauswahl(auswahl, aufruf->option("--land").value_or(""),
                                              aufruf->option("--juedisch").value_or(""), grund);
    if (!geaendert) brichAufrufAb(grund);
    auswahl = *geaendert;
    // A Julian year lists the Christian feasts of the Julian reckoning, as its month sheet marks them.
    auswahl.kirchlichJulianisch = kalender == kaJulianisch;
    if (aufruf->positionen.size() > 1) brichAufrufAb(gibZuVieleAngaben(aufruf->positionen, 1));

    // Today is brought into the calendar's sheet range before its month is looked up; the default
    // year is therefore counted in the chosen calendar, not in the Gregorian one.
    const int32_t heute = begrenzeAufBlatt(kalender, ty_DatumGregorianisch::gibHeutigeTageszahl());
    int16_t jahr = gibMonatZuTag(kalender, heute).jahr;
    if (!aufruf->positionen.empty()) {
        const std::string& angabe = aufruf->positionen[0];
        // Digits alone are accepted, so a sign, a blank or an empty argument ends here, before the
        // conversion.
        if (!sindZiffern(angabe, kJahresziffern)) brichAufrufAb("Ungültiges Jahr \"" + angabe + "\".");
        const int32_t wert = liesZahl(angabe);
        if (const ty_Pruefung p = pruefeJahr(static_cast<int16_t>(kalender), wert); !p.gueltig) {
            fehler << kMeldungsanfang << angabe << ": " << cp437ZuUtf8(p.meldung) << "\n";
            return kFalscherAufruf;
        }
        // Narrowing has to wait until the year has passed the check: 70000 cast straight away
        // would turn into 4464.
        jahr = static_cast<int16_t>(wert);
    }
    // A year that reaches beyond the days a sheet may show keeps the days within them.
    const ty_Jahresspanne spanne = gibJahresspanne(kalender, jahr);
    const int32_t von = std::max(spanne.von, gibErstenBlatttag(kalender));
    const int32_t bis = std::min(spanne.bis, gibLetztenBlatttag(kalender));
    // A year wholly outside the sheet days leaves the limits crossed after the cut, for example
    // when its last day lies before the first sheet day; a year partly inside still lists that
    // part.
    if (von > bis) {
        fehler << kMeldungsanfang << kAusserhalbDerBlatttage << "\n";
        return kFalscherAufruf;
    }
    aus << schreibeFestliste(von, bis, auswahl);
    return kErfolg;
}

// Year lists over the whole range and the rendering of a full template.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "calendar/datumsgruppe.h"
#include "calendar/kalendertexte.h"
#include "dos/codepage.h"
#include "templates/jahresliste.h"
#include "templates/musterdatei.h"

namespace {

void BM_Jahresliste(benchmark::State& state) {
    // The benchmark argument is the numeric value of the condition, so each kind of list gets a
    // result line of its own.
    const auto art = static_cast<ty_Bedingung>(state.range(0));
    for (auto _ : state) {
        std::ostringstream aus;
        schreibeJahresliste(aus, art, 1, 1, 9999);
        // str() copies the finished text, so that copy is part of the time, as is setting up a new
        // stream for each round.
        benchmark::DoNotOptimize(aus.str().size());
    }
}
BENCHMARK(BM_Jahresliste)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// Every variable of the interpreter, per calendar where it has a suffix.
std::vector<std::string> alleNamen() {
    // Indexed by calendar kind. The suffix completes a name, which is why the names in the first
    // two lists have no closing $, while those in the last list are already complete.
    const auto& s = kalenderSuffixe();
    std::vector<std::string> namen;
    for (const char* basis : {"$Tag", "$Jahr", "$Tageszahl", "$Monat"})
        for (const auto& suffix : s) namen.push_back(basis + suffix);
    for (const char* basis : {"$Jahrestyp",
                              "$GoldeneZahl",
                              "$Sonntagsbuchstabe",
                              "$Indiktion",
                              "$Jahresepakte",
                              "$Ostervollmond.Tag",
                              "$Ostervollmond.Monat",
                              "$TaufeChristi.Tag",
                              "$TaufeChristi.Monat",
                              "$Aschermittwoch.Tag",
                              "$Aschermittwoch.Monat",
                              "$Ostern.Tag",
                              "$Ostern.Monat",
                              "$Pfingsten.Tag",
                              "$Pfingsten.Monat",
                              "$HerzJesu.Tag",
                              "$HerzJesu.Monat",
                              "$ErsterAdvent.Tag",
                              "$ErsterAdvent.Monat",
                              "$Tag.liturgisch",
                              "$Tag.liturgisch.katholisch",
                              "$Tag.liturgisch.katholisch.alt",
                              "$Tag.liturgisch.evangelisch",
                              "$Tag.römisch"}) {
        // The literals are UTF-8 and the template text is code page 437, so a name such as
        // $Tag.römisch has to be converted or it would not match: its ö is two bytes here and one
        // there. Only the base name is converted; the suffix is appended as kalenderSuffixe()
        // supplies it. These variables are taken for the Gregorian and Julian calendars only.
        namen.push_back(utf8ZuCp437(basis) + s[kaGregorianisch]);
        namen.push_back(utf8ZuCp437(basis) + s[kaJulianisch]);
    }
    for (const char* name : {"$Differenz.Julianischer$",
                             "$Erstepakte$",
                             "$Epakte25$",
                             "$Lesejahr$",
                             "$JulianischerTag$",
                             "$Wochentag$",
                             "$Wochentag.jüdisch$",
                             "$Zweiwochenzyklus$",
                             "$Gruß$",
                             "$Woche$",
                             "$Stunde$",
                             "$Minute$",
                             "$Zeitform$",
                             "$JahrAm1Januar.jüdisch$",
                             "$ZyklenVorher.jüdisch$",
                             "$JahrImZyklus.jüdisch$",
                             "$MonateVorher.jüdisch$",
                             "$MoledTischriCirca.JulianischerTag$",
                             "$MoledTischriCirca.Wochentag$",
                             "$MoledTischri.JulianischerTag$",
                             "$MoledTischri.Wochentag$",
                             "$Charakter.Tage$",
                             "$Charakter.Stunden$",
                             "$Charakter.Chalukot$",
                             "$RoschHaschanah.JulianischerTag$",
                             "$Dechija$",
                             "$JahreslängeAm1Januar.jüdisch$",
                             "$JahrestypAm1Januar.jüdisch$",
                             "$Jahreslänge.jüdisch$",
                             "$Jahrestyp.jüdisch$",
                             "$Jahrestyp.islamisch$",
                             "$JahrImZyklus.islamisch$",
                             "$Jahrestyp.koptisch$"})
        namen.push_back(utf8ZuCp437(name));
    return namen;
}

// About 16 KB: every variable once per line, repeated; the list lines at the end.
std::string volleVorlage() {
    const auto namen = alleNamen();
    std::string text;
    // Goes round the names until the text has at least 16000 bytes; the last line may run past
    // that. The label is the name without its first and last character, so it stays plain text and
    // only the second occurrence is a variable: $Woche$ gives the line "Woche: $Woche$".
    for (std::size_t i = 0; text.size() < 16000; i = (i + 1) % namen.size())
        text += namen[i].substr(1, namen[i].size() - 2) + ": " + namen[i] + "\r\n";
    // Nine list lines: three kinds of list for each of the first three calendar suffixes.
    for (int art = 0; art < 3; ++art)
        for (const char* basis : {"$Gedenktag.heute", "$Gedenktag.bald", "$Gedenktag.bald.Überschrift"})
            text += utf8ZuCp437(basis) + kalenderSuffixe()[art] + " $Beschreibung$\r\n";
    // Holds the template to the length limit for texts. A shorter text comes back whole; a longer
    // one would lose its end, and so the list lines first.
    return text.substr(0, kTextHoechstlaenge);
}

void BM_VorlageRendern(benchmark::State& state) {
    const std::string vorlage = volleVorlage();
    // Day 2451658 is 23 April 2000, the Gregorian Easter Sunday of that year. The date stays the
    // same in every round, so the rounds render the same text.
    ty_Datumsgruppe gruppe(2451658);
    ty_Musterdatei muster;
    std::ostringstream aus;
    for (auto _ : state) {
        // The stream is reused. Emptying it also puts the write position back to the start;
        // otherwise the output would grow from round to round, and tellp() would count all rounds
        // together instead of the current one.
        aus.str({});
        muster.verarbeiteText(vorlage, aus, gruppe, nullptr);
        benchmark::DoNotOptimize(aus.tellp());
    }
    // The real size of the template, to set the time in relation to; it depends on the names and
    // on the limit.
    state.counters["Vorlage_Bytes"] = static_cast<double>(vorlage.size());
}
BENCHMARK(BM_VorlageRendern)->Unit(benchmark::kMicrosecond);

}  // namespace

// tagmerk-text with a set of 10,000 memorial days: a template with the three Gregorian list
// variables rendered for every day of a year, once through the whole command (opening the set
// included) and once through the interpreter and the set's adapter alone. Then the range
// rendering of the tool over a thousand years, per day: the one-line Jewish template, the
// shipped details.zkr, and the three Gregorian lists with the 10,000 entries.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <stdlib.h>

#include "calendar/datumsgruppe.h"
#include "dos/codepage.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"
#include "templates/gedenkbestand.h"
#include "templates/gedenkdateiquelle.h"
#include "templates/musterdatei.h"
#include "templates/vorlagendatei.h"
#include "text/tagesfolge.h"
#include "text/werkzeug.h"

namespace {

namespace fs = std::filesystem;

constexpr int anzahlEintraege = 10000;
constexpr int32_t neujahr2026 = 2461042;

constexpr const char* vorlage =
    "$Wochentag$, $Tag$.$Monat$.$Jahr$\n"
    "$Gedenktag.heute$  $Bedeutung$$Beschreibung$ $Bereich$\n"
    "$Gedenktag.bald.Überschrift$Demnächst:\n"
    "$Gedenktag.bald$  $Gedenktag.Tag$.$Gedenktag.Monat$. $Bedeutung$$Beschreibung$ $Bereich$\n";

// Counts and discards what is written.
class Nullpuffer : public std::streambuf {
public:
    std::size_t zeichen = 0;

protected:
    int overflow(int c) override {
        ++zeichen;
        return c;
    }
    std::streamsize xsputn(const char*, std::streamsize n) override {
        zeichen += std::size_t(n);
        return n;
    }
};

// Removes the working directory when the run ends.
struct ty_Aufraeumen {
    fs::path pfad;
    ~ty_Aufraeumen() {
        std::error_code fehler;
        fs::current_path(fs::temp_directory_path(), fehler);
        fs::remove_all(pfad, fehler);
    }
};

// The set "TAGE" and the template "t.zkr" in a fresh directory that is the current one: every
// day of the year, 0 to 14 days of advance notice, some of every area.
const fs::path& arbeitsverzeichnis() {
    static const fs::path pfad = [] {
        std::string muster = (fs::temp_directory_path() / "tagmerk_benchtext_XXXXXX").string();
        fs::path p = ::mkdtemp(muster.data());
        fs::current_path(p);
        std::ofstream(p / "t.zkr", std::ios::binary) << utf8ZuCp437(vorlage);
        static constexpr std::array<int, 12> monatsLaenge = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        std::mt19937 zufall(2026);
        ty_FesteAntwort nein{false};
        auto datei = ty_Gedenkdatei::oeffne("TAGE.IDX", "TAGE.INH", "TAGE.VRS", false, nein);
        for (int i = 0; i < anzahlEintraege; ++i) {
            const int monat = 1 + int(zufall() % 12);
            ty_Gedenktag e(1 + int(zufall() % uint32_t(monatsLaenge[std::size_t(monat - 1)])), monat, 0);
            e.beschreibung = "Gedenktag Nummer " + std::to_string(i);
            e.vorausTage = int32_t(zufall() % 15);
            e.vonJahr = 3;
            e.bisJahr = 9999;
            e.bedeutung = int16_t(zufall() % anzahlBedeutungen);
            e.bereich = int16_t(i % 10 == 0 ? brKatholisch : brAllgemein);
            auto satz = gibInhaltssatz(e);
            datei->fuegeEin(satz);
        }
        datei->schliesse();
        return p;
    }();
    static const ty_Aufraeumen aufraeumen{pfad};
    return pfad;
}

void BM_VorlageEinesJahresMitDemSatz(benchmark::State& state) {
    arbeitsverzeichnis();
    Nullpuffer puffer;
    std::ostream aus(&puffer);
    std::ostringstream fehler;
    for (auto _ : state) {
        const int status = fuehreTextwerkzeugAus(
            {"vorlage", "t.zkr", "1.1.2026", "--bis", "31.12.2026", "--daten", "TAGE"}, aus, fehler);
        if (status != kErfolg) state.SkipWithError(fehler.str().c_str());
    }
    state.counters["Zeichen"] = double(puffer.zeichen) / double(state.iterations());
}
BENCHMARK(BM_VorlageEinesJahresMitDemSatz)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ListenEinesJahresImInterpreter(benchmark::State& state) {
    arbeitsverzeichnis();
    ty_FesteAntwort nein{false};
    auto datei = ty_Gedenkdatei::oeffne("TAGE.IDX", "TAGE.INH", "TAGE.VRS", true, nein);
    ty_Gedenkdateiquelle quelle(*datei);
    ty_Musterdatei muster;
    const std::string text = utf8ZuCp437(vorlage);
    ty_Datumsgruppe gruppe(neujahr2026);
    Nullpuffer puffer;
    std::ostream aus(&puffer);
    for (auto _ : state) {
        for (int32_t tag = 0; tag < 365; ++tag) {
            gruppe.setzeTageszahl(neujahr2026 + tag);
            muster.verarbeiteText(text, aus, gruppe, &quelle);
        }
    }
    state.counters["Zeichen"] = double(puffer.zeichen) / double(state.iterations());
}
BENCHMARK(BM_ListenEinesJahresImInterpreter)->Unit(benchmark::kMillisecond)->Iterations(5);

constexpr int32_t neujahr2000 = 2451545;
constexpr int32_t silvester2999 = 2816787;

// The days from 1 January 2000 on, rendered into a counting sink; the figure "ns_pro_Tag" is
// the time per day.
void rendereTage(benchmark::State& state, const std::string& vorlage, ty_Gedenkbestand* bestand, int32_t tage) {
    Nullpuffer puffer;
    std::ostream aus(&puffer);
    for (auto _ : state) {
        ty_Datumsgruppe gruppe(neujahr2000);
        if (!schreibeTagesfolge(gruppe, neujahr2000 + tage - 1, vorlage, bestand, ty_Steuerzeichen::alsSymbole, aus))
            state.SkipWithError("Schreiben misslungen");
    }
    state.SetItemsProcessed(state.iterations() * tage);
    state.counters["ns_pro_Tag"] = benchmark::Counter(double(state.iterations()) * tage * 1e-9,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["Bytes_pro_Tag"] = double(puffer.zeichen) / double(state.iterations()) / tage;
}

void BM_TagesfolgeJuedischEinzeilig(benchmark::State& state) {
    rendereTage(state, utf8ZuCp437("$Monat$/$Tag$/$Jahr$ $Tag.jüdisch$. $Monat.jüdisch$ $Jahr.jüdisch$"), nullptr,
                silvester2999 - neujahr2000 + 1);
}
BENCHMARK(BM_TagesfolgeJuedischEinzeilig)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TagesfolgeDetails(benchmark::State& state) {
    rendereTage(state, liesVorlage(TAGMERK_DATENQUELLE "/details.zkr", true), nullptr, 36524);
}
BENCHMARK(BM_TagesfolgeDetails)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TagesfolgeListenMitDemSatz(benchmark::State& state) {
    arbeitsverzeichnis();
    ty_FesteAntwort nein{false};
    auto datei = ty_Gedenkdatei::oeffne("TAGE.IDX", "TAGE.INH", "TAGE.VRS", true, nein);
    ty_Gedenkbestand bestand(*datei);
    rendereTage(state, utf8ZuCp437(vorlage), &bestand, silvester2999 - neujahr2000 + 1);
}
BENCHMARK(BM_TagesfolgeListenMitDemSatz)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

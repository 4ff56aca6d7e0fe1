// The start of the program up to the first complete screen with the F2 window: the check of the
// program file, the sixteen start-up steps and the first rendering, on the memory driver.
#include "dos/uhr.h"
#include "shell/anwendung.h"
#include "shell/pruefwert.h"
#include "tv/display/speicheranzeige.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path bereiteDatenVor() {
    const fs::path ordner = fs::temp_directory_path() / ("tagmerk_bench_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::copy(TAGMERK_DATENVERZEICHNIS, ordner, fs::copy_options::recursive);
    fs::create_directories(ordner / "leer");
    std::ofstream(ordner / "MESZ.DTN", std::ios::binary).put('\0');
    return ordner;
}

void BM_StartBisHeute(benchmark::State& state) {
    const fs::path vorher = fs::current_path();
    const fs::path ordner = bereiteDatenVor();
    ty_Testuhr uhr({2000, 1, 1, 6}, {12, 0, 0, 0});
    ty_UhrEinsatz uhrEinsatz(uhr);
    ty_Startumgebung umgebung;
    umgebung.programmverzeichnis = ordner.string();
    umgebung.suchwurzel = (ordner / "leer").string();
    const std::vector<std::string> parameter = {"tagmerk"};
    bool heuteGesehen = true;
    for (auto _ : state) {
        TSpeicheranzeige anzeige(80, 25);
        TAnzeigeEinsatz einsatz(anzeige);
        const auto programm = berechnePruefwert(fs::path(TAGMERK_DATENVERZEICHNIS) / "tagmerk");
        benchmark::DoNotOptimize(programm);
        ty_Anwendung app(parameter, umgebung);
        anzeige.aktion([&] {
            heuteGesehen = heuteGesehen && anzeige.enthaelt("Heute ist");
            app.endModal(cmQuit);
        });
        app.run();
        app.done();
    }
    fs::current_path(vorher);
    fs::remove_all(ordner);
    if (!heuteGesehen) state.SkipWithError("Das Fenster Heute fehlt.");
}
BENCHMARK(BM_StartBisHeute)->Unit(benchmark::kMillisecond);

}  // namespace

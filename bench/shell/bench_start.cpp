// The start of the program up to the first complete screen with the F2 window: the check of the
// program file, the sixteen start-up steps and the first rendering, on the memory driver.
#include "dos/pruefwert.h"
#include "dos/uhr.h"
#include "shell/anwendung.h"
#include "tv/display/speicheranzeige.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path bereiteDatenVor() {
    fs::path ordner = fs::temp_directory_path() / ("tagmerk_bench_" + std::to_string(::getpid()));
    fs::remove_all(ordner);
    fs::copy(TAGMERK_DATENVERZEICHNIS, ordner, fs::copy_options::recursive);
    fs::create_directories(ordner / "leer");
    std::ofstream(ordner / "MESZ.DTN", std::ios::binary).put('\0');
    return ordner;
}

void BM_StartBisHeute(benchmark::State& state) {
    const fs::path vorher = fs::current_path();
    const fs::path ordner = bereiteDatenVor();
    fs::current_path(ordner);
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

// The check of the program file alone, as every start runs it.
void BM_Programmpruefung(benchmark::State& state) {
    const fs::path programm = fs::path(TAGMERK_DATENVERZEICHNIS) / "tagmerk";
    for (auto _ : state) {
        const auto wert = berechnePruefwert(programm);
        if (!wert) state.SkipWithError("Die Programmdatei fehlt.");
        benchmark::DoNotOptimize(wert);
    }
}
BENCHMARK(BM_Programmpruefung)->Unit(benchmark::kMicrosecond);

// The real program in a pseudo terminal: from the start of the process until the terminal has
// received the text of the F2 window; Enter then ends it.
void BM_ProzessBisHeute(benchmark::State& state) {
    const fs::path ordner = bereiteDatenVor();
    const std::string programm = (fs::path(TAGMERK_DATENVERZEICHNIS) / "tagmerk").string();
    bool heuteGesehen = true;
    for (auto _ : state) {
        int terminal = -1;
        const pid_t kind = forkpty(&terminal, nullptr, nullptr, nullptr);
        if (kind == 0) {
            if (::chdir(ordner.c_str()) != 0) _exit(1);
            ::setenv("TERM", "xterm-256color", 1);
            ::setenv("LANG", "C.UTF-8", 1);
            ::execl(programm.c_str(), programm.c_str(), static_cast<char*>(nullptr));
            _exit(1);
        }
        std::string ausgabe;
        char puffer[4096];
        while (ausgabe.find("Heute ist") == std::string::npos) {
            const ssize_t n = ::read(terminal, puffer, sizeof puffer);
            if (n <= 0) break;
            ausgabe.append(puffer, std::size_t(n));
        }
        heuteGesehen = heuteGesehen && ausgabe.find("Heute ist") != std::string::npos;
        state.PauseTiming();
        (void)!::write(terminal, "\r", 1);
        // Reads what the program still writes until it has ended and closed the terminal.
        while (::read(terminal, puffer, sizeof puffer) > 0) {}
        ::waitpid(kind, nullptr, 0);
        ::close(terminal);
        state.ResumeTiming();
    }
    fs::remove_all(ordner);
    if (!heuteGesehen) state.SkipWithError("Das Fenster Heute fehlt.");
}
BENCHMARK(BM_ProzessBisHeute)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

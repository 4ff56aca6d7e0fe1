// Writing a long text into a visible terminal window (the memorial-day overview writes up to
// 65,280 bytes in small pieces), and typing into an editor holding a long file.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "tv/display/speicheranzeige.h"
#include "tv/editor.h"
#include "tv/program.h"
#include "tv/scrollbar.h"
#include "tv/terminal.h"
#include "tv/textstream.h"

namespace {

// The member order matters: the display exists before einsatz takes it, and both before app. On
// the way out shutDownProgram runs in the destructor body, while all three members are still
// alive, and they then go in reverse order.
struct Umgebung {
    TSpeicheranzeige anzeige{80, 25};
    TAnzeigeEinsatz einsatz{anzeige};
    TApplication app;
    Umgebung() { app.initProgram(); }
    ~Umgebung() { app.shutDownProgram(); }
};

void BM_TerminalUebersicht(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state) {
        auto w = std::make_unique<TWindow>(TRect(0, 0, 80, 23), "Übersicht", wnNoNumber);
        TScrollBar* balken = standardScrollBar(*w, sbVertical | sbHandleKeyboard);
        TRect innen = w->getExtent();
        innen.grow(-1, -1);
        // The window owns the terminal; t is only a borrowed pointer, which stays usable after the
        // window moves to the desktop because the move passes on ownership and not the object.
        TTerminal* t = w->insert(std::make_unique<TTerminal>(innen, nullptr, balken, 65280));
        TWindow* fenster = TProgram::deskTop->insert(std::move(w));
        TTextStream aus;
        aus.oeffne(*t);
        // The number i yields varying but repeatable lines: i = 31 writes "1.8. Gedenktag Nummer
        // 31 im Jahr 1931".
        for (int i = 0; i < static_cast<int>(state.range(0)); ++i)
            aus << (i % 31 + 1) << '.' << (i % 12 + 1) << ". "
                << "Gedenktag Nummer " << i << " im Jahr " << 1900 + i % 100 << '\n';
        aus.schliesse();
        u.app.zeigeBildschirm();
        // The window is built and destroyed within the measured round, so every round starts with
        // an empty terminal.
        TProgram::deskTop->destroy(fenster);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TerminalUebersicht)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_EditorTippen(benchmark::State& state) {
    Umgebung u;
    std::string text;
    for (int i = 0; i < 2000; ++i) text += "Zeile " + std::to_string(i) + " mit etwas Text darin\r\n";
    auto w = std::make_unique<TEditWindow>(TRect(0, 0, 80, 23), "", wnNoNumber);
    TFileEditor* e = w->editor;
    TProgram::deskTop->insert(std::move(w));
    e->setzeText(text);
    // The cursor starts in the middle, so typing has text on both sides of it. The text is set
    // once and not restored between rounds.
    e->setCurPtr(e->puffer().laenge() / 2, false);
    for (auto _ : state) {
        TEvent taste = TEvent::taste(0x1E61);  // 'a'
        e->handleEvent(taste);
        u.app.zeigeBildschirm();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EditorTippen)->Unit(benchmark::kMicrosecond);

}  // namespace

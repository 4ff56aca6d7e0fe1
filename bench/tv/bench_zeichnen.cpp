// Drawing a whole 80 × 25 screen: the desktop, three overlapping windows with text and a dialog
// with controls, into the screen buffer and through the display driver (only changed cells).
#include <benchmark/benchmark.h>

#include "dos/codepage.h"
#include "tv/button.h"
#include "tv/cluster.h"
#include "tv/dialog.h"
#include "tv/display/speicheranzeige.h"
#include "tv/inputline.h"
#include "tv/program.h"
#include "tv/statictext.h"
#include "tv/window.h"

namespace {

// Every row shows the same string: one buffer is refilled and written for each row of the view.
class Text : public TView {
public:
    Text(const TRect& r, std::string t) : TView(r), text_(std::move(t)) {}
    void draw() override {
        TDrawBuffer b;
        for (int y = 0; y < size.y; ++y) {
            // The blanks go in first over the full width, because moveStr() sets only the cells
            // the text covers and the rest of the row would otherwise be undefined.
            b.moveChar(0, ' ', mapColor(6), size.x);
            b.moveStr(1, text_, mapColor(6));
            writeLine(0, y, size.x, 1, b);
        }
    }

private:
    std::string text_;
};

class BenchApp : public TApplication {
public:
    // initProgram() has to come first, since the windows and the dialog are inserted into the
    // desktop it sets up.
    BenchApp() {
        initProgram();
        for (int i = 0; i < 3; ++i) {
            // Each window is 48 × 14 and moves 8 columns and 3 rows on, so they overlap:
            // (2,1)-(50,15), (10,4)-(58,18), (18,7)-(66,21).
            auto w = std::make_unique<TWindow>(TRect(2 + i * 8, 1 + i * 3, 50 + i * 8, 15 + i * 3),
                                               "Fenster " + std::to_string(i + 1), static_cast<int16_t>(i + 1));
            w->insert(std::make_unique<Text>(w->innenflaeche(), "Grüße aus dem Kalender, Jahr 1522"_cp));
            deskTop->insert(std::move(w));
        }
        auto d = std::make_unique<TDialog>(TRect(20, 5, 64, 18), "Dialog");
        // The dialog owns the input line; the plain pointer is kept only to link the label to it.
        auto* eingabe = d->insert(std::make_unique<TInputLine>(TRect(14, 2, 40, 3), 30));
        d->insert(std::make_unique<TLabel>(TRect(2, 2, 13, 3), "~N~ame:", eingabe));
        d->insert(std::make_unique<TStaticText>(TRect(2, 4, 40, 6), "Ein statischer Text über zwei Zeilen"_cp));
        d->insert(std::make_unique<TRadioButtons>(
            TRect(2, 6, 40, 9), std::vector<std::string>{"~G~regorianisch", "~J~üdisch"_cp, "~I~slamisch"}));
        d->insert(std::make_unique<TButton>(TRect(8, 9, 20, 11), "O~K~", cmOK, bfDefault));
        d->insert(std::make_unique<TButton>(TRect(24, 9, 36, 11), "Abbruch", cmCancel, bfNormal));
        // Inserted last, so the dialog lies in front of the windows it overlaps.
        deskTop->insert(std::move(d));
    }
};

void ganzerBildschirm(benchmark::State& state) {
    // The display is declared before the application and is therefore destroyed after it.
    TSpeicheranzeige anzeige(80, 25);
    TAnzeigeEinsatz einsatz(anzeige);
    BenchApp app;
    for (auto _ : state) {
        // Nothing changes between rounds, so after the first one the driver compares the screen
        // but finds no cells to send.
        app.redraw();
        app.zeigeBildschirm();
        benchmark::DoNotOptimize(anzeige.zelle(40, 12));
    }
}
BENCHMARK(ganzerBildschirm)->Unit(benchmark::kMicrosecond);

// The same with a change on every round, so the driver really sends cells.
void ganzerBildschirmMitAenderung(benchmark::State& state) {
    TSpeicheranzeige anzeige(80, 25);
    TAnzeigeEinsatz einsatz(anzeige);
    BenchApp app;
    int i = 0;
    for (auto _ : state) {
        // Alternates 177, 176, 177 and so on, so the visible background differs from the previous
        // round.
        TProgram::deskTop->background->pattern = (i++ % 2) ? 176 : 177;
        app.redraw();
        app.zeigeBildschirm();
        // Column 0 lies left of the first window, which begins at column 2, so this cell shows the
        // changing background.
        benchmark::DoNotOptimize(anzeige.zelle(0, 1));
    }
}
BENCHMARK(ganzerBildschirmMitAenderung)->Unit(benchmark::kMicrosecond);

}  // namespace

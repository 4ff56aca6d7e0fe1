/*
 * Fills the desktop with a patterned background and lays out or cycles the windows above it. The
 * constructor inserts the background first, and cmPrev later uses it as the marker for the bottom
 * of the stack. Both arrangements take their windows from anzuordnen, topmost first, and move none
 * at all when the smallest resulting window would fall below the minimum size.
 */
#include "tv/desktop.h"

#include <cmath>
#include <vector>

#include "tv/window.h"

uint8_t TDesktop::defaultBkgrnd = 176;

TBackground::TBackground(const TRect& bounds, uint8_t pattern_) : TView(bounds), pattern(pattern_) {
    growMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::draw() {
    TDrawBuffer b;
    b.moveChar(0, pattern, mapColor(1), size.x);
    writeLine(0, 0, size.x, size.y, b);
}

TPalette TBackground::getPalette() const { return cpBackground; }

TDesktop::TDesktop(const TRect& bounds) : TGroup(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    if (auto b = initBackground(getExtent())) background = insert(std::move(b));
}

std::unique_ptr<TBackground> TDesktop::initBackground(const TRect& bounds) {
    return std::make_unique<TBackground>(bounds, defaultBkgrnd);
}

void TDesktop::shutDownBackground() {
    if (background) {
        destroy(background);
        // Cleared so that a second call does nothing.
        background = nullptr;
    }
}

namespace {

// The visible tileable windows, topmost first.
std::vector<TView*> anzuordnen(const TGroup& g) {
    std::vector<TView*> liste;
    for (auto it = g.subviews().rbegin(); it != g.subviews().rend(); ++it)
        if (((*it)->options & ofTileable) && ((*it)->state & sfVisible)) liste.push_back(*it);
    return liste;
}

// Splits [von, bis) into n parts as equal as possible; part i.
int teilung(int von, int bis, int n, int i) { return von + (bis - von) * i / n; }

}  // namespace

void TDesktop::tile(const TRect& r) {
    std::vector<TView*> fenster = anzuordnen(*this);
    int n = static_cast<int>(fenster.size());
    if (n == 0) return;
    // Five windows give ceil(2.24) = 3 columns, basis 1 and mehr 2, so the columns hold 1, 2 and 2
    // windows.
    int spalten = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
    int basis = n / spalten;
    int mehr = n % spalten;
    // The last `mehr` columns hold one window more.
    int meisteZeilen = basis + (mehr ? 1 : 0);
    // Tested against the rounded-down column width and the fullest column, before the first window
    // is moved.
    if (r.breite() / spalten < TWindow::minWinSize.x || r.hoehe() / meisteZeilen < TWindow::minWinSize.y) return;
    int k = 0;
    for (int s = 0; s < spalten; ++s) {
        int zeilen = basis + (s >= spalten - mehr ? 1 : 0);
        for (int z = 0; z < zeilen; ++z, ++k) {
            // Neighbouring cells share their computed edge, so rounding leaves no gap: 80 columns
            // in three parts split at 0, 26, 53 and 80.
            TRect zelle(teilung(r.a.x, r.b.x, spalten, s), teilung(r.a.y, r.b.y, zeilen, z),
                        teilung(r.a.x, r.b.x, spalten, s + 1), teilung(r.a.y, r.b.y, zeilen, z + 1));
            fenster[static_cast<std::size_t>(k)]->locate(zelle);
        }
    }
}

void TDesktop::cascade(const TRect& r) {
    std::vector<TView*> fenster = anzuordnen(*this);
    int n = static_cast<int>(fenster.size());
    if (n == 0) return;
    // The topmost window has the largest offset, n - 1, and is therefore the smallest.
    if (r.breite() - (n - 1) < TWindow::minWinSize.x || r.hoehe() - (n - 1) < TWindow::minWinSize.y) return;
    for (int i = n - 1; i >= 0; --i) {
        int versatz = n - 1 - i;
        fenster[static_cast<std::size_t>(i)]->locate(TRect(r.a.x + versatz, r.a.y + versatz, r.b.x, r.b.y));
    }
}

void TDesktop::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    if (event.what != evCommand) return;
    switch (event.command) {
        case cmNext:
            if (valid(cmReleasedFocus)) selectNext(true);
            clearEvent(event);
            break;
        case cmPrev:
            // Directly above the background means below the other windows, so the next one comes
            // up.
            if (valid(cmReleasedFocus) && current) current->putInFrontOf(background);
            clearEvent(event);
            break;
        default: break;
    }
}

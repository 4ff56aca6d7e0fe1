/*
 * Shows a value as an indicator between two arrows and turns clicks, drags and keys into new
 * values. Every change of value ends in setParams(), which clamps it, redraws the bar and tells
 * the owner. zeigerPosition() maps the value to a cell; teilBei() uses that cell to name the part
 * under the mouse, and scrollStep() turns the part into a signed step.
 */
#include "tv/scrollbar.h"

#include <algorithm>
#include <memory>

#include "tv/window.h"

namespace {

// 1 page area, 2 arrows, 3 indicator.
constexpr TPalette cpScrollBar{"\x04\x05\x05", 3};

// Characters: arrow back, arrow forward, page area, indicator.
constexpr uint8_t vZeichen[4] = {0x1E, 0x1F, 0xB1, 0xFE};  // ▲ ▼ ▒ ■
constexpr uint8_t hZeichen[4] = {0x11, 0x10, 0xB1, 0xFE};  // ◄ ► ▒ ■

}  // namespace

// A vertical bar keeps to the owner's right edge and grows in height; a horizontal one keeps to
// the bottom and grows in width.
TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
    growMode = size.x == 1 ? (gfGrowLoX | gfGrowHiX | gfGrowHiY) : (gfGrowLoY | gfGrowHiX | gfGrowHiY);
}

TPalette TScrollBar::getPalette() const { return cpScrollBar; }

// The indicator moves over cells 1 to length - 2, rounded to the nearest. With length 10 and range
// 0 to 100, value 50 gives (50 * 7 + 50) / 100 = 4, so cell 5. The product is formed in long long
// so that large ranges do not overflow. Short bars and empty ranges give 1.
int TScrollBar::zeigerPosition() const {
    int strecke = laenge() - 3;
    if (strecke < 0) return 1;
    int spanne = maxVal - minVal;
    if (spanne <= 0) return 1;
    return 1 + static_cast<int>((static_cast<long long>(value - minVal) * strecke + spanne / 2) / spanne);
}

void TScrollBar::draw() {
    const uint8_t* zeichen = vertikal() ? vZeichen : hZeichen;
    uint8_t seite = static_cast<uint8_t>(getColor(1));
    uint8_t pfeil = static_cast<uint8_t>(getColor(2));
    uint8_t zeiger = static_cast<uint8_t>(getColor(3));
    int n = laenge();
    TDrawBuffer b;
    b.moveChar(0, zeichen[2], seite, n);
    b.moveChar(0, zeichen[0], pfeil, 1);
    if (n > 1) b.moveChar(n - 1, zeichen[1], pfeil, 1);
    // With nothing to scroll, or no cell between the arrows, the indicator is left out.
    if (n > 2 && maxVal > minVal) b.moveChar(zeigerPosition(), zeichen[3], zeiger, 1);
    if (vertikal()) {
        // The buffer is laid out as a row, so a vertical bar writes it cell by cell, one to each
        // line.
        for (int y = 0; y < n; ++y) writeBuf(0, y, 1, 1, std::span<const TCell>(b.data() + y, 1));
    } else {
        writeLine(0, 0, n, 1, b);
    }
}

// A maximum below the minimum is raised to it first, as std::clamp needs ordered limits. Lowering
// the maximum can move the value: 80 with a new maximum of 50 becomes 50 and is broadcast. A
// change of range alone only redraws, and new steps do neither. The fields are stored first
// because drawing and receivers read them.
void TScrollBar::setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
    aMax = std::max(aMax, aMin);
    aValue = std::clamp(aValue, aMin, aMax);
    bool geaendert = aValue != value;
    bool anders = geaendert || aMin != minVal || aMax != maxVal;
    value = aValue;
    minVal = aMin;
    maxVal = aMax;
    pgStep = aPgStep;
    arStep = aArStep;
    if (anders) drawView();
    if (geaendert) scrollDraw();
}

void TScrollBar::setRange(int aMin, int aMax) { setParams(value, aMin, aMax, pgStep, arStep); }

void TScrollBar::setStep(int aPgStep, int aArStep) { setParams(value, minVal, maxVal, aPgStep, aArStep); }

void TScrollBar::setValue(int aValue) { setParams(aValue, minVal, maxVal, pgStep, arStep); }

void TScrollBar::scrollDraw() { message(owner, evBroadcast, cmScrollBarChanged, this); }

// Reads the part number as bits: bit 1 picks page or arrow, bit 0 the direction. sbPageUp = 6
// gives -pgStep, sbRightArrow = 1 gives +arStep. sbIndicator has no step and must not be passed.
int TScrollBar::scrollStep(int part) {
    int schritt = (part & 2) ? pgStep : arStep;
    return (part & 1) ? schritt : -schritt;
}

// Positions before or beyond the bar count as its arrows. The part constants repeat in the same
// order from 0 and from 4, so one offset serves both directions.
int TScrollBar::teilBei(TPoint lokal) const {
    int p = vertikal() ? lokal.y : lokal.x;
    int basis = vertikal() ? sbUpArrow : sbLeftArrow;
    if (p <= 0) return basis;
    if (p >= laenge() - 1) return basis + 1;
    int z = zeigerPosition();
    if (p == z) return sbIndicator;
    return basis + (p < z ? 2 : 3);
}

void TScrollBar::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        message(owner, evBroadcast, cmScrollBarClicked, this);
        TPoint lokal = makeLocal(event.where);
        int teil = teilBei(lokal);
        // The loops fetch further mouse events into this copy; the original stays as it was until
        // it is cleared at the end.
        TEvent maus = event;
        if (teil == sbIndicator) {
            // At least 1, as the drag below divides by it.
            int strecke = std::max(laenge() - 3, 1);
            do {
                TPoint p = makeLocal(maus.where);
                int pos = std::clamp((vertikal() ? p.y : p.x) - 1, 0, strecke);
                // The reverse of zeigerPosition(): with length 10 and range 0 to 100, cell 5 is
                // pos 4 and gives (4 * 100 + 3) / 7 = 57.
                setValue(minVal +
                         static_cast<int>((static_cast<long long>(pos) * (maxVal - minVal) + strecke / 2) / strecke));
            } while (mouseEvent(maus, evMouseMove));
        } else {
            do {
                // Steps only while the mouse is on the part first pressed. Paging therefore stops
                // once the indicator reaches the mouse.
                if (teilBei(makeLocal(maus.where)) == teil) setValue(value + scrollStep(teil));
            } while (mouseEvent(maus, evMouseAuto));
        }
        clearEvent(event);
        return;
    }
    // Keys that the bar does not know return uncleared for other views. A known key is used up
    // even at the end of the range, where setValue() clamps and sends no broadcast.
    if (event.what != evKeyDown || !(state & sfVisible)) return;
    int neu = value;
    if (vertikal()) {
        switch (event.keyCode) {
            case kbUp: neu = value - arStep; break;
            case kbDown: neu = value + arStep; break;
            case kbPgUp: neu = value - pgStep; break;
            case kbPgDn: neu = value + pgStep; break;
            case kbCtrlPgUp: neu = minVal; break;
            case kbCtrlPgDn: neu = maxVal; break;
            default: return;
        }
    } else {
        switch (event.keyCode) {
            case kbLeft: neu = value - arStep; break;
            case kbRight: neu = value + arStep; break;
            case kbCtrlLeft: neu = value - pgStep; break;
            case kbCtrlRight: neu = value + pgStep; break;
            case kbHome: neu = minVal; break;
            case kbEnd: neu = maxVal; break;
            default: return;
        }
    }
    clearEvent(event);
    setValue(neu);
}

// The bar leaves the frame corners free: in an 80 x 25 window the vertical one takes column 79,
// rows 1 to 23, the horizontal one row 24, columns 2 to 77. The window owns the bar; the returned
// pointer is only for access.
TScrollBar* standardScrollBar(TWindow& fenster, uint16_t optionen) {
    TRect r = fenster.getExtent();
    if (optionen & sbVertical) r = TRect(r.b.x - 1, r.a.y + 1, r.b.x, r.b.y - 1);
    else r = TRect(r.a.x + 2, r.b.y - 1, r.b.x - 2, r.b.y);
    auto balken = std::make_unique<TScrollBar>(r);
    if (optionen & sbHandleKeyboard) balken->options |= ofPostProcess;
    return fenster.insert(std::move(balken));
}

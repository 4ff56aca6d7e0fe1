#include "tv/cluster.h"

#include <algorithm>

#include "dos/codepage.h"
#include "tv/datensatz.h"
#include "tv/group.h"

namespace {

// 1 normal, 2 selected, 3 normal short cut, 4 selected short cut, 5 disabled.
constexpr TPalette cpCluster{"\x10\x11\x12\x12\x1F", 5};
constexpr uint8_t radioMarke = 0x07;  // •

uint16_t leseWort(std::span<const std::byte> rec) { return rec.size() < 2 ? 0 : liesSatzwort(rec, 0); }

}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> strings) : TView(bounds), strings(std::move(strings)) {
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    state |= sfCursorVis;
}

TPalette TCluster::getPalette() const { return cpCluster; }

int TCluster::spalteVon(int item) const {
    // Columns are as wide as their longest item plus the frame of the mark.
    int hoehe = std::max(size.y, 1);
    int spalte = item / hoehe;
    int x = 0;
    for (int s = 0; s < spalte; ++s) {
        int breite = 0;
        for (int i = s * hoehe; i < std::min((s + 1) * hoehe, anzahl()); ++i)
            breite = std::max(breite, cstrLen(strings[static_cast<std::size_t>(i)]));
        // The 6 covers the five characters of the box and one blank column. With height 2 and item
        // lengths 4, 7 and 3, the third item starts at 7 + 6 = 13.
        x += breite + 6;
    }
    return x;
}

void TCluster::drawBox(std::string_view icon, char marker) {
    uint16_t normal = getColor(0x0301);
    uint16_t gewaehlt = getColor(0x0402);
    uint8_t aus = static_cast<uint8_t>(getColor(5));
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', static_cast<uint8_t>(normal), size.x);
        for (int item = y; item < anzahl(); item += std::max(size.y, 1)) {
            int x = spalteVon(item);
            // Later items in this row lie further right still, so the row is finished.
            if (x >= size.x) break;
            bool fokus = item == sel && (state & sfFocused);
            // The disabled colour fills both bytes, so the short cut no longer stands out.
            uint16_t farbe = (state & sfDisabled) ? static_cast<uint16_t>(aus | aus << 8) : (fokus ? gewaehlt : normal);
            b.moveStr(x, icon, static_cast<uint8_t>(farbe));
            if (mark(item)) b.putChar(x + 2, static_cast<uint8_t>(marker));
            b.moveCStr(x + 5, strings[static_cast<std::size_t>(item)], farbe);
            if (showMarkers && fokus) b.putChar(x, 0xAF);
        }
        writeLine(0, y, size.x, 1, b);
    }
    setCursor(spalteVon(sel) + 2, zeileVon(sel));
}

int TCluster::findSel(TPoint p) const {
    if (!getExtent().contains(p)) return -1;
    int hoehe = std::max(size.y, 1);
    for (int item = p.y; item < anzahl(); item += hoehe) {
        int x = spalteVon(item);
        int naechste = spalteVon(item + hoehe);
        // The last item of a row takes clicks up to the right edge of the view.
        if (item + hoehe >= anzahl()) naechste = size.x;
        if (p.x >= x && p.x < naechste) return item;
    }
    return -1;
}

void TCluster::movedTo(int) {}

void TCluster::waehle(int item) {
    if (item < 0 || item >= anzahl()) return;
    sel = item;
    // Runs before drawing so that a radio button's new value is already visible.
    movedTo(sel);
    drawView();
}

void TCluster::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        if (state & sfDisabled) return;
        int item = findSel(makeLocal(event.where));
        if (item >= 0) waehle(item);
        TEvent maus = event;
        while (mouseEvent(maus, evMouseMove | evMouseAuto)) {}
        if (item >= 0 && findSel(makeLocal(maus.where)) == item) {
            press(item);
            drawView();
        }
        clearEvent(event);
        return;
    }
    if (event.what != evKeyDown || (state & sfDisabled)) return;
    const int hoehe = std::max(size.y, 1);
    if (state & sfFocused) {
        int neu = -1;
        switch (event.keyCode) {
            case kbUp: neu = sel > 0 ? sel - 1 : anzahl() - 1; break;
            case kbDown: neu = sel + 1 < anzahl() ? sel + 1 : 0; break;
            case kbRight:
                neu = sel + hoehe < anzahl() ? sel + hoehe : (sel % hoehe + 1) % hoehe;
                if (neu >= anzahl()) neu = 0;
                break;
            case kbLeft:
                if (sel - hoehe >= 0) {
                    neu = sel - hoehe;
                } else {
                    int zeile = sel % hoehe == 0 ? hoehe - 1 : sel % hoehe - 1;
                    neu = zeile;
                    while (neu + hoehe < anzahl()) neu += hoehe;
                    if (neu >= anzahl()) neu = anzahl() - 1;
                }
                break;
            default: break;
        }
        if (neu >= 0) {
            waehle(neu);
            clearEvent(event);
            return;
        }
        if (event.charCode() == ' ') {
            press(sel);
            drawView();
            clearEvent(event);
            return;
        }
    }
    for (int item = 0; item < anzahl(); ++item) {
        uint8_t c = hotKey(strings[static_cast<std::size_t>(item)]);
        if (c == 0) continue;
        bool alt = altCodeFuerZeichen(c) == event.keyCode;
        bool allein = ((owner && owner->phase == phPostProcess) || (state & sfFocused)) &&
                      grossbuchstabe(event.charCode()) == c;
        if (alt || allein) {
            if (!focus()) return;
            waehle(item);
            press(item);
            drawView();
            clearEvent(event);
            return;
        }
    }
}

void TCluster::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    if (aState & (sfSelected | sfFocused | sfDisabled)) drawView();
}

std::size_t TCluster::dataSize() { return 2; }

void TCluster::getData(std::span<std::byte> rec) {
    if (rec.size() >= 2) setzeSatzwort(rec, 0, static_cast<uint16_t>(value));
}

void TCluster::setData(std::span<const std::byte> rec) {
    value = leseWort(rec);
    drawView();
}

void TRadioButtons::draw() { drawBox(" ( ) ", static_cast<char>(radioMarke)); }

bool TRadioButtons::mark(int item) { return static_cast<int>(value) == item; }

void TRadioButtons::press(int item) { value = static_cast<uint32_t>(item); }

void TRadioButtons::movedTo(int item) { value = static_cast<uint32_t>(item); }

void TRadioButtons::setData(std::span<const std::byte> rec) {
    TCluster::setData(rec);
    // Only sel is clamped, not value: word 9 with 4 items puts the cursor on item 3 and marks
    // none. An empty cluster gives 0. The base call drew with the old sel, hence the second
    // drawing.
    sel = std::clamp(static_cast<int>(value), 0, std::max(anzahl() - 1, 0));
    drawView();
}

void TCheckBoxes::draw() { drawBox(" [ ] ", 'X'); }

// Bit n belongs to item n, so value 5 marks items 0 and 2. The bound keeps the shift within the 32
// bits of value.
bool TCheckBoxes::mark(int item) { return item < 32 && (value >> item & 1) != 0; }

void TCheckBoxes::press(int item) {
    if (item < 32) value ^= 1u << item;
}

/*
 * Edits one line of text in a view that may be narrower than the text. Keys and mouse change data,
 * curPos and the selection from selStart to selEnd; draw() shows the part that begins at firstPos
 * and keeps the two outer columns for the scroll arrows. A key edit is made in data itself and
 * rolled back from a copy when the validator refuses it; pruefeSichtbar() then brings the cursor
 * into view. getData() and setData() exchange the text with a record whose form the validator may
 * determine.
 */
#include "tv/inputline.h"

#include <algorithm>
#include <cstring>

#include "tv/group.h"

namespace {

// 1 passive, 2 active, 3 selected text, 4 arrows.
constexpr TPalette cpInputLine{"\x13\x13\x14\x15", 4};

constexpr uint8_t pfeilLinks = 0x11;   // ◄
constexpr uint8_t pfeilRechts = 0x10;  // ►
constexpr uint16_t kbCtrlY = 0x1519;

}  // namespace

// A negative maxLen becomes 0, because it is later cast to an unsigned size.
TInputLine::TInputLine(const TRect& bounds, int maxLen, std::unique_ptr<TValidator> validator)
    : TView(bounds), maxLen(std::max(maxLen, 0)), validator(std::move(validator)) {
    state |= sfCursorVis;
    options |= ofSelectable | ofFirstClick;
}

TPalette TInputLine::getPalette() const { return cpInputLine; }

// The arrows take two columns, so a field 10 wide shows 8 characters: with firstPos 0, 8
// characters give 10 > 10 and no scrolling, 9 give 11 > 10.
bool TInputLine::canScroll(int delta) const {
    if (delta < 0) return firstPos > 0;
    if (delta > 0) return static_cast<int>(data.size()) - firstPos + 2 > size.x;
    return false;
}

void TInputLine::draw() {
    uint8_t farbe = static_cast<uint8_t>(getColor((state & sfFocused) ? 2 : 1));
    TDrawBuffer b;
    b.moveChar(0, ' ', farbe, size.x);
    if (firstPos < static_cast<int>(data.size()))
        b.moveStr(1,
                  std::string_view(data).substr(static_cast<std::size_t>(firstPos),
                                                static_cast<std::size_t>(std::max(size.x - 2, 0))),
                  farbe);
    if (canScroll(1)) b.moveChar(size.x - 1, pfeilRechts, static_cast<uint8_t>(getColor(4)), 1);
    if (state & sfFocused) {
        if (canScroll(-1)) b.moveChar(0, pfeilLinks, static_cast<uint8_t>(getColor(4)), 1);
        // Selection positions count from the start of the text, so they are shifted by firstPos
        // and cut to the text columns. With size.x 10, firstPos 2 and a selection from 1 to 6, l
        // is 0 and r is 4, which colours columns 1 to 4.
        int l = std::max(selStart - firstPos, 0);
        int r = std::min(selEnd - firstPos, size.x - 2);
        if (l < r) b.moveChar(l + 1, 0, static_cast<uint8_t>(getColor(3)), r - l);
    }
    writeLine(0, 0, size.x, size.y, b);
    setCursor(curPos - firstPos + 1, 0);
}

void TInputLine::pruefeSichtbar() {
    curPos = std::clamp(curPos, 0, static_cast<int>(data.size()));
    if (firstPos > curPos) firstPos = curPos;
    int sichtbar = std::max(size.x - 2, 1);
    // After the last character the cursor may stand on the right marker cell, which is free
    // then: a text that exactly fills the field stays wholly in view.
    int weitesteSpalte = curPos == static_cast<int>(data.size()) ? sichtbar : sichtbar - 1;
    if (curPos - firstPos > weitesteSpalte) firstPos = curPos - weitesteSpalte;
    firstPos = std::max(firstPos, 0);
}

// The cursor goes to the end of the selection and the view follows: 12 characters in a field 10
// wide give firstPos 4. With enable false, cursor and selection return to 0.
void TInputLine::selectAll(bool enable) {
    selStart = 0;
    selEnd = enable ? static_cast<int>(data.size()) : 0;
    curPos = selEnd;
    firstPos = std::max(0, curPos - size.x + 2);
    drawView();
}

void TInputLine::setText(std::string_view text) {
    data = std::string(text.substr(0, static_cast<std::size_t>(maxLen)));
    selectAll(true);
}

// Collapses the selection onto the cursor even when nothing was selected. It neither scrolls nor
// redraws; handleEvent() does both afterwards.
void TInputLine::loescheAuswahl() {
    if (selStart < selEnd) {
        data.erase(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selEnd - selStart));
        curPos = selStart;
    }
    selStart = selEnd = curPos;
}

int TInputLine::mausPosition(const TEvent& event) const {
    TPoint p = makeLocal(event.where);
    // Column 1 holds the character at firstPos, so with firstPos 4 a click in column 3 gives
    // position 6. The clamp turns a click behind the text into its end.
    int pos = p.x + firstPos - 1;
    return std::clamp(pos, 0, static_cast<int>(data.size()));
}

void TInputLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (!(state & sfSelected)) return;
    if (event.what == evMouseDown) {
        // The anchor is a position in the text, not a column, so it stays put while the drag
        // scrolls the line.
        int anker = mausPosition(event);
        curPos = selStart = selEnd = anker;
        TEvent maus = event;
        do {
            TPoint p = makeLocal(maus.where);
            // Scrolling comes before mausPosition(), which reads firstPos, so the selection
            // follows the scrolled text.
            if (p.x < 1 && canScroll(-1)) --firstPos;
            if (p.x >= size.x - 1 && canScroll(1)) ++firstPos;
            curPos = mausPosition(maus);
            selStart = std::min(anker, curPos);
            selEnd = std::max(anker, curPos);
            drawView();
        } while (mouseEvent(maus, evMouseMove | evMouseAuto));
        clearEvent(event);
        return;
    }
    if (event.what != evKeyDown) return;

    const std::string vorher = data;
    const int vorherPos = curPos;
    const int vorherFirst = firstPos;
    const int vorherSelStart = selStart;
    const int vorherSelEnd = selEnd;
    bool textGeaendert = false;
    switch (event.keyCode) {
        case kbLeft:
            if (curPos > 0) --curPos;
            selStart = selEnd = curPos;
            break;
        case kbRight:
            if (curPos < static_cast<int>(data.size())) ++curPos;
            selStart = selEnd = curPos;
            break;
        case kbHome: curPos = selStart = selEnd = 0; break;
        case kbEnd: curPos = selStart = selEnd = static_cast<int>(data.size()); break;
        case kbBack:
            // Without a selection the character before the cursor is selected first, so
            // loescheAuswahl() serves both cases. At position 0 nothing is selected and nothing is
            // deleted.
            if (selStart == selEnd && curPos > 0) selStart = curPos - 1, selEnd = curPos;
            loescheAuswahl();
            textGeaendert = true;
            break;
        case kbDel:
            if (selStart == selEnd && curPos < static_cast<int>(data.size())) selStart = curPos, selEnd = curPos + 1;
            loescheAuswahl();
            textGeaendert = true;
            break;
        case kbIns: setState(sfCursorIns, !getState(sfCursorIns)); break;
        case kbCtrlY:
            data.clear();
            curPos = selStart = selEnd = 0;
            textGeaendert = true;
            break;
        default: {
            uint8_t c = event.charCode();
            // Returning here leaves the event uncleared and the selection intact, so that keys
            // without a printable character can still be handled elsewhere.
            if (c < ' ') return;
            loescheAuswahl();
            // Overwriting removes the old character before the length check, so it also works in a
            // full line: with maxLen 3, "ABC" and the cursor at 1, typing x gives "AC", then
            // "AxC".
            if (getState(sfCursorIns) && curPos < static_cast<int>(data.size()))
                data.erase(static_cast<std::size_t>(curPos), 1);
            if (static_cast<int>(data.size()) < maxLen) {
                data.insert(static_cast<std::size_t>(curPos), 1, static_cast<char>(c));
                ++curPos;
            }
            selStart = selEnd = curPos;
            textGeaendert = true;
            break;
        }
    }
    if (textGeaendert && validator && !validator->isValidInput(data, false)) {
        data = vorher;
        curPos = vorherPos;
        firstPos = vorherFirst;
        selStart = vorherSelStart;
        selEnd = vorherSelEnd;
    }
    // The cut must come before pruefeSichtbar(), which clamps the cursor to the final length.
    if (static_cast<int>(data.size()) > maxLen) data.resize(static_cast<std::size_t>(maxLen));
    pruefeSichtbar();
    drawView();
    clearEvent(event);
}

void TInputLine::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // Gaining the selection marks the whole text; losing it drops the mark and shows the start of
    // the text again.
    if (aState == sfSelected || (aState == sfActive && (state & sfSelected))) selectAll(enable);
    else if (aState & sfFocused) drawView();
}

bool TInputLine::valid(uint16_t command) {
    if (!validator) return TView::valid(command);
    // cmValid asks about the state of the validator itself, not about the text.
    if (command == cmValid) return validator->status == vsOk;
    if (command != cmCancel && !validator->validate(data)) {
        // The refused text is selected, so that typing replaces it.
        select();
        selectAll(true);
        return false;
    }
    return true;
}

// getData() and setData() ask for the validator's size first in the same way, so all three agree
// on the record's form.
std::size_t TInputLine::dataSize() {
    if (std::size_t n = validatorGroesse(); n != 0) return n;
    return static_cast<std::size_t>(maxLen) + 1;
}

std::size_t TInputLine::validatorGroesse() {
    return validator ? validator->transfer(data, nullptr, TVTransfer::vtDataSize) : 0;
}

void TInputLine::getData(std::span<std::byte> rec) {
    if (std::size_t n = validatorGroesse(); n != 0) {
        if (rec.size() >= n) validator->transfer(data, rec.data(), TVTransfer::vtGetData);
        return;
    }
    // The record is a string with a length byte, so it carries at most 255 characters.
    std::size_t n = std::min({data.size(), static_cast<std::size_t>(maxLen), std::size_t{255}});
    // A record that is too short is left untouched. Otherwise unused bytes are zeroed: with maxLen
    // 5, "Abc" is stored as 3, the three characters and two zeros.
    if (rec.size() < static_cast<std::size_t>(maxLen) + 1) return;
    std::fill(rec.begin(), rec.begin() + maxLen + 1, std::byte{0});
    rec[0] = static_cast<std::byte>(n);
    std::memcpy(rec.data() + 1, data.data(), n);
}

void TInputLine::setData(std::span<const std::byte> rec) {
    if (std::size_t n = validatorGroesse(); n != 0) {
        if (rec.size() < n) return;
        std::string neu;
        validator->transfer(neu, const_cast<std::byte*>(rec.data()), TVTransfer::vtSetData);
        data = neu.substr(0, static_cast<std::size_t>(maxLen));
    } else if (!rec.empty()) {
        // The length byte is limited by maxLen and by the bytes present: a length of 200 in an
        // 11-byte record with maxLen 10 reads 10 characters. The test for an empty record keeps
        // rec.size() - 1 from wrapping round.
        std::size_t n = std::min({static_cast<std::size_t>(rec[0]), static_cast<std::size_t>(maxLen), rec.size() - 1});
        data.assign(reinterpret_cast<const char*>(rec.data()) + 1, n);
    }
    selectAll(true);
}

/*
 * Draws a numbered list of items in columns and moves a focus through it. Items run down one
 * column and on into the next, so a cell shows item column * size.y + row + topItem, and draw()
 * and the mouse code both rely on this. Keys, mouse and vertical scroll bar lead to
 * focusItemNum(), which limits the number, and on to focusItem(), which scrolls and updates the
 * bar. TListBox supplies the texts from a vector of strings; replacing it goes through newList(),
 * which resets focus and range.
 */
#include "tv/listviewer.h"

#include <algorithm>

#include "tv/datensatz.h"
#include "tv/group.h"

namespace {

// 1 active, 2 inactive, 3 focused, 4 selected, 5 divider.
constexpr TPalette cpListViewer{"\x1A\x1A\x1B\x1C\x1D", 5};
constexpr uint8_t trenner = 0xB3;  // │

}  // namespace

TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), hScrollBar(hScrollBar), vScrollBar(vScrollBar), numCols(std::max(numCols, 1)) {
    options |= ofFirstClick | ofSelectable;
    eventMask |= evBroadcast;
    if (vScrollBar) {
        // One column of 10 rows pages by 9, so one row stays in view; two such columns page by 20.
        int pg = numCols == 1 ? size.y - 1 : size.y * numCols;
        vScrollBar->setParams(0, 0, 0, std::max(pg, 1), 1);
    }
    if (hScrollBar) hScrollBar->setStep(std::max(size.x / this->numCols, 1), 1);
}

TPalette TListViewer::getPalette() const { return cpListViewer; }

// At least 1, because the mouse code divides by it.
int TListViewer::spaltenBreite() const { return std::max(size.x / numCols, 1); }

std::string TListViewer::getText(int, int) { return {}; }

bool TListViewer::isSelected(int item) { return item == focused; }

void TListViewer::draw() {
    // The focus colour needs both flags. Without them the focused item falls through to
    // isSelected(), which by default gives it the selected colour.
    bool aktiv = (state & (sfSelected | sfActive)) == (sfSelected | sfActive);
    uint8_t normal = static_cast<uint8_t>(getColor(aktiv ? 1 : 2));
    uint8_t fokusFarbe = static_cast<uint8_t>(getColor(3));
    uint8_t auswahlFarbe = static_cast<uint8_t>(getColor(4));
    uint8_t trennFarbe = static_cast<uint8_t>(getColor(5));
    const int breite = spaltenBreite();
    const int indent = hScrollBar ? hScrollBar->value : 0;
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        b.moveChar(0, ' ', normal, size.x);
        for (int s = 0; s < numCols; ++s) {
            // With 10 rows and topItem 5, row 2 of column 1 shows item 1 * 10 + 2 + 5 = 17.
            int item = s * size.y + y + topItem;
            int x = s * breite;
            uint8_t farbe = normal;
            if (item < range) {
                if (aktiv && item == focused && range > 0) {
                    farbe = fokusFarbe;
                    setCursor(x + 1, y);
                } else if (isSelected(item)) {
                    farbe = auswahlFarbe;
                }
            }
            b.moveChar(x, ' ', farbe, breite);
            if (item < range) {
                std::string t = getText(item, 255);
                if (indent < static_cast<int>(t.size()))
                    b.moveStr(x + 1,
                              std::string_view(t).substr(static_cast<std::size_t>(indent),
                                                         static_cast<std::size_t>(std::max(breite - 1, 0))),
                              farbe);
                if (showMarkers && farbe != normal) {
                    b.putChar(x, 0xAF);
                    b.putChar(x + breite - 2, 0xAE);
                }
            }
            // Drawn after the text, which may reach into the last cell of the column; the divider
            // then covers that character.
            if (s < numCols - 1) b.moveChar(x + breite - 1, trenner, trennFarbe, 1);
        }
        writeLine(0, y, size.x, 1, b);
    }
}

void TListViewer::folgeBalken() {
    // focused must be set before this call. A change message from the bar then finds value and
    // focused equal, and handleEvent() does not focus again.
    if (vScrollBar && vScrollBar->value != focused) vScrollBar->setValue(focused);
}

// Does not check the range; focusItemNum() does that.
void TListViewer::focusItem(int item) {
    focused = item;
    folgeBalken();
    const int zeilen = std::max(size.y, 1);
    if (item < topItem) {
        topItem = numCols == 1 ? item : item - item % zeilen;
    } else if (item >= topItem + zeilen * numCols) {
        // One column scrolls just far enough: with 10 rows, item 25 gives topItem 16. Several
        // columns scroll by whole columns: with two of 10 rows, item 27 gives 27 - 7 - 10 = 10, so
        // items 10 to 29 are in view.
        topItem = numCols == 1 ? item - zeilen + 1 : item - item % zeilen - zeilen * (numCols - 1);
    }
    topItem = std::max(topItem, 0);
    drawView();
}

void TListViewer::focusItemNum(int item) {
    if (range <= 0) {
        focused = topItem = 0;
        drawView();
        return;
    }
    focusItem(std::clamp(item, 0, range - 1));
}

// The item number is not sent along; receivers get the list and can read focused from it.
void TListViewer::selectItem(int) { message(owner, evBroadcast, cmListItemSelected, this); }

void TListViewer::setRange(int aRange) {
    range = std::max(aRange, 0);
    // The focus is brought into the range before the bar takes it as its value. If 50 items shrink
    // to 5 with focused 30 and topItem 25, both become 4.
    if (focused >= range) focused = std::max(range - 1, 0);
    if (vScrollBar) vScrollBar->setParams(focused, 0, std::max(range - 1, 0), vScrollBar->pgStep, vScrollBar->arStep);
    if (topItem > focused) topItem = focused;
    drawView();
}

void TListViewer::changeBounds(const TRect& bounds) {
    TView::changeBounds(bounds);
    if (hScrollBar) hScrollBar->setStep(std::max(size.x / numCols, 1), hScrollBar->arStep);
    if (vScrollBar) vScrollBar->setStep(std::max(size.y, 1), vScrollBar->arStep);
}

void TListViewer::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    if (aState & (sfSelected | sfActive | sfVisible)) {
        for (TScrollBar* b : {hScrollBar, vScrollBar}) {
            if (!b) continue;
            // The bars show only while the list is both active and visible.
            if (getState(sfActive) && getState(sfVisible)) b->show();
            else b->hide();
        }
        drawView();
    }
}

void TListViewer::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (event.what == evMouseDown) {
        if (event.doubleClick && range > 0) {
            TPoint p = makeLocal(event.where);
            // With columns 10 wide, 10 rows and topItem 5, a click at x 12, y 3 gives 3 + 10 * 1 +
            // 5 = 18. Below the last item nothing is selected, but the event is still used up.
            int item = p.y + size.y * (p.x / spaltenBreite()) + topItem;
            if (item < range) {
                focusItemNum(item);
                selectItem(focused);
            }
            clearEvent(event);
            return;
        }
        TEvent maus = event;
        do {
            TPoint p = makeLocal(maus.where);
            if (getExtent().contains(p)) {
                int item = p.y + size.y * (p.x / spaltenBreite()) + topItem;
                if (item < range) focusItemNum(item);
            } else if (numCols == 1 && maus.what == evMouseAuto) {
                // While the button is held outside a one-column list, each automatic event moves
                // the focus one step: up above the list, otherwise down.
                focusItemNum(p.y < 0 ? focused - 1 : focused + 1);
            }
        } while (mouseEvent(maus, evMouseMove | evMouseAuto));
        clearEvent(event);
        return;
    }
    if (event.what == evKeyDown) {
        if (event.charCode() == ' ' && range > 0) {
            selectItem(focused);
            clearEvent(event);
            return;
        }
        int neu;
        const int seite = size.y * numCols;
        switch (event.keyCode) {
            case kbUp: neu = focused - 1; break;
            case kbDown: neu = focused + 1; break;
            case kbRight:
                // With one column the key is left uncleared for others.
                if (numCols == 1) return;
                neu = focused + size.y;
                break;
            case kbLeft:
                if (numCols == 1) return;
                neu = focused - size.y;
                break;
            case kbPgDn: neu = focused + seite; break;
            case kbPgUp: neu = focused - seite; break;
            case kbHome: neu = topItem; break;
            // Home and End stay within the visible page. The target may lie past the end: topItem
            // 20 with 10 rows gives 29, which focusItemNum() cuts to 24 when there are 25 items.
            case kbEnd: neu = topItem + seite - 1; break;
            case kbCtrlPgDn: neu = range - 1; break;
            case kbCtrlPgUp: neu = 0; break;
            default: return;
        }
        focusItemNum(neu);
        clearEvent(event);
        return;
    }
    if (event.what == evBroadcast && (options & ofSelectable)) {
        // The null checks matter because an absent bar is nullptr too: a message without infoPtr
        // would otherwise match it, and its value would be read through a null pointer.
        if (event.command == cmScrollBarClicked && event.infoPtr != nullptr &&
            (event.infoPtr == hScrollBar || event.infoPtr == vScrollBar)) {
            focus();
        } else if (event.command == cmScrollBarChanged && event.infoPtr != nullptr) {
            if (event.infoPtr == vScrollBar && vScrollBar->value != focused) {
                focusItemNum(vScrollBar->value);
            } else if (event.infoPtr == hScrollBar) {
                // draw() reads the horizontal offset from the bar, so a redraw is enough.
                drawView();
            }
        }
    }
}

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar)
    : TListViewer(bounds, numCols, nullptr, vScrollBar) {}

std::string TListBox::getText(int item, int maxLen) {
    if (item < 0 || item >= static_cast<int>(eintraege.size())) return {};
    return eintraege[static_cast<std::size_t>(item)].substr(0, static_cast<std::size_t>(std::max(maxLen, 0)));
}

void TListBox::newList(std::vector<std::string> items) {
    eintraege = std::move(items);
    // The new strings and the reset focus must be in place before setRange(), which hands focused
    // to the bar and redraws.
    focused = topItem = 0;
    setRange(static_cast<int>(eintraege.size()));
    if (range > 0) focusItem(0);
}

std::size_t TListBox::dataSize() { return 2; }

void TListBox::getData(std::span<std::byte> rec) {
    if (rec.size() >= 2) setzeSatzwort(rec, 0, static_cast<uint16_t>(focused));
}

void TListBox::setData(std::span<const std::byte> rec) {
    // The number is clamped to the current range, so the list must be filled first: with 5 items a
    // stored 9 focuses item 4, with none it focuses 0.
    if (rec.size() >= 2) focusItemNum(liesSatzwort(rec, 0));
}

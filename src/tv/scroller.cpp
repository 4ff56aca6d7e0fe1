/*
 * Keeps delta, the position shown at the view's top left, in step with up to two scroll bars and
 * redraws when it moves. With a bar, scrollTo and setLimit change the bars, and scrollDraw copies
 * their values back into delta; without bars both write delta themselves. While drawLock is
 * raised, drawFlag only records that a drawing is due, and checkDraw settles it once the lock is
 * down.
 */
#include "tv/scroller.h"

#include <algorithm>

namespace {

// 1 normal text, 2 selected text.
constexpr TPalette cpScroller{"\x06\x07", 2};

}  // namespace

TScroller::TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar)
    : TView(bounds), hScrollBar(hScrollBar), vScrollBar(vScrollBar) {
    options |= ofSelectable;
    eventMask |= evBroadcast;
}

TPalette TScroller::getPalette() const { return cpScroller; }

void TScroller::zeigeBalken(TScrollBar* balken) {
    if (!balken) return;
    if (getState(sfActive | sfSelected)) balken->show();
    else balken->hide();
}

void TScroller::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // The base class has already updated the state here, which zeigeBalken reads.
    if (aState & (sfActive | sfSelected)) {
        zeigeBalken(hScrollBar);
        zeigeBalken(vScrollBar);
    }
}

void TScroller::checkDraw() {
    if (drawLock == 0 && drawFlag) {
        drawFlag = false;
        drawView();
    }
}

void TScroller::scrollDraw() {
    TPoint d{hScrollBar ? hScrollBar->value : 0, vScrollBar ? vScrollBar->value : 0};
    if (d != delta) {
        // The cursor stays on the same text: in row 5, with delta.y going from 10 to 13, it moves
        // to row 2.
        setCursor(cursor.x + delta.x - d.x, cursor.y + delta.y - d.y);
        delta = d;
        if (drawLock != 0) drawFlag = true;
        else drawView();
    }
}

void TScroller::scrollTo(int x, int y) {
    // A bar broadcast arriving between the two setValue calls then only sets drawFlag, so a
    // half-finished move is not painted.
    ++drawLock;
    // With limit.x 100 and a width of 20, x ends within 0 to 80; an area narrower than the view
    // gives 0.
    x = std::clamp(x, 0, std::max(limit.x - size.x, 0));
    y = std::clamp(y, 0, std::max(limit.y - size.y, 0));
    if (hScrollBar) hScrollBar->setValue(x);
    if (vScrollBar) vScrollBar->setValue(y);
    --drawLock;
    if (!hScrollBar && !vScrollBar) {
        TPoint d{x, y};
        if (d != delta) {
            delta = d;
            drawFlag = true;
        }
    } else {
        scrollDraw();
    }
    checkDraw();
}

void TScroller::setLimit(int x, int y) {
    limit = {x, y};
    ++drawLock;
    if (hScrollBar) hScrollBar->setParams(hScrollBar->value, 0, std::max(x - size.x, 0), std::max(size.x - 1, 1), 1);
    if (vScrollBar) vScrollBar->setParams(vScrollBar->value, 0, std::max(y - size.y, 0), std::max(size.y - 1, 1), 1);
    --drawLock;
    if (!hScrollBar && !vScrollBar) {
        TPoint d{std::clamp(delta.x, 0, std::max(x - size.x, 0)), std::clamp(delta.y, 0, std::max(y - size.y, 0))};
        if (d != delta) {
            delta = d;
            drawFlag = true;
        }
    } else {
        scrollDraw();
    }
    checkDraw();
}

void TScroller::changeBounds(const TRect& bounds) {
    setBounds(bounds);
    // The lock keeps setLimit from drawing, so a resize paints once, below.
    ++drawLock;
    setLimit(limit.x, limit.y);
    --drawLock;
    drawFlag = false;
    drawView();
}

void TScroller::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    // Without the null test, a broadcast with no sender would match a missing bar.
    if (event.what == evBroadcast && event.command == cmScrollBarChanged &&
        (event.infoPtr == hScrollBar || event.infoPtr == vScrollBar) && event.infoPtr != nullptr)
        scrollDraw();
}

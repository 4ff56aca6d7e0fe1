/*
 * Draws a window's border into a line buffer, row by row, and turns mouse presses on it into
 * commands or drags. Both halves ask the owner, taken as a TWindow, for its flags, size limits and
 * active state. The columns at which draw places the icons are the ones handleEvent tests, so the
 * two must be changed together. Closing and zooming are only posted as events, while moving and
 * resizing run at once through the window's dragView.
 */
#include "tv/frame.h"

#include <algorithm>

#include "tv/window.h"

namespace {

// Box characters of code page 437: corners top left, top right, bottom left, bottom right,
// then horizontal and vertical lines.
struct Linien {
    uint8_t ol, or_, ul, ur, waag, senk;
};
constexpr Linien doppelt{201, 187, 200, 188, 205, 186};
constexpr Linien einfach{218, 191, 192, 217, 196, 179};

constexpr uint8_t schliessZeichen = 254;  // ■
constexpr uint8_t zoomZeichen = 24;       // ↑
constexpr uint8_t ungezoomtZeichen = 18;  // ↕

// Yields null without an owner or when the owner is no window; draw then shows a bare border and
// handleEvent ignores the mouse.
TWindow* fensterVon(TView* v) { return dynamic_cast<TWindow*>(v); }

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
    growMode = gfGrowHiX | gfGrowHiY;
    eventMask |= evBroadcast;
}

TPalette TFrame::getPalette() const { return cpFrame; }

void TFrame::draw() {
    TWindow* fenster = fensterVon(owner);
    // While the owner is being dragged it counts as passive here, so the border turns to single
    // lines and the icons vanish.
    bool aktiv = owner && (owner->state & sfActive) && !(owner->state & sfDragging);
    const Linien& l = aktiv ? doppelt : einfach;
    uint8_t rahmen = mapColor(aktiv ? 2 : 1);
    uint8_t symbole = mapColor(3);
    uint8_t flags = fenster ? fenster->flags : 0;
    int w = size.x;
    if (w <= 0 || size.y <= 0) return;

    TDrawBuffer b;
    // Top line: corners, title, number, icons.
    b.moveChar(0, l.waag, rahmen, w);
    b.putChar(0, l.ol);
    b.putChar(w - 1, l.or_);
    // rechterRand and linkerRand enclose the room left for the title and move inwards as icons and
    // number take their places.
    int rechterRand = w - 1;
    // A set flag implies that fenster is not null, as flags is 0 without a window.
    if (aktiv && (flags & wfZoom) && w >= 12) {
        TPoint min, max;
        fenster->sizeLimits(min, max);
        bool gezoomt = fenster->size == max;
        b.moveStr(w - 5, "[ ]", symbole);
        b.putChar(w - 4, gezoomt ? ungezoomtZeichen : zoomZeichen);
        rechterRand = w - 5;
    }
    int linkerRand = 1;
    if (aktiv && (flags & wfClose) && w >= 8) {
        b.moveStr(2, "[ ]", symbole);
        b.putChar(3, schliessZeichen);
        linkerRand = 5;
    }
    // Only the numbers 1 to 9 are shown, since there is a single column for the digit. With w = 20
    // and a zoom icon, rechterRand goes from 15 to 13 and the digit stands in column 13.
    if (fenster && fenster->number > 0 && fenster->number < 10 && rechterRand - 3 > linkerRand) {
        rechterRand -= 2;
        b.putChar(rechterRand, static_cast<uint8_t>('0' + fenster->number));
        b.putAttribute(rechterRand, rahmen);
    }
    if (fenster) {
        // The 4 columns held back leave room for the blanks around the title: a passive window
        // without number and w = 20 gives 19 - 1 - 4 = 14.
        int platz = rechterRand - linkerRand - 4;
        if (platz > 0) {
            std::string titel = fenster->getTitle(platz);
            if (!titel.empty()) {
                int laenge = static_cast<int>(titel.size()) + 2;
                // Centres the title with its two blanks but keeps it right of the close icon. A
                // title of 4 characters in w = 20 gives laenge 6 and x = 7, so the text begins in
                // column 8.
                int x = std::max(linkerRand + 1, (w - laenge) / 2);
                b.putChar(x, ' ');
                b.moveStr(x + 1, titel, rahmen);
                b.putChar(x + 1 + static_cast<int>(titel.size()), ' ');
            }
        }
    }
    writeLine(0, 0, w, 1, b);

    // The sides with the empty inside.
    if (size.y > 2) {
        b.moveChar(0, ' ', rahmen, w);
        b.putChar(0, l.senk);
        b.putChar(w - 1, l.senk);
        writeLine(0, 1, w, size.y - 2, b);
    }
    if (size.y > 1) {
        b.moveChar(0, l.waag, rahmen, w);
        b.putChar(0, l.ul);
        b.putChar(w - 1, l.ur);
        // The corner for resizing takes single line characters, which sets it off from the double
        // border of the active window.
        if (aktiv && (flags & wfGrow) && w >= 4) {
            b.moveChar(w - 2, 0, symbole, 2);
            b.putChar(w - 2, einfach.waag);
            b.putChar(w - 1, einfach.ur);
        }
        writeLine(0, size.y - 1, w, 1, b);
    }
}

void TFrame::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    TWindow* fenster = fensterVon(owner);
    if (event.what != evMouseDown || !fenster) return;
    TPoint wo = makeLocal(event.where);
    bool aktiv = fenster->state & sfActive;
    // Follows the mouse on a copy of the event, so the original press stays intact for the caller.
    auto verfolge = [&](int von, int bis) {
        // The icon acts when the button is released on it.
        TEvent e = event;
        while (mouseEvent(e, evMouseMove | evMouseAuto)) {}
        TPoint los = makeLocal(e.where);
        return los.y == 0 && los.x >= von && los.x <= bis;
    };
    // The order of the cases matters: icons come first and the rest of the top line moves the
    // window. On a passive window the icon columns therefore move it too.
    if (wo.y == 0) {
        if (aktiv && (fenster->flags & wfClose) && wo.x >= 2 && wo.x <= 4) {
            if (verfolge(2, 4)) putEvent(TEvent::befehl(cmClose, fenster));
        } else if (aktiv && (fenster->flags & wfZoom) &&
                   ((wo.x >= size.x - 5 && wo.x <= size.x - 3) || event.doubleClick)) {
            // A double click zooms without waiting for the release, because the short circuit
            // skips the tracking.
            if (event.doubleClick || verfolge(size.x - 5, size.x - 3)) putEvent(TEvent::befehl(cmZoom, fenster));
        } else if (fenster->flags & wfMove) {
            TPoint min, max;
            fenster->sizeLimits(min, max);
            // The window may be dragged within its owner's area; without an owner the frame's own
            // extent serves as the limit.
            TRect grenzen = fenster->owner ? fenster->owner->getExtent() : getExtent();
            fenster->dragView(event, fenster->dragMode | dmDragMove, grenzen, min, max);
        }
    } else if (aktiv && wo.y == size.y - 1 && wo.x >= size.x - 2 && (fenster->flags & wfGrow)) {
        TPoint min, max;
        fenster->sizeLimits(min, max);
        TRect grenzen = fenster->owner ? fenster->owner->getExtent() : getExtent();
        fenster->dragView(event, fenster->dragMode | dmDragGrow, grenzen, min, max);
    }
    // A press on the border is used up even when it set off nothing.
    clearEvent(event);
}

void TFrame::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    // draw reads these bits from the owner, not from the frame. TGroup::setState changes its own
    // state before passing the bits to its children, so the redraw already sees the new value.
    if (aState & (sfActive | sfDragging)) drawView();
}

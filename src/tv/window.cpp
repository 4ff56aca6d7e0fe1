/*
 * Turns commands, keys and the window-number broadcast into moving, closing, zooming and
 * selecting. TGroup::handleEvent gets the event first; the window acts on what is left and clears
 * what it has used. Selection reaches setState, which switches the matching commands on or off
 * according to flags. A direct call of close or zoom does not ask the flags.
 */
#include "tv/window.h"

TPoint TWindow::minWinSize{16, 6};

TWindow::TWindow(const TRect& bounds, std::string title_, int16_t number_)
    : TGroup(bounds), zoomRect(bounds), number(number_), title(std::move(title_)) {
    state |= sfShadow;
    options |= ofSelectable | ofTopSelect;
    growMode = gfGrowAll | gfGrowRel;
    // The group takes ownership; frame is a second pointer to the same object and stays null when
    // initFrame returns none.
    if (auto f = initFrame(getExtent())) frame = insert(std::move(f));
}

std::unique_ptr<TFrame> TWindow::initFrame(const TRect& bounds) { return std::make_unique<TFrame>(bounds); }

TPalette TWindow::getPalette() const {
    switch (palette) {
        case wpCyanWindow: return cpCyanWindow;
        case wpGrayWindow: return cpGrayWindow;
        default: return cpBlueWindow;
    }
}

std::string TWindow::getTitle(int maxSize) {
    // A negative size converted to size_t would be huge and return the whole title.
    if (maxSize <= 0) return {};
    return title.substr(0, static_cast<std::size_t>(maxSize));
}

TRect TWindow::innenflaeche() const {
    TRect r = getExtent();
    r.grow(-1, -1);
    return r;
}

void TWindow::close() {
    if (valid(cmClose) && owner) owner->destroy(this);
}

void TWindow::zoom() {
    TPoint min, max;
    sizeLimits(min, max);
    // zoomRect is saved before growing, so the next call at full size leads back to it. Until the
    // first zoom it holds the bounds given at construction.
    if (size != max) {
        zoomRect = getBounds();
        locate(TRect(0, 0, max.x, max.y));
    } else {
        locate(zoomRect);
    }
}

void TWindow::sizeLimits(TPoint& min, TPoint& max) {
    TView::sizeLimits(min, max);
    min = minWinSize;
}

void TWindow::handleEvent(TEvent& event) {
    TGroup::handleEvent(event);
    if (event.what == evCommand) {
        // A null infoPtr addresses whichever window receives the command; otherwise only the
        // window it points to is meant.
        bool meint = event.infoPtr == nullptr || event.infoPtr == this;
        switch (event.command) {
            case cmResize:
                if ((flags & (wfMove | wfGrow)) && owner) {
                    TPoint min, max;
                    sizeLimits(min, max);
                    // The wf bits are passed on as drag bits, so their values must match those
                    // dragView expects.
                    dragView(event, dragMode | (flags & (wfMove | wfGrow)), owner->getExtent(), min, max);
                    clearEvent(event);
                }
                break;
            case cmClose:
                if ((flags & wfClose) && meint) {
                    clearEvent(event);
                    if (!(state & sfModal)) {
                        // The window may release itself here; nothing of it is used afterwards.
                        close();
                        return;
                    }
                    // A modal window is not released here; cmCancel goes to its modal loop
                    // instead.
                    putEvent(TEvent::befehl(cmCancel));
                }
                break;
            case cmZoom:
                if ((flags & wfZoom) && meint) {
                    zoom();
                    clearEvent(event);
                }
                break;
            default: break;
        }
    } else if (event.what == evKeyDown) {
        if (event.keyCode == kbTab) {
            focusNext(true);
            clearEvent(event);
        } else if (event.keyCode == kbShiftTab) {
            focusNext(false);
            clearEvent(event);
        }
    } else if (event.what == evBroadcast && event.command == cmSelectWindowNum && event.infoLong == number &&
               (options & ofSelectable) && number != wnNoNumber) {
        select();
        clearEvent(event);
    }
}

void TWindow::setState(uint16_t aState, bool enable) {
    TGroup::setState(aState, enable);
    if (aState & sfSelected) {
        // sfActive does not contain the sfSelected bit, so this recursion ends after one level.
        setState(sfActive, enable);
        TCommandSet befehle{cmNext, cmPrev};
        if (flags & (wfGrow | wfMove)) befehle += cmResize;
        if (flags & wfClose) befehle += cmClose;
        if (flags & wfZoom) befehle += cmZoom;
        if (enable) enableCommands(befehle);
        else disableCommands(befehle);
    }
}

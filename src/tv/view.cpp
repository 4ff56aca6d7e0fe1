/*
 * Gives nested views their shared behaviour: geometry, drawing, events, state, focus and commands.
 * Most work climbs the owner chain: a drawn row is clipped and shifted into each owner's
 * coordinates until the topmost group shows it, colours are mapped through each palette on the
 * way, and events are fetched from above. Origins are relative to the owner, and locate is the way
 * to move or resize, since it applies limits and repaints what was uncovered. The command set and
 * the top view are shared by all views.
 */
#include "tv/view.h"

#include <algorithm>
#include <array>
#include <climits>

#include "dos/codepage.h"
#include "tv/group.h"
#include "tv/program.h"

TPoint TView::shadowSize{2, 1};
bool TView::showMarkers = false;
uint8_t TView::shadowAttr = 0x08;
bool TView::commandSetChanged = false;
TView* TView::theTopView_ = nullptr;

namespace {

// Widest row segment handed up at once; wider screens are cut to it.
constexpr int maxZeile = 1024;

// Everything starts enabled except the window commands listed here, which stay off until enabled.
TCommandSet anfangsBefehle() {
    TCommandSet s = TCommandSet::alle();
    for (uint16_t b : {cmZoom, cmClose, cmResize, cmNext, cmPrev}) s.disable(b);
    return s;
}

}  // namespace

TView::TView(const TRect& bounds) { setBounds(bounds); }

TView::~TView() {
    // The owner's list and theTopView_ hold plain pointers, so both must forget the view before
    // its memory goes.
    if (owner) owner->entferneAusListe(this);
    if (theTopView_ == this) theTopView_ = nullptr;
}

// --- geometry

TRect TView::getBounds() const { return TRect(origin, origin + size); }

// The result is in the view's own coordinates. For a view at (5, 2) in an owner 20 columns wide,
// the owner's area runs from column -5 to 15, so a wider view is clipped at 15.
TRect TView::getClipRect() const {
    TRect clip = getExtent();
    TPoint versatz{0, 0};
    for (const TView* v = this; v->owner; v = v->owner) {
        versatz += v->origin;
        TRect besitzer = v->owner->getExtent();
        besitzer.move(-versatz.x, -versatz.y);
        clip.intersect(besitzer);
    }
    return clip;
}

TPoint TView::makeGlobal(TPoint p) const {
    // Adds up the origins to the top: a view at (3, 1) in a window at (10, 5) under a top view at
    // (0, 0) turns (0, 0) into (13, 6). makeLocal undoes it.
    for (const TView* v = this; v; v = v->owner) p += v->origin;
    return p;
}

TPoint TView::makeLocal(TPoint p) const {
    for (const TView* v = this; v; v = v->owner) p -= v->origin;
    return p;
}

bool TView::mouseInView(TPoint mouse) const { return getExtent().contains(makeLocal(mouse)); }

bool TView::containsMouse(const TEvent& event) const { return (state & sfVisible) && mouseInView(event.where); }

void TView::setBounds(const TRect& bounds) {
    origin = bounds.a;
    // The corner b lies just outside the view, so columns 10 to 29 mean a.x = 10, b.x = 30 and a
    // width of 20.
    size = bounds.b - bounds.a;
}

void TView::sizeLimits(TPoint& min, TPoint& max) {
    min = {0, 0};
    // Half of INT_MAX leaves room to add an origin without overflow.
    max = owner ? owner->size : TPoint{INT_MAX / 2, INT_MAX / 2};
}

void TView::locate(TRect bounds) {
    TPoint min, max;
    sizeLimits(min, max);
    // Only a size that changes is held to the limits: moving a dialog larger than a small
    // screen must not shrink it.
    if (bounds.breite() != size.x)
        bounds.b.x = bounds.a.x + std::clamp(bounds.b.x - bounds.a.x, min.x, std::max(min.x, max.x));
    if (bounds.hoehe() != size.y)
        bounds.b.y = bounds.a.y + std::clamp(bounds.b.y - bounds.a.y, min.y, std::max(min.y, max.y));
    TRect alt = getBounds();
    if (bounds == alt) return;
    changeBounds(bounds);
    // The repainted area joins the old and new bounds, so what the view has left is restored as
    // well. The shadow lies outside the bounds and is added separately.
    if (owner && (state & sfVisible)) {
        TRect bereich = alt;
        bereich.Union(getBounds());
        if (state & sfShadow) {
            bereich.b.x += shadowSize.x;
            bereich.b.y += shadowSize.y;
        }
        owner->zeichneBereich(bereich);
    }
}

void TView::moveTo(int x, int y) { locate(TRect(x, y, x + size.x, y + size.y)); }

void TView::growTo(int x, int y) { locate(TRect(origin.x, origin.y, origin.x + x, origin.y + y)); }

void TView::changeBounds(const TRect& bounds) {
    setBounds(bounds);
    drawView();
}

// delta is the change in the owner's size, and owner->size must already be the new size: wachse
// works out the old one as gesamt - d.
void TView::calcBounds(TRect& bounds, TPoint delta) {
    bounds = getBounds();
    TPoint s = owner ? owner->size : size;
    auto wachse = [&](int& i, int gesamt, int d) {
        if (growMode & gfGrowRel) {
            int vorher = gesamt - d;
            // Scales the edge and rounds to nearest: when an owner grows from 80 to 100, an edge
            // at 40 becomes (4000 + 40) / 80 = 50. An old size of 0 leaves the edge alone.
            if (vorher != 0) i = (i * gesamt + (vorher >> 1)) / vorher;
        } else {
            i += d;
        }
    };
    // An axis the view does not grow on keeps its size, so that a dialog is only clipped while
    // the screen is small and is whole again when it grows back; a centred view is centred
    // again with its top left kept in view.
    auto achse = [&](int& lo, int& hi, uint16_t flagLo, uint16_t flagHi, uint16_t zentriert, int gesamt, int d,
                     int minimum, int maximum) {
        if (!(growMode & (flagLo | flagHi))) {
            if (options & zentriert) {
                int breite = hi - lo;
                lo = std::max((gesamt - breite) / 2, 0);
                hi = lo + breite;
            }
            return;
        }
        if (growMode & flagLo) wachse(lo, gesamt, d);
        if (growMode & flagHi) wachse(hi, gesamt, d);
        // The limits are held by moving the high edge; the low edge stays where it is.
        hi = lo + std::clamp(hi - lo, minimum, std::max(minimum, maximum));
    };
    TPoint min, max;
    sizeLimits(min, max);
    achse(bounds.a.x, bounds.b.x, gfGrowLoX, gfGrowHiX, ofCenterX, s.x, delta.x, min.x, max.x);
    achse(bounds.a.y, bounds.b.y, gfGrowLoY, gfGrowHiY, ofCenterY, s.y, delta.y, min.y, max.y);
}

void TView::moveGrow(TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize, uint8_t mode) {
    if (s.x != size.x) s.x = std::clamp(s.x, minSize.x, std::max(minSize.x, maxSize.x));
    if (s.y != size.y) s.y = std::clamp(s.y, minSize.y, std::max(minSize.y, maxSize.y));
    // At least one column stays within the limits: a width of 20 in 0 to 80 allows x from -19 to
    // 79.
    p.x = std::clamp(p.x, limits.a.x - s.x + 1, std::max(limits.a.x - s.x + 1, limits.b.x - 1));
    p.y = std::clamp(p.y, limits.a.y - s.y + 1, std::max(limits.a.y - s.y + 1, limits.b.y - 1));
    // The flags ask for a whole edge inside. The high side is applied last and wins when the view
    // is larger than the limits: a width of 100 in 0 to 80 with both flags gives x = -20.
    if (mode & dmLimitLoX) p.x = std::max(p.x, limits.a.x);
    if (mode & dmLimitLoY) p.y = std::max(p.y, limits.a.y);
    if (mode & dmLimitHiX) p.x = std::min(p.x, limits.b.x - s.x);
    if (mode & dmLimitHiY) p.y = std::min(p.y, limits.b.y - s.y);
    locate(TRect(p.x, p.y, p.x + s.x, p.y + s.y));
}

// Runs its own event loop and returns only when the drag is over: at the button's release, or at
// Enter or Esc when it was started without the mouse.
void TView::dragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize) {
    setState(sfDragging, true);
    // Origin and bounds are relative to the owner, so mouse positions are converted to its
    // coordinates.
    auto lokal = [&](TPoint p) { return owner ? owner->makeLocal(p) : p; };
    if (event.what == evMouseDown) {
        if (mode & dmDragMove) {
            // The distance from the mouse to the origin is kept for the whole drag, so the view
            // does not jump to the pointer.
            TPoint abstand = origin - lokal(event.where);
            do {
                moveGrow(lokal(event.where) + abstand, size, limits, minSize, maxSize, mode);
            } while (mouseEvent(event, evMouseMove));
        } else {
            // With a width of 20 and the mouse at column 29 the offset is -9; at column 34 the
            // width becomes 25.
            TPoint abstand = size - lokal(event.where);
            do {
                moveGrow(origin, lokal(event.where) + abstand, limits, minSize, maxSize, mode);
            } while (mouseEvent(event, evMouseMove));
        }
    } else {
        // Kept so that Esc can restore the position and size from before the drag.
        TRect vorher = getBounds();
        bool nurGroesse = (mode & dmDragGrow) && !(mode & dmDragMove);
        for (;;) {
            // Read afresh for each key, since moveGrow may have held the last step to the limits.
            TPoint p = origin;
            TPoint s = size;
            keyEvent(event);
            uint16_t k = event.keyCode;
            // When only resizing is allowed, the plain arrow keys resize too.
            if (nurGroesse) {
                if (k == kbLeft) k = kbCtrlLeft;
                else if (k == kbRight) k = kbCtrlRight;
                else if (k == kbUp) k = kbCtrlUp;
                else if (k == kbDown) k = kbCtrlDown;
            }
            bool bewegen = (mode & dmDragMove) != 0;
            bool groesse = (mode & dmDragGrow) != 0;
            switch (k) {
                case kbLeft:
                    if (bewegen) --p.x;
                    break;
                case kbRight:
                    if (bewegen) ++p.x;
                    break;
                case kbUp:
                    if (bewegen) --p.y;
                    break;
                case kbDown:
                    if (bewegen) ++p.y;
                    break;
                case kbHome:
                    if (bewegen) p.x = limits.a.x;
                    break;
                case kbEnd:
                    if (bewegen) p.x = limits.b.x - s.x;
                    break;
                case kbPgUp:
                    if (bewegen) p.y = limits.a.y;
                    break;
                case kbPgDn:
                    if (bewegen) p.y = limits.b.y - s.y;
                    break;
                case kbCtrlLeft:
                    if (groesse) --s.x;
                    break;
                case kbCtrlRight:
                    if (groesse) ++s.x;
                    break;
                case kbCtrlUp:
                    if (groesse) --s.y;
                    break;
                case kbCtrlDown:
                    if (groesse) ++s.y;
                    break;
                case kbEnter: setState(sfDragging, false); return;
                case kbEsc:
                    locate(vorher);
                    setState(sfDragging, false);
                    return;
                default: break;
            }
            moveGrow(p, s, limits, minSize, maxSize, mode);
        }
    }
    setState(sfDragging, false);
}

// --- drawing

void TView::draw() {
    TDrawBuffer b;
    b.moveChar(0, ' ', mapColor(1), size.x);
    writeLine(0, 0, size.x, size.y, b);
}

void TView::drawView() {
    if (exposed()) {
        draw();
        drawCursor();
    }
}

// Each view up to the top must be visible, and the top must be the running application. Being
// covered by a sibling is not tested here.
bool TView::exposed() const {
    if (size.x <= 0 || size.y <= 0) return false;
    const TView* v = this;
    for (; v->owner; v = v->owner)
        if (!(v->state & sfVisible)) return false;
    return (v->state & sfVisible) && v == TProgram::application;
}

void TView::schreibeZeile(int y, int x, int anzahl, const TCell* zellen) {
    if (!(state & sfVisible) || y < 0 || y >= size.y) return;
    // Clips the row to the view: with x = -3, 10 cells and a width of 5, columns 0 to 4 are drawn
    // from cells 3 to 7.
    int x1 = std::max(x, 0);
    int x2 = std::min({x + anzahl, size.x, x1 + maxZeile});
    if (x1 >= x2) return;
    // The row goes up as a copy, so views above can alter cells without touching the caller's
    // buffer.
    std::array<TCell, maxZeile> kopie;
    std::copy(zellen + (x1 - x), zellen + (x2 - x), kopie.begin());
    // Each step adds the view's origin to reach the owner's coordinates. At the top only a group
    // can show the row; for another view without an owner it is dropped.
    if (owner) {
        owner->nimmZeile(this, y + origin.y, x1 + origin.x, x2 + origin.x, kopie.data());
    } else if (auto* gruppe = dynamic_cast<TGroup*>(this)) {
        gruppe->zeigeZeile(y, x1, x2, kopie.data());
    }
}

void TView::writeBuf(int x, int y, int w, int h, std::span<const TCell> cells) {
    if (w <= 0) return;
    for (int r = 0; r < h; ++r) {
        std::size_t ab = static_cast<std::size_t>(r) * w;
        // Only whole rows are drawn: 25 cells at a width of 10 give two.
        if (ab + w > cells.size()) break;
        schreibeZeile(y + r, x, w, cells.data() + ab);
    }
}

void TView::writeLine(int x, int y, int w, int h, const TDrawBuffer& buffer) {
    w = std::min(w, TDrawBuffer::maxBreite);
    // The buffer holds one row, which is repeated for all h rows.
    for (int r = 0; r < h; ++r) schreibeZeile(y + r, x, w, buffer.data());
}

void TView::writeChar(int x, int y, uint8_t ch, uint8_t colorIndex, int count) {
    TDrawBuffer b;
    count = std::min(count, TDrawBuffer::maxBreite);
    b.moveChar(0, ch, mapColor(colorIndex), count);
    schreibeZeile(y, x, count, b.data());
}

void TView::writeStr(int x, int y, std::string_view text, uint8_t colorIndex) {
    TDrawBuffer b;
    int n = b.moveStr(0, text, mapColor(colorIndex));
    schreibeZeile(y, x, n, b.data());
}

TPalette TView::getPalette() const { return {}; }

// Each palette translates the index into one for the next palette above; the last result is the
// screen attribute. Index 1 in a static text becomes 6, which is then looked up in the next owner
// that has a palette. An index outside a palette gives errorAttr.
uint8_t TView::mapColor(uint8_t index) const {
    uint8_t farbe = index;
    for (const TView* v = this; v; v = v->owner) {
        TPalette p = v->getPalette();
        if (p.empty()) continue;
        if (farbe == 0 || farbe > p.size()) return errorAttr;
        farbe = static_cast<uint8_t>(p[farbe - 1]);
    }
    return farbe;
}

uint16_t TView::getColor(uint16_t colors) const {
    uint8_t niedrig = mapColor(static_cast<uint8_t>(colors & 0xFF));
    // A high byte of 0 means no second colour and stays 0, where mapColor could return errorAttr.
    uint8_t hoch = (colors >> 8) ? mapColor(static_cast<uint8_t>(colors >> 8)) : 0;
    return static_cast<uint16_t>((hoch << 8) | niedrig);
}

// --- cursor

void TView::setCursor(int x, int y) {
    cursor = {x, y};
    drawCursor();
}

void TView::showCursor() { setState(sfCursorVis, true); }
void TView::hideCursor() { setState(sfCursorVis, false); }
void TView::normalCursor() { setState(sfCursorIns, false); }
void TView::blockCursor() { setState(sfCursorIns, true); }

// The application places the terminal's cursor for the focused view each time it shows the
// screen, so nothing is to be done at once.
void TView::drawCursor() {}

// --- events

void TView::handleEvent(TEvent& event) {
    if (event.what == evMouseDown) {
        if (!(state & (sfSelected | sfDisabled)) && (options & ofSelectable)) {
            // The click that focuses a view is used up, unless ofFirstClick lets the view act on
            // it as well. If the focus is refused, the click is dropped in either case.
            if (!focus() || !(options & ofFirstClick)) clearEvent(event);
        }
    }
}

void TView::clearEvent(TEvent& event) {
    event.what = evNothing;
    // Leaves word of who handled the event; message() returns this pointer to its sender.
    event.infoPtr = this;
}

void TView::getEvent(TEvent& event) {
    if (owner) owner->getEvent(event);
    else event = TEvent{};
}

void TView::putEvent(const TEvent& event) {
    if (owner) owner->putEvent(event);
}

bool TView::eventAvail() { return owner ? owner->eventAvail() : false; }

// Waits for an event in mask or the button's release and returns false for the release, which ends
// a tracking loop. Other events arriving meanwhile are discarded.
bool TView::mouseEvent(TEvent& event, uint16_t mask) {
    do {
        getEvent(event);
    } while (!(event.what & (mask | evMouseUp)));
    return event.what != evMouseUp;
}

void TView::keyEvent(TEvent& event) {
    // Events other than keys are discarded while waiting.
    do {
        getEvent(event);
    } while (event.what != evKeyDown);
}

uint16_t TView::getHelpCtx() { return helpCtx; }

// --- state

void TView::setState(uint16_t aState, bool enable) {
    // The bits change before anything else happens, so whoever is notified below already reads the
    // new state.
    if (enable) state |= aState;
    else state &= static_cast<uint16_t>(~aState);
    if (!owner) return;
    // The cases match a single flag. Several flags in one call change the bits but cause no
    // redraw, change of current view or broadcast.
    switch (aState) {
        case sfVisible:
        case sfShadow: {
            TRect bereich = getBounds();
            // The shadow's area is included whatever the state, as the shadow may just have been
            // switched off.
            bereich.b.x += shadowSize.x;
            bereich.b.y += shadowSize.y;
            // A hidden view must not stay current, so the owner chooses again before repainting.
            if (aState == sfVisible && !enable && owner->current == this) {
                if (options & ofSelectable) owner->resetCurrent();
                else owner->setCurrent(nullptr, normalSelect);
            }
            owner->zeichneBereich(bereich);
            if (aState == sfVisible && enable && (options & ofSelectable) && !owner->current)
                owner->setCurrent(this, normalSelect);
            break;
        }
        // Labels rely on this broadcast to light up with their control.
        case sfFocused: message(owner, evBroadcast, enable ? cmReceivedFocus : cmReleasedFocus, this); break;
        default: break;
    }
}

void TView::select() {
    if (!(options & ofSelectable)) return;
    // The view comes to the front before it is made current.
    if (options & ofTopSelect) makeFirst();
    if (owner && owner->current != this) owner->setCurrent(this, normalSelect);
}

bool TView::focus() {
    if (state & (sfSelected | sfModal)) return true;
    if (!owner) return true;
    // The owners are focused first, so a refusal further up leaves the current view here
    // unchanged.
    if (!owner->focus()) return false;
    TView* jetzt = owner->current;
    // The sibling losing the focus can refuse, for instance because its content is not valid.
    if (jetzt && jetzt != this && (jetzt->options & ofValidate) && !jetzt->valid(cmReleasedFocus)) return false;
    select();
    return true;
}

void TView::show() {
    if (!(state & sfVisible)) setState(sfVisible, true);
}

void TView::hide() {
    if (state & sfVisible) setState(sfVisible, false);
}

void TView::makeFirst() {
    if (owner) putInFrontOf(owner->first());
}

// The list runs from back to front, so the view goes just after target; a null target puts it
// behind all others.
void TView::putInFrontOf(TView* target) {
    if (!owner || target == this) return;
    auto& liste = owner->ansichten_;
    auto hier = std::find(liste.begin(), liste.end(), this);
    if (hier == liste.end()) return;
    std::size_t alterIndex = static_cast<std::size_t>(hier - liste.begin());
    liste.erase(hier);
    std::size_t ziel = 0;
    if (target) {
        // Searched after the removal, so the index already fits the shortened list: in A B C,
        // putting A in front of C finds C at 1, inserts at 2 and gives B C A.
        auto dort = std::find(liste.begin(), liste.end(), target);
        ziel = dort == liste.end() ? liste.size() : static_cast<std::size_t>(dort - liste.begin()) + 1;
    }
    liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(ziel), this);
    if (ziel != alterIndex && (state & sfVisible)) {
        TRect bereich = getBounds();
        bereich.b.x += shadowSize.x;
        bereich.b.y += shadowSize.y;
        owner->zeichneBereich(bereich);
    }
    if (options & ofSelectable) owner->resetCurrent();
}

TView* TView::nextView() const {
    if (!owner) return nullptr;
    std::size_t i = owner->indexOf(this);
    // The next view in the list lies nearer the front; the last one has none.
    return i + 1 < owner->ansichten_.size() ? owner->ansichten_[i + 1] : nullptr;
}

TView* TView::prevView() const {
    if (!owner) return nullptr;
    std::size_t i = owner->indexOf(this);
    return i > 0 && i < owner->ansichten_.size() ? owner->ansichten_[i - 1] : nullptr;
}

TView* TView::TopView() {
    // Without a top view set, the application takes the part, and the result is null when there is
    // no application either.
    if (theTopView_) return theTopView_;
    return TProgram::application;
}

// --- modal execution

uint16_t TView::execute() { return cmCancel; }

void TView::endModal(uint16_t command) {
    TView* oben = TopView();
    // Passes the command to the top view. The comparison with this stops the call from repeating
    // itself endlessly when that view uses this same method.
    if (oben && oben != this) oben->endModal(command);
}

bool TView::valid(uint16_t) { return true; }

// A plain view holds no data: it takes no bytes in a record and ignores both transfers.
std::size_t TView::dataSize() { return 0; }
void TView::getData(std::span<std::byte>) {}
void TView::setData(std::span<const std::byte>) {}

void TView::awaken() {}

void TView::shutDown() {
    if (owner) owner->destroy(this);
}

// --- command sets

TCommandSet& TView::curCommandSet() {
    // Built on first use, so it is ready even for static objects of other source files. All views
    // share this one set.
    static TCommandSet befehle = anfangsBefehle();
    return befehle;
}

bool TView::commandEnabled(uint16_t command) { return curCommandSet().has(command); }

void TView::enableCommand(uint16_t command) {
    // commandSetChanged is raised only by a real change; enabling an enabled command again leaves
    // it alone.
    if (!curCommandSet().has(command)) {
        curCommandSet().enable(command);
        commandSetChanged = true;
    }
}

void TView::disableCommand(uint16_t command) {
    if (curCommandSet().has(command)) {
        curCommandSet().disable(command);
        commandSetChanged = true;
    }
}

void TView::enableCommands(const TCommandSet& commands) {
    // The change is made on a copy, so setCommands can compare the old and new sets as a whole and
    // raise the flag only if they differ.
    TCommandSet neu = curCommandSet();
    neu.enable(commands);
    setCommands(neu);
}

void TView::disableCommands(const TCommandSet& commands) {
    TCommandSet neu = curCommandSet();
    neu.disable(commands);
    setCommands(neu);
}

void TView::getCommands(TCommandSet& commands) { commands = curCommandSet(); }

void TView::setCommands(const TCommandSet& commands) {
    if (!(curCommandSet() == commands)) {
        curCommandSet() = commands;
        commandSetChanged = true;
    }
}

// --- helpers

TView* message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr) {
    if (!receiver) return nullptr;
    TEvent event = TEvent::befehl(command, infoPtr, what);
    receiver->handleEvent(event);
    // A handled event was cleared by clearEvent, whose pointer names the view that took it. Null
    // means that no view did.
    if (event.what == evNothing) return static_cast<TView*>(event.infoPtr);
    return nullptr;
}

uint8_t hotKey(std::string_view text) {
    auto pos = text.find('~');
    // "E~x~it" gives X. Without a tilde, or with nothing after it, the result is 0, which callers
    // must treat as no hot key.
    if (pos == std::string_view::npos || pos + 1 >= text.size()) return 0;
    return grossbuchstabe(static_cast<uint8_t>(text[pos + 1]));
}

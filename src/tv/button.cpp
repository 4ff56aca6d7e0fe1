#include "tv/button.h"

#include "dos/codepage.h"
#include "tv/group.h"

namespace {

// 1 normal, 2 default, 3 selected, 4 disabled text; 5, 6, 7 their short cuts; 8 shadow.
constexpr TPalette cpButton{"\x0A\x0B\x0C\x0D\x0E\x0E\x0E\x0F", 8};

constexpr uint8_t schattenOben = 0xDC;   // ▄
constexpr uint8_t schattenMitte = 0xDB;  // █
constexpr uint8_t schattenUnten = 0xDF;  // ▀
constexpr uint8_t markeLinks = 0xAF;     // »
constexpr uint8_t markeRechts = 0xAE;    // «

}  // namespace

TButton::TButton(const TRect& bounds, std::string title, uint16_t command, uint8_t flags)
    : TView(bounds), title(std::move(title)), command(command), flags(flags), amDefault((flags & bfDefault) != 0) {
    // Pre- and post-processing let the button see keys while another view has the focus, which its
    // hot key needs. The broadcast mask lets the default and command-set messages through.
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
    if (!commandEnabled(command)) state |= sfDisabled;
}

TPalette TButton::getPalette() const { return cpButton; }

void TButton::draw() {
    uint16_t farbe;
    if (state & sfDisabled) farbe = getColor(0x0404);
    else if (state & sfSelected) farbe = getColor(0x0703);
    else if (amDefault) farbe = getColor(0x0602);
    else farbe = getColor(0x0501);
    uint8_t schatten = static_cast<uint8_t>(getColor(8));
    const int breite = std::max(size.x - 1, 1);
    const int titelZeile = size.y > 1 ? (size.y - 2) / 2 : 0;
    for (int y = 0; y < size.y; ++y) {
        TDrawBuffer b;
        if (y == size.y - 1 && size.y > 1) {
            b.moveChar(0, ' ', schatten, 1);
            b.moveChar(1, schattenUnten, schatten, size.x - 1);
        } else {
            b.moveChar(0, ' ', static_cast<uint8_t>(farbe), breite);
            b.putChar(breite, y == 0 ? schattenOben : schattenMitte);
            b.putAttribute(breite, schatten);
            if (y == titelZeile) {
                int laenge = cstrLen(title);
                int x = (flags & bfLeftJust) ? 1 : (breite - laenge) / 2;
                b.moveCStr(std::max(x, 0), title, farbe);
                if (showMarkers && !(state & sfDisabled)) {
                    if (state & sfSelected) {
                        b.putChar(0, markeLinks);
                        b.putChar(breite - 1, markeRechts);
                    } else if (amDefault) {
                        b.putChar(0, '[');
                        b.putChar(breite - 1, ']');
                    }
                }
            }
        }
        writeLine(0, y, size.x, 1, b);
    }
}

void TButton::press() {
    message(owner, evBroadcast, cmRecordHistory, nullptr);
    if (flags & bfBroadcast) {
        message(owner, evBroadcast, command, this);
    } else {
        // Unlike the broadcast, which is delivered at once, this event is put back for the event
        // loop to fetch later.
        TEvent e = TEvent::befehl(command, this);
        putEvent(e);
    }
}

void TButton::makeDefault(bool enable) {
    // The permanent default button sends nothing for itself; its amDefault follows the broadcasts
    // of the others in handleEvent.
    if (flags & bfDefault) return;
    message(owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
    amDefault = enable;
    drawView();
}

void TButton::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    if (aState & (sfSelected | sfActive)) drawView();
    if (aState & sfFocused) makeDefault(enable);
}

void TButton::handleEvent(TEvent& event) {
    if (event.what == evMouseDown) {
        if (state & sfDisabled) {
            clearEvent(event);
            return;
        }
        if (!getState(sfFocused) && (options & ofSelectable) && (flags & bfGrabFocus)) focus();
        TRect innen = getExtent();
        innen.b.x -= 1;
        innen.b.y = std::max(innen.b.y - 1, 1);
        bool drinnen = true;
        TEvent maus = event;
        while (mouseEvent(maus, evMouseMove | evMouseAuto)) drinnen = innen.contains(makeLocal(maus.where));
        if (maus.what == evMouseUp) drinnen = innen.contains(makeLocal(maus.where));
        if (drinnen) press();
        clearEvent(event);
        return;
    }
    TView::handleEvent(event);
    switch (event.what) {
        case evKeyDown: {
            if (state & sfDisabled) break;
            uint8_t c = hotKey(title);
            bool alt = c != 0 && altCodeFuerZeichen(c) == event.keyCode;
            bool allein = c != 0 && owner && owner->phase == phPostProcess && grossbuchstabe(event.charCode()) == c;
            bool leertaste = getState(sfFocused) && event.charCode() == ' ';
            if (alt || allein || leertaste) {
                press();
                clearEvent(event);
            }
            break;
        }
        case evBroadcast:
            switch (event.command) {
                case cmDefault:
                    if (amDefault && !(state & sfDisabled)) {
                        press();
                        clearEvent(event);
                    }
                    break;
                case cmGrabDefault:
                case cmReleaseDefault:
                    if (flags & bfDefault) {
                        amDefault = event.command == cmReleaseDefault;
                        drawView();
                    }
                    break;
                case cmCommandSetChanged: {
                    bool aus = !commandEnabled(command);
                    if (aus != getState(sfDisabled)) {
                        setState(sfDisabled, aus);
                        drawView();
                    }
                    break;
                }
                default: break;
            }
            break;
        default: break;
    }
}

/*
 * Draws a link as a button over the page's text and turns a press into a queued command. Mouse and
 * keyboard both end in druecke, and changes of selection, focus or activity redraw the button
 * because its look depends on them.
 */
#include "help/verweis.h"

#include "basis/befehle.h"
#include "help/seitenzeile.h"
#include "tv/group.h"

namespace {

// 1 normal, 2 selected, 3 disabled: the link colours of the help window.
constexpr TPalette cpVerweis{"\x07\x08\x06", 3};

constexpr uint8_t markeLinks = 0xAF;   // »
constexpr uint8_t markeRechts = 0xAE;  // «

}  // namespace

ty_Verweis::ty_Verweis(const TRect& grenzen, const std::string& gezeigt, const std::string& thema)
    : TView(grenzen), text(gezeigt.substr(0, maxVerweistext)), ziel(thema.substr(0, maxVerweistext)) {
    // Pre- and postprocessing bring in keys even while another view has the focus, so handleEvent
    // asks for sfSelected before it takes one.
    options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
    eventMask |= evBroadcast;
    helpCtx = hcHilfe;
}

TPalette ty_Verweis::getPalette() const { return cpVerweis; }

void ty_Verweis::draw() {
    const bool gewaehlt = (state & sfSelected) && !(state & sfDisabled);
    const bool fokussiert = gewaehlt && (state & sfFocused);
    const uint8_t farbe = static_cast<uint8_t>(getColor((state & sfDisabled) ? 3 : gewaehlt ? 2 : 1));
    TDrawBuffer b;
    b.moveChar(0, ' ', farbe, size.x);
    b.moveStr(1, text, farbe);
    if (showMarkers && gewaehlt && size.x >= 2) {
        // The markers use the blank cells beside the text: for "Text", 6 cells wide, these are
        // cells 0 and 5.
        b.putChar(0, fokussiert ? markeLinks : uint8_t('['));
        b.putChar(size.x - 1, fokussiert ? markeRechts : uint8_t(']'));
    }
    writeLine(0, 0, size.x, size.y, b);
}

void ty_Verweis::setState(uint16_t aState, bool enable) {
    TView::setState(aState, enable);
    if (aState & (sfSelected | sfFocused | sfActive)) drawView();
}

void ty_Verweis::handleEvent(TEvent& event) {
    if (event.what == evMouseDown) {
        if (!mouseInView(event.where)) return;
        // Read before the base class runs, since that selects the button: a first click only
        // selects, the next one presses.
        const bool warGewaehlt = state & sfSelected;
        TView::handleEvent(event);
        clearEvent(event);
        if (warGewaehlt) druecke();
        return;
    }
    TView::handleEvent(event);
    if (event.what == evKeyDown && (state & sfSelected) && (event.keyCode == kbEnter || event.charCode() == ' ')) {
        clearEvent(event);
        druecke();
    }
}

void ty_Verweis::druecke() {
    message(owner, evBroadcast, cmRecordHistory, nullptr);
    // The command waits in the queue, so this method has returned before the window changes pages.
    // Its info is this button, which must still exist then.
    putEvent(TEvent::befehl(cmHilfeVerweis, this));
}

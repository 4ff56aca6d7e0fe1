/*
 * Paints the items that fit the current help context and turns a key or click on one into a
 * command event. update() reads the context from the top view, findItems() points items into the
 * matching definition, and draw() paints through zeichneMit. itemAt walks the same layout to find
 * the item under the mouse, so the two must change together. Since items points into a vector held
 * by defs, it is valid only as long as that definition is.
 */
#include "tv/statusline.h"

#include "tv/group.h"
#include "tv/program.h"

namespace {

// Each value is a pair of palette indices for getColor: the low byte for plain text, the high byte
// for the part between tildes.
constexpr uint16_t farbeNormal = 0x0301;
constexpr uint16_t farbeGewaehlt = 0x0604;
constexpr uint16_t farbeAus = 0x0202;
constexpr uint16_t farbeGewaehltAus = 0x0505;

// The separator between the items and the hint.
constexpr uint8_t trennstrich = 179;

}  // namespace

std::unique_ptr<TStatusDef> newStatusDef(uint16_t min, uint16_t max, std::vector<TStatusItem> items) {
    auto def = std::make_unique<TStatusDef>();
    def->min = min;
    def->max = max;
    def->items = std::move(items);
    return def;
}

TStatusLine::TStatusLine(const TRect& bounds, std::vector<std::unique_ptr<TStatusDef>> defs_)
    : TView(bounds), defs(std::move(defs_)) {
    // Keys come here before the focused view, so an item's key works whatever has the focus.
    options |= ofPreProcess;
    eventMask |= evBroadcast;
    // Both the top and bottom edges follow the owner's height, so the line keeps its height and
    // its place at the bottom; the right edge follows the width.
    growMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    findItems();
}

TPalette TStatusLine::getPalette() const { return cpStatusLine; }

std::string TStatusLine::hint(uint16_t) { return {}; }

TStatusDef* TStatusLine::findeDefinition(uint16_t aHelpCtx) {
    // Both ends of a range count. Where ranges overlap, the earlier definition wins, so a
    // catch-all range belongs last.
    for (auto& def : defs)
        if (def && aHelpCtx >= def->min && aHelpCtx <= def->max) return def.get();
    return nullptr;
}

void TStatusLine::findItems() {
    TStatusDef* def = findeDefinition(aktuellerKontext);
    items = def ? &def->items : nullptr;
}

void TStatusLine::update() {
    TView* oben = TopView();
    uint16_t h = oben ? oben->getHelpCtx() : static_cast<uint16_t>(hcNoContext);
    bool neu = h != aktuellerKontext;
    aktuellerKontext = h;
    // Done even when the context is unchanged, so the comparison with gezeichnet_ sees items
    // chosen from changed definitions.
    findItems();
    // Items painted by someone else (a busy line) are replaced here as well.
    if (neu || items != gezeichnet_) drawView();
}

void TStatusLine::draw() { zeichneMit(nullptr); }

void TStatusLine::zeichneMit(const TStatusItem* markiert) {
    gezeichnet_ = items;
    TDrawBuffer b;
    uint16_t normal = getColor(farbeNormal);
    b.moveChar(0, ' ', static_cast<uint8_t>(normal & 0xFF), size.x);
    int x = 1;
    if (items) {
        for (const TStatusItem& item : *items) {
            if (item.text.empty()) continue;
            int breite = cstrLen(item.text);
            // An item of 7 columns at x = 1 fills columns 0 to 8 with its padding, and the next
            // text starts at 10. The first item that does not fit ends the list, even if a later
            // one is shorter.
            if (x + breite + 1 > size.x) break;
            bool an = commandEnabled(item.command);
            // The marked item is recognised by its address, so markiert must point into *items.
            uint16_t farbe =
                getColor(&item == markiert ? (an ? farbeGewaehlt : farbeGewaehltAus) : (an ? farbeNormal : farbeAus));
            b.moveChar(x - 1, ' ', static_cast<uint8_t>(farbe & 0xFF), breite + 2);
            b.moveCStr(x, item.text, farbe);
            x += breite + 2;
        }
    }
    std::string text = hint(aktuellerKontext);
    // At x = 20 in a width of 80, the separator takes column 20 and the hint at most 58 characters
    // from column 22.
    if (!text.empty() && x + 2 < size.x) {
        b.putChar(x, trennstrich);
        b.moveStr(x + 2, text.substr(0, static_cast<std::size_t>(size.x - x - 2)), static_cast<uint8_t>(normal & 0xFF));
    }
    writeLine(0, 0, size.x, 1, b);
    // Shown on the terminal at once: a line painted just before a long operation stays visible
    // while the operation runs and no event is fetched.
    if (TProgram::application && exposed()) TProgram::application->zeigeBildschirm();
}

const TStatusItem* TStatusLine::itemAt(int x) {
    if (!items) return nullptr;
    int pos = 1;
    for (const TStatusItem& item : *items) {
        if (item.text.empty()) continue;
        int breite = cstrLen(item.text);
        if (pos + breite + 1 > size.x) break;
        // The padding on either side belongs to the item: 7 columns at pos 1 answer to x from 0 to
        // 8.
        if (x >= pos - 1 && x < pos + breite + 1) return &item;
        pos += breite + 2;
    }
    return nullptr;
}

void TStatusLine::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    switch (event.what) {
        case evMouseDown: {
            const TStatusItem* markiert = nullptr;
            // The tracking loop overwrites its event, so it works on a copy, and the original is
            // replaced only when the outcome is known.
            TEvent e = event;
            do {
                TPoint wo = makeLocal(e.where);
                const TStatusItem* jetzt = mouseInView(e.where) ? itemAt(wo.x) : nullptr;
                if (jetzt != markiert) {
                    markiert = jetzt;
                    zeichneMit(markiert);
                }
            } while (mouseEvent(e, evMouseMove));
            // The loop ends at the button's release without looking at its position: the item
            // marked last counts. Either branch draws again to remove the mark.
            if (markiert && markiert->command != 0 && commandEnabled(markiert->command)) {
                uint16_t befehl = markiert->command;
                drawView();
                event = TEvent::befehl(befehl);
            } else {
                drawView();
                clearEvent(event);
            }
            break;
        }
        case evKeyDown:
            if (items) {
                for (const TStatusItem& item : *items) {
                    // An item with a disabled command is passed over, so its key stays available
                    // to a later item or another view.
                    if (item.keyCode != kbNoKey && item.keyCode == event.keyCode && commandEnabled(item.command)) {
                        event = TEvent::befehl(item.command);
                        break;
                    }
                }
            }
            break;
        case evBroadcast:
            // Enabled and disabled items differ in colour, so a changed command set needs a new
            // drawing.
            if (event.command == cmCommandSetChanged) drawView();
            break;
        default: break;
    }
}

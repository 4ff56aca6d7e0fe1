/*
 * Runs a menu as a chain of nested modal loops: the bar's loop drops a box for the current entry,
 * and the box runs the same loop with the bar as its parent. Each loop leaves its result in
 * ausgang_, and the parent reads it to close, move sideways or go on with an event the box could
 * not use. The highlighted entry is held in current, which the loops, the drawing code and the
 * help context all read. handleEvent starts the chain through starte and turns the returned
 * command into a command event. Layout is kept twice, in draw and getItemRect, and the two must
 * agree for mouse hits to land on the entry shown.
 */
#include "tv/menuview.h"

#include <algorithm>

#include "dos/codepage.h"
#include "tv/group.h"

namespace {

// Each value is a pair for getColor. The low byte of the result colours blanks, frames and short
// cut text, while the whole pair goes to moveCStr for names with a marked hot key.
constexpr uint16_t farbeNormal = 0x0301;
constexpr uint16_t farbeGewaehlt = 0x0604;
constexpr uint16_t farbeAus = 0x0202;
constexpr uint16_t farbeGewaehltAus = 0x0505;

// An entry with a submenu depends on its own flag alone; its command is not looked up, as such an
// entry opens a box instead of sending one.
bool istAus(const TMenuItem* item) {
    return item->disabled || (!item->subMenu && !TView::commandEnabled(item->command));
}

uint16_t farbeFuer(const TMenuItem* item, bool gewaehlt) {
    if (istAus(item)) return gewaehlt ? farbeGewaehltAus : farbeAus;
    return gewaehlt ? farbeGewaehlt : farbeNormal;
}

// May return nullptr, for a missing menu or one with nothing but separators, so users of current
// have to test it. A default item is taken as it is, even when it is disabled.
TMenuItem* ersteWahl(TMenu* menu) {
    if (!menu) return nullptr;
    if (menu->deflt) return menu->deflt;
    for (auto& item : menu->items)
        if (!item->istTrennlinie()) return item.get();
    return nullptr;
}

}  // namespace

// --- TMenuView

TMenuView::TMenuView(const TRect& bounds, TMenu* menu_, TMenuView* parentMenu_)
    : TView(bounds), menu(menu_), parentMenu(parentMenu_) {
    eventMask |= evBroadcast;
}

TPalette TMenuView::getPalette() const { return cpMenuView; }

// Climbs towards the bar until a level has a highlighted item with a context of its own; the
// view's own helpCtx is used just at the top.
uint16_t TMenuView::getHelpCtx() {
    if (current && current->helpCtx != hcNoContext) return current->helpCtx;
    if (parentMenu) return parentMenu->getHelpCtx();
    return helpCtx;
}

// Disabled items are found too, so callers test waehlbar before they send the command. The `::` is
// needed because the member hotKey hides the free function of that name.
TMenuItem* TMenuView::findItem(uint8_t ch) {
    if (!menu || ch == 0) return nullptr;
    ch = grossbuchstabe(ch);
    for (auto& item : menu->items)
        if (!item->istTrennlinie() && ::hotKey(item->name) == ch) return item.get();
    return nullptr;
}

namespace {

// Searches depth first in menu order, so the first enabled item wins when two share a key. For an
// item with a submenu its own keyCode is not compared, just those below it.
TMenuItem* sucheKurzwahl(TMenu* menu, uint16_t keyCode) {
    if (!menu) return nullptr;
    for (auto& item : menu->items) {
        if (item->subMenu) {
            if (TMenuItem* gefunden = sucheKurzwahl(item->subMenu.get(), keyCode)) return gefunden;
        } else if (!item->istTrennlinie() && item->keyCode == keyCode && !istAus(item.get())) {
            return item.get();
        }
    }
    return nullptr;
}

}  // namespace

TMenuItem* TMenuView::hotKey(uint16_t keyCode) {
    // Without this test, any item whose keyCode equals kbNoKey would match an event that carries
    // no key.
    if (keyCode == kbNoKey) return nullptr;
    return sucheKurzwahl(menu, keyCode);
}

// Returns whether a redraw is needed. Items with a submenu keep their own flag; just the leaves
// follow the command set.
bool TMenuView::updateMenu(TMenu* m) {
    bool geaendert = false;
    if (!m) return false;
    for (auto& item : m->items) {
        if (item->istTrennlinie()) continue;
        if (item->subMenu) {
            // The `|=` evaluates its right side even when geaendert is already true, so later
            // submenus are still refreshed. A short-circuiting `||` would skip them.
            geaendert |= updateMenu(item->subMenu.get());
        } else {
            bool aus = !commandEnabled(item->command);
            if (aus != item->disabled) {
                item->disabled = aus;
                geaendert = true;
            }
        }
    }
    return geaendert;
}

// The empty default makes itemAt find nothing until a derived view supplies its layout.
TRect TMenuView::getItemRect(TMenuItem*) { return TRect(0, 0, 0, 0); }

std::unique_ptr<TMenuView> TMenuView::newSubView(const TRect& bounds, TMenu* m, TMenuView* parent) {
    return std::make_unique<TMenuBox>(bounds, m, parent);
}

TMenuItem* TMenuView::itemAt(TPoint wo) {
    if (!menu || !mouseInView(wo)) return nullptr;
    TPoint lokal = makeLocal(wo);
    for (auto& item : menu->items)
        if (!item->istTrennlinie() && getItemRect(item.get()).contains(lokal)) return item.get();
    return nullptr;
}

// The walk starts with this view itself and ends at the bar, whose parentMenu is nullptr.
bool TMenuView::istInMenuekette(TPoint wo) const {
    for (const TMenuView* m = this; m; m = m->parentMenu)
        if (m->mouseInView(wo)) return true;
    return false;
}

bool TMenuView::waehlbar(const TMenuItem* item) const { return item && !istAus(item); }

// Moves the highlight one step in the given direction (+1 or -1), wrapping at the ends and passing
// over separators. Disabled items are not skipped. If there are just separators, current stays as
// it was.
void TMenuView::waehle(int richtung) {
    if (!menu || menu->items.empty()) return;
    auto& items = menu->items;
    int n = static_cast<int>(items.size());
    int i = 0;
    while (i < n && items[static_cast<std::size_t>(i)].get() != current) ++i;
    // With no current item the start is placed one step outside the list: going forward from n - 1
    // wraps to 0, going back from 0 wraps to n - 1. Home and End in laufe depend on this.
    if (i == n) i = richtung > 0 ? n - 1 : 0;
    for (int schritt = 0; schritt < n; ++schritt) {
        // Adding n keeps the left operand of % from going negative: with n = 5, i = 0 and richtung
        // = -1 the result is 4.
        i = (i + richtung + n) % n;
        if (!items[static_cast<std::size_t>(i)]->istTrennlinie()) {
            current = items[static_cast<std::size_t>(i)].get();
            drawView();
            return;
        }
    }
}

// A box under the bar hangs one row below it, at the entry's left edge. A box beside a box starts
// on the entry's row and overlaps the parent's last three columns. The item must have a submenu.
TRect TMenuView::untermenueGrenzen(TMenuItem* item) {
    TRect r = getItemRect(item);
    TPoint wo;
    if (istMenueleiste()) wo = TPoint{origin.x + r.a.x, origin.y + 1};
    else wo = TPoint{origin.x + size.x - 3, origin.y + r.a.y};
    TRect grenzen = owner ? owner->getExtent() : TRect(0, 0, 80, 25);
    return TMenuBox::passendeGrenzen(item->subMenu.get(), wo, grenzen);
}

// Returns 0 without an owner or while the loop is already running, which keeps a bar from being
// started twice. The start values are stored in members because execView offers no way to pass
// them to laufe.
uint16_t TMenuView::starte(TMenuItem* item, bool offen, const TEvent* startEreignis) {
    if (!owner || laeuft_) return 0;
    current = item ? item : ersteWahl(menu);
    startOffen_ = offen;
    hatStart_ = startEreignis != nullptr;
    if (startEreignis) start_ = *startEreignis;
    uint16_t befehl = owner->execView(*this);
    // By now laeuft_ is false again; this redraw takes the highlight off the bar.
    current = nullptr;
    drawView();
    return befehl;
}

uint16_t TMenuView::execute() {
    uint16_t befehl = 0;
    laeuft_ = true;
    // The destructor resets laeuft_ on every way out, an exception included; otherwise starte
    // would refuse to open the menu from then on.
    struct Ende {
        bool& laeuft;
        ~Ende() { laeuft = false; }
    } ende{laeuft_};
    ausgang_ = laufe(befehl);
    return befehl;
}

// Handles events until one ends this level. The return value tells the parent what to do next, and
// befehl is nonzero just when an item was chosen. offen means that the current entry's box should
// be dropped on the next pass.
TMenuView::Ausgang TMenuView::laufe(uint16_t& befehl) {
    befehl = 0;
    bool bar = istMenueleiste();
    bool offen = bar ? startOffen_ : false;
    TEvent e;
    // The start values are used up here, so a later run does not replay an old click.
    bool habeEreignis = hatStart_;
    if (hatStart_) e = start_;
    hatStart_ = false;
    startOffen_ = false;
    if (!current) current = ersteWahl(menu);
    drawView();

    for (;;) {
        // An event still to be handled (the click that started the menu) comes first; it decides
        // anew whether a box opens, so it is not taken again after the box has closed.
        if (!habeEreignis && offen && current && current->subMenu && !current->disabled) {
            // The box runs its own laufe inside execView, with this view as parent. Its outcome
            // and left-over event are copied out before reset destroys it.
            std::unique_ptr<TMenuView> box = newSubView(untermenueGrenzen(current), current->subMenu.get(), this);
            uint16_t unten = owner->execView(*box);
            Ausgang a = box->ausgang_;
            TEvent weiter = box->weiter_;
            box.reset();
            switch (a) {
                // A command of 0 is passed up as well, which is how one press outside or F10
                // closes the whole chain.
                case Ausgang::befehl: befehl = unten; return Ausgang::befehl;
                case Ausgang::zurueck: offen = false; break;
                // In the bar, offen stays true, so the neighbour's box drops at once. In a box,
                // Left closes just the submenu.
                case Ausgang::links:
                    if (bar) waehle(-1);
                    else offen = false;
                    break;
                case Ausgang::rechts:
                    // A box cannot move sideways, so it hands Right on until the bar gets it and
                    // steps to the next entry.
                    if (!bar) return Ausgang::rechts;
                    waehle(+1);
                    break;
                case Ausgang::weiter:
                    // The event is handled below as if this level had read it, and offen is
                    // cleared so that it alone decides whether a box opens again.
                    e = weiter;
                    habeEreignis = true;
                    offen = false;
                    break;
            }
            // Goes back to drop the next box without waiting for input. If the new entry has no
            // submenu, the test above fails and an event is read, while offen stays true for the
            // entries after it.
            if (!habeEreignis && offen) continue;
        }
        if (!habeEreignis) getEvent(e);
        habeEreignis = false;

        if (e.what & evMouse) {
            bool hier = mouseInView(e.where);
            TMenuItem* item = hier ? itemAt(e.where) : nullptr;
            if (hier) {
                if (e.what == evMouseUp) {
                    // A release counts just on the highlighted entry, which the press or drag
                    // before it has set.
                    if (item && item == current) {
                        if (item->subMenu) offen = true;
                        else if (waehlbar(item)) {
                            befehl = item->command;
                            return Ausgang::befehl;
                        }
                    }
                } else if (e.what != evMouseAuto || e.buttons) {
                    if (item && item != current) {
                        current = item;
                        drawView();
                    }
                    // Pressing or dragging onto an entry opens its submenu; moving with no button
                    // down just highlights it.
                    if (item && item->subMenu && (e.what == evMouseDown || e.buttons)) offen = true;
                }
                continue;
            }
            // The mouse is over a menu further up the chain. The loop decides here whether that
            // level should have the event, which means closing this box.
            if (parentMenu && parentMenu->istInMenuekette(e.where)) {
                bool andererEintrag = true;
                for (TMenuView* m = parentMenu; m; m = m->parentMenu) {
                    if (m->mouseInView(e.where)) {
                        // The nearest menu under the mouse counts. A press is always handed up,
                        // even on the entry whose box is already open.
                        andererEintrag = m->itemAt(e.where) != m->current || e.what == evMouseDown;
                        break;
                    }
                }
                if (e.what == evMouseMove && !e.buttons) continue;
                if (e.what == evMouseAuto) continue;
                // Releasing over the entry that opened this box leaves it open, so a simple click
                // on the bar drops a box that stays.
                if (e.what == evMouseUp && !andererEintrag) continue;
                if (andererEintrag || e.what == evMouseUp) {
                    weiter_ = e;
                    return Ausgang::weiter;
                }
                continue;
            }
            // A press outside the chain closes everything with command 0. A release outside ends
            // the bar's loop, but a box ignores it and stays open.
            if (e.what == evMouseDown) return Ausgang::befehl;
            if (e.what == evMouseUp && bar) return Ausgang::befehl;
            continue;
        }

        if (e.what == evKeyDown) {
            uint16_t k = e.keyCode;
            switch (k) {
                case kbUp:
                    if (!bar) waehle(-1);
                    continue;
                case kbDown:
                    if (bar) offen = true;
                    else waehle(+1);
                    continue;
                case kbLeft:
                    if (bar) waehle(-1);
                    else return Ausgang::links;
                    continue;
                case kbRight:
                    if (bar) waehle(+1);
                    else if (current && current->subMenu) offen = true;
                    else return Ausgang::rechts;
                    continue;
                case kbHome:
                case kbEnd:
                    if (!bar && menu && !menu->items.empty()) {
                        // With current cleared, waehle(+1) lands on the first entry and waehle(-1)
                        // on the last, separators passed over.
                        current = nullptr;
                        waehle(k == kbHome ? +1 : -1);
                    }
                    continue;
                case kbEnter:
                    if (current && current->subMenu) offen = true;
                    else if (waehlbar(current)) {
                        befehl = current->command;
                        return Ausgang::befehl;
                    }
                    continue;
                // From a box, zurueck leaves the parent's loop running with its entry still
                // highlighted; in the bar there is no level left to go back to.
                case kbEsc: return bar ? Ausgang::befehl : Ausgang::zurueck;
                case kbF10: return Ausgang::befehl;
                default: break;
            }
            if (uint8_t alt = zeichenFuerAltCode(k)) {
                if (bar) {
                    // The bar's own hot keys come before short cuts that use the same Alt key.
                    if (TMenuItem* item = findItem(alt)) {
                        current = item;
                        offen = true;
                        drawView();
                    } else if (TMenuItem* kurz = hotKey(k)) {
                        befehl = kurz->command;
                        return Ausgang::befehl;
                    }
                    continue;
                }
                // Each box hands the Alt key to its parent in turn, until the bar looks it up.
                weiter_ = e;
                return Ausgang::weiter;
            }
            if (e.charCode() >= ' ') {
                // The highlight moves even to a disabled item, but just an enabled one ends the
                // loop with its command.
                if (TMenuItem* item = findItem(e.charCode())) {
                    current = item;
                    drawView();
                    if (item->subMenu) offen = true;
                    else if (waehlbar(item)) {
                        befehl = item->command;
                        return Ausgang::befehl;
                    }
                }
                continue;
            }
            // A short cut chooses its command even while a menu is open.
            TMenuView* oben = this;
            while (oben->parentMenu) oben = oben->parentMenu;
            // The search starts at the topmost menu, so items outside the open box are reached
            // too. hotKey returns enabled items only, so no further test is needed.
            if (TMenuItem* item = oben->hotKey(k)) {
                befehl = item->command;
                return Ausgang::befehl;
            }
            continue;
        }

        if (e.what == evCommand) {
            // A command from elsewhere (the status line) closes the menu and is handled after it.
            if (e.command != cmMenu) putEvent(e);
            // cmMenu is dropped instead of being put back, because handleEvent would open the menu
            // again on it.
            return Ausgang::befehl;
        }
    }
}

// Works outside the loop: only the bar starts a menu from mouse, key or cmMenu. The event is then
// replaced by the chosen command, or cleared when there is none.
void TMenuView::handleEvent(TEvent& event) {
    TView::handleEvent(event);
    if (!menu) return;
    switch (event.what) {
        case evMouseDown: {
            if (!istMenueleiste()) break;
            TMenuItem* item = itemAt(event.where);
            // The loop gets a copy of the press as its first event, so the same click that opens
            // the menu also picks the entry and can turn into a drag.
            TEvent start = event;
            uint16_t befehl = starte(item, item != nullptr, &start);
            if (befehl && commandEnabled(befehl)) event = TEvent::befehl(befehl);
            else clearEvent(event);
            break;
        }
        case evKeyDown: {
            if (!istMenueleiste()) break;
            if (event.keyCode == kbF10) {
                uint16_t befehl = starte(nullptr, false, nullptr);
                if (befehl && commandEnabled(befehl)) event = TEvent::befehl(befehl);
                else clearEvent(event);
                break;
            }
            if (uint8_t alt = zeichenFuerAltCode(event.keyCode)) {
                if (TMenuItem* item = findItem(alt)) {
                    uint16_t befehl = starte(item, true, nullptr);
                    if (befehl && commandEnabled(befehl)) event = TEvent::befehl(befehl);
                    else clearEvent(event);
                    break;
                }
            }
            // A short cut sends its command without opening the menu. An unknown key leaves the
            // event as it was.
            if (TMenuItem* item = hotKey(event.keyCode)) event = TEvent::befehl(item->command);
            break;
        }
        case evCommand:
            if (event.command == cmMenu && istMenueleiste()) {
                uint16_t befehl = starte(nullptr, false, nullptr);
                if (befehl && commandEnabled(befehl)) event = TEvent::befehl(befehl);
                else clearEvent(event);
            }
            break;
        case evBroadcast:
            // Redraws just when a flag really changed.
            if (event.command == cmCommandSetChanged && updateMenu(menu)) drawView();
            break;
        default: break;
    }
}

// --- TMenuBar

TMenuBar::TMenuBar(const TRect& bounds, std::unique_ptr<TMenu> m)
    : TMenuView(bounds, m.get()), eigenesMenue(std::move(m)) {
    growMode = gfGrowHiX;
    options |= ofPreProcess;
}

TMenuBar::~TMenuBar() = default;

// Each entry takes its name plus a blank on both sides, starting in column 1. A first name of
// length 4 covers columns 1 to 6, and the next entry starts at 7.
TRect TMenuBar::getItemRect(TMenuItem* item) {
    int x = 1;
    if (menu) {
        for (auto& i : menu->items) {
            int breite = cstrLen(i->name) + 2;
            if (i.get() == item) return TRect(x, 0, x + breite, 1);
            x += breite;
        }
    }
    return TRect(0, 0, 0, 0);
}

void TMenuBar::draw() {
    TDrawBuffer b;
    uint16_t normal = getColor(farbeNormal);
    b.moveChar(0, ' ', static_cast<uint8_t>(normal & 0xFF), size.x);
    if (menu) {
        int x = 1;
        for (auto& item : menu->items) {
            if (item->istTrennlinie()) continue;
            int breite = cstrLen(item->name) + 2;
            // An entry that would not fit whole is left out, together with those after it.
            if (x + breite > size.x) break;
            // The highlight needs a running loop as well as a match with current.
            uint16_t farbe = getColor(farbeFuer(item.get(), laeuft() && item.get() == current));
            b.moveChar(x, ' ', static_cast<uint8_t>(farbe & 0xFF), breite);
            b.moveCStr(x + 1, item->name, farbe);
            x += breite;
        }
    }
    writeLine(0, 0, size.x, 1, b);
}

// --- TMenuBox

namespace {

// The width of the text of an item: name, then two spaces and the short cut text, or the
// submenu mark.
int textbreite(const TMenuItem& item) {
    int n = cstrLen(item.name);
    if (!item.param.empty()) n += 2 + static_cast<int>(item.param.size());
    if (item.subMenu) n += 2;
    return n;
}

}  // namespace

TMenuBox::TMenuBox(const TRect& bounds, TMenu* m, TMenuView* parent) : TMenuView(bounds, m, parent) {
    state |= sfShadow;
    options |= ofPreProcess;
}

// The height is two frame rows plus one per item, separators included. A name of 4 with a short
// cut text of 2 gives 4 + 2 + 2 + 4 = 12 columns; at x = 75 on an 80 column screen the box moves
// left to 68.
TRect TMenuBox::passendeGrenzen(TMenu* menu, TPoint wo, const TRect& grenzen) {
    int breite = 10;
    int hoehe = 2;
    if (menu) {
        for (auto& item : menu->items) {
            breite = std::max(breite, textbreite(*item) + 4);
            ++hoehe;
        }
    }
    int x = wo.x;
    int y = wo.y;
    if (x + breite > grenzen.b.x) x = std::max(grenzen.a.x, grenzen.b.x - breite);
    if (y + hoehe > grenzen.b.y) y = std::max(grenzen.a.y, grenzen.b.y - hoehe);
    return TRect(x, y, x + breite, y + hoehe);
}

// Rows count separators too, as draw does. The frame columns are left out, so a click on the
// border hits no item.
TRect TMenuBox::getItemRect(TMenuItem* item) {
    int y = 1;
    if (menu) {
        for (auto& i : menu->items) {
            if (i.get() == item) return TRect(1, y, size.x - 1, y + 1);
            ++y;
        }
    }
    return TRect(0, 0, 0, 0);
}

void TMenuBox::draw() {
    TDrawBuffer b;
    uint16_t normal = getColor(farbeNormal);
    uint8_t rahmen = static_cast<uint8_t>(normal & 0xFF);
    int w = size.x;

    b.moveChar(0, 196, rahmen, w);
    b.putChar(0, 218);
    b.putChar(w - 1, 191);
    writeLine(0, 0, w, 1, b);

    int y = 1;
    if (menu) {
        for (auto& item : menu->items) {
            // Keeps the last row free for the bottom frame line.
            if (y >= size.y - 1) break;
            if (item->istTrennlinie()) {
                b.moveChar(0, 196, rahmen, w);
                b.putChar(0, 195);
                b.putChar(w - 1, 180);
            } else {
                uint16_t farbe = getColor(farbeFuer(item.get(), item.get() == current));
                uint8_t grund = static_cast<uint8_t>(farbe & 0xFF);
                // The fill colours the whole row, so the frame cells at both ends get the frame
                // colour back afterwards.
                b.moveChar(0, ' ', grund, w);
                b.putChar(0, 179);
                b.putAttribute(0, rahmen);
                b.putChar(w - 1, 179);
                b.putAttribute(w - 1, rahmen);
                b.moveCStr(2, item->name, farbe);
                if (item->subMenu) {
                    b.putChar(w - 3, 16);
                } else if (!item->param.empty()) {
                    // Right-aligns the short cut text with one blank before the frame: in a box 20
                    // wide, a text of 2 stands in columns 16 and 17.
                    b.moveStr(w - 2 - static_cast<int>(item->param.size()), item->param, grund);
                }
            }
            writeLine(0, y, w, 1, b);
            ++y;
        }
    }
    b.moveChar(0, 196, rahmen, w);
    b.putChar(0, 192);
    b.putChar(w - 1, 217);
    writeLine(0, size.y - 1, w, 1, b);
}

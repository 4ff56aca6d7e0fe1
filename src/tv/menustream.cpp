// Stored forms of the menu bar and the status line, as the resource builder writes them into
// "TAGMERK.TVR" (all integers little-endian, strings as length byte + code page 437 text):
//
//   bounds      4 integers: a.x, a.y, b.x, b.y
//
//   menu bar (type 60):    bounds, menu
//   menu:                  word N (number of items), N items, word index of the default
//                          item (0xFFFF: none)
//   item:                  string name (empty: separator line), word command,
//                          Boolean disabled, word key code, word help context,
//                          string short-cut text, Boolean has submenu, [menu of the submenu]
//
//   status line (type 61): bounds, word D (number of definitions), D definitions
//   definition:            word lowest help context, word highest help context,
//                          word I (number of items), I items
//   status item:           string text, word key code, word command
//
// Damaged data (counts beyond the remaining bytes, submenus nested deeper than 16 levels, a
// default index outside the menu) put the stream into a format error; nothing is guessed.
#include <memory>
#include <string>

#include "streams/stream.h"
#include "tv/menuview.h"
#include "tv/statusline.h"
#include "tv/tvstreamtypen.h"

namespace {

constexpr int maxMenuetiefe = 16;
// The fewest bytes an item can take: empty name, command, flag, key, context, empty text, flag.
constexpr int32_t kleinstesItem = 1 + 2 + 1 + 2 + 2 + 1 + 1;
constexpr int32_t kleinsteStatusdefinition = 6;
constexpr int32_t kleinsterStatuseintrag = 5;
constexpr uint16_t keinVorgabeeintrag = 0xFFFF;

TRect liesGrenzen(TStream& s) {
    int ax = s.liesInteger(), ay = s.liesInteger(), bx = s.liesInteger(), by = s.liesInteger();
    return TRect(ax, ay, bx, by);
}

void schreibeGrenzen(TStream& s, const TRect& r) {
    s.schreibeInteger(static_cast<int16_t>(r.a.x));
    s.schreibeInteger(static_cast<int16_t>(r.a.y));
    s.schreibeInteger(static_cast<int16_t>(r.b.x));
    s.schreibeInteger(static_cast<int16_t>(r.b.y));
}

bool anzahlPasst(TStream& s, uint16_t anzahl, int32_t kleinste) {
    if (static_cast<int64_t>(anzahl) * kleinste <= s.restbytes()) return true;
    s.setzeFehler(ty_Streamstatus::formatfehler, "Die Anzahl der gespeicherten Einträge ist unmöglich.");
    return false;
}

std::unique_ptr<TMenu> liesMenue(TStream& s, int tiefe) {
    auto menu = std::make_unique<TMenu>();
    if (tiefe > maxMenuetiefe) {
        s.setzeFehler(ty_Streamstatus::formatfehler, "Die Menüs sind zu tief verschachtelt.");
        return menu;
    }
    uint16_t n = s.liesWort();
    if (!s.ok() || !anzahlPasst(s, n, kleinstesItem)) return menu;
    for (uint16_t i = 0; i < n && s.ok(); ++i) {
        auto item = std::make_unique<TMenuItem>();
        item->name = s.liesString();
        item->command = s.liesWort();
        item->disabled = s.liesBoolean();
        item->keyCode = s.liesWort();
        item->helpCtx = s.liesWort();
        item->param = s.liesString();
        if (s.liesBoolean()) item->subMenu = liesMenue(s, tiefe + 1);
        menu->items.push_back(std::move(item));
    }
    uint16_t vorgabe = s.liesWort();
    if (!s.ok()) return menu;
    if (vorgabe != keinVorgabeeintrag) {
        if (vorgabe >= menu->items.size()) {
            s.setzeFehler(ty_Streamstatus::formatfehler, "Der Vorgabeeintrag eines Menüs fehlt.");
            return menu;
        }
        menu->deflt = menu->items[vorgabe].get();
    }
    return menu;
}

void schreibeMenue(TStream& s, const TMenu* menu) {
    if (!menu) {
        s.schreibeWort(0);
        s.schreibeWort(keinVorgabeeintrag);
        return;
    }
    s.schreibeWort(static_cast<uint16_t>(menu->items.size()));
    uint16_t vorgabe = keinVorgabeeintrag;
    for (std::size_t i = 0; i < menu->items.size(); ++i) {
        const TMenuItem& item = *menu->items[i];
        if (&item == menu->deflt) vorgabe = static_cast<uint16_t>(i);
        s.schreibeString(item.name);
        s.schreibeWort(item.command);
        s.schreibeBoolean(item.disabled);
        s.schreibeWort(item.keyCode);
        s.schreibeWort(item.helpCtx);
        s.schreibeString(item.param);
        s.schreibeBoolean(item.subMenu != nullptr);
        if (item.subMenu) schreibeMenue(s, item.subMenu.get());
    }
    s.schreibeWort(vorgabe);
}

std::vector<std::unique_ptr<TStatusDef>> liesDefinitionen(TStream& s) {
    std::vector<std::unique_ptr<TStatusDef>> defs;
    uint16_t n = s.liesWort();
    if (!s.ok() || !anzahlPasst(s, n, kleinsteStatusdefinition)) return defs;
    for (uint16_t i = 0; i < n && s.ok(); ++i) {
        auto def = std::make_unique<TStatusDef>();
        def->min = s.liesWort();
        def->max = s.liesWort();
        uint16_t k = s.liesWort();
        if (!s.ok() || !anzahlPasst(s, k, kleinsterStatuseintrag)) break;
        for (uint16_t j = 0; j < k && s.ok(); ++j) {
            TStatusItem item;
            item.text = s.liesString();
            item.keyCode = s.liesWort();
            item.command = s.liesWort();
            def->items.push_back(std::move(item));
        }
        defs.push_back(std::move(def));
    }
    return defs;
}

}  // namespace

TMenuBar::TMenuBar(TStream& s) : TMenuBar(TRect(), nullptr) {
    setBounds(liesGrenzen(s));
    eigenesMenue = liesMenue(s, 0);
    menu = eigenesMenue.get();
}

uint16_t TMenuBar::streamTyp() const { return stTMenuBar; }

void TMenuBar::store(TStream& s) const {
    schreibeGrenzen(s, getBounds());
    schreibeMenue(s, menu);
}

TStatusLine::TStatusLine(TStream& s) : TStatusLine(TRect(), {}) {
    setBounds(liesGrenzen(s));
    defs = liesDefinitionen(s);
    findItems();
}

uint16_t TStatusLine::streamTyp() const { return stTStatusLine; }

void TStatusLine::store(TStream& s) const {
    schreibeGrenzen(s, getBounds());
    s.schreibeWort(static_cast<uint16_t>(defs.size()));
    for (const auto& def : defs) {
        s.schreibeWort(def->min);
        s.schreibeWort(def->max);
        s.schreibeWort(static_cast<uint16_t>(def->items.size()));
        for (const TStatusItem& item : def->items) {
            s.schreibeString(item.text);
            s.schreibeWort(item.keyCode);
            s.schreibeWort(item.command);
        }
    }
}

void registriereTvStreamtypen(TStreamRegistry& registry) {
    registry.registriere<TMenuBar>(stTMenuBar, "TMenuBar");
    registry.registriere<TStatusLine>(stTStatusLine, "TStatusLine");
}

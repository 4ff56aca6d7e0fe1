#pragma once
// The menu tree: a menu is a list of items; an item either sends a command or opens a submenu.
// Names hold "~" around their hot key ("~D~atei"); an empty name is a separator line. The short
// cut (`keyCode`) sends the command from anywhere; `param` is the text shown for it ("F2").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TMenu;

struct TMenuItem {
    std::string name;
    uint16_t command = 0;
    bool disabled = false;
    uint16_t keyCode = 0;
    uint16_t helpCtx = 0;
    std::string param;
    std::unique_ptr<TMenu> subMenu;

    bool istTrennlinie() const { return name.empty(); }
};

struct TMenu {
    std::vector<std::unique_ptr<TMenuItem>> items;
    // The item selected when the menu opens (nullptr: the first).
    TMenuItem* deflt = nullptr;
};

// Builders: newItem("~N~eu", "F3", kbF3, cmNew, hcNoContext) and newSubMenu("~D~atei", 0, menu).
std::unique_ptr<TMenuItem> newItem(std::string name, std::string param, uint16_t keyCode, uint16_t command,
                                   uint16_t helpCtx = 0);
std::unique_ptr<TMenuItem> newSubMenu(std::string name, uint16_t helpCtx, std::unique_ptr<TMenu> menu);
std::unique_ptr<TMenuItem> newLine();
std::unique_ptr<TMenu> newMenu(std::vector<std::unique_ptr<TMenuItem>> items);

// Builds a menu from items in one expression: menuAus(newItem(...), newLine(), ...).
template <class... Items>
std::unique_ptr<TMenu> menuAus(Items&&... items) {
    std::vector<std::unique_ptr<TMenuItem>> liste;
    (liste.push_back(std::forward<Items>(items)), ...);
    return newMenu(std::move(liste));
}

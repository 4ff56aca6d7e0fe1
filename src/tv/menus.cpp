/*
 * Builds menu trees from the inside out: each function returns an owning pointer, which is moved
 * into the enclosing item or menu.
 */
#include "tv/menus.h"

std::unique_ptr<TMenuItem> newItem(std::string name, std::string param, uint16_t keyCode, uint16_t command,
                                   uint16_t helpCtx) {
    auto item = std::make_unique<TMenuItem>();
    item->name = std::move(name);
    item->param = std::move(param);
    item->keyCode = keyCode;
    item->command = command;
    item->helpCtx = helpCtx;
    return item;
}

// The command stays 0, since this item opens its submenu instead.
std::unique_ptr<TMenuItem> newSubMenu(std::string name, uint16_t helpCtx, std::unique_ptr<TMenu> menu) {
    auto item = std::make_unique<TMenuItem>();
    item->name = std::move(name);
    item->helpCtx = helpCtx;
    item->subMenu = std::move(menu);
    return item;
}

// A default item has an empty name, which is what istTrennlinie() tests.
std::unique_ptr<TMenuItem> newLine() { return std::make_unique<TMenuItem>(); }

std::unique_ptr<TMenu> newMenu(std::vector<std::unique_ptr<TMenuItem>> items) {
    auto menu = std::make_unique<TMenu>();
    menu->items = std::move(items);
    return menu;
}

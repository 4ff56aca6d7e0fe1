#pragma once
// The menu views: TMenuBar (the top line), TMenuBox (a drop-down box) and their common base
// TMenuView with the menu loop. Keyboard: F10 opens the bar, Alt with a hot key opens an
// entry, arrows move, Enter chooses, Esc goes back one level, a hot key letter chooses in an
// open box. Mouse: press and release on an entry chooses it, a press outside closes. A chosen
// enabled command is sent as an evCommand event; short cuts of enabled items send their
// command at any time. The highlighted item's help context is the menu's help context, so the
// status line shows its hint.
#include <memory>

#include "streams/streamable.h"
#include "tv/menus.h"
#include "tv/view.h"

class TMenuView : public TView {
public:
    TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu = nullptr);

    // Runs the menu loop; returns the command chosen (0 for none).
    uint16_t execute() override;
    void handleEvent(TEvent& event) override;
    uint16_t getHelpCtx() override;
    TPalette getPalette() const override;

    // The item with this hot key (the letter in upper case) in this menu.
    TMenuItem* findItem(uint8_t ch);
    // The enabled item with this short cut anywhere in the tree below `menu`.
    TMenuItem* hotKey(uint16_t keyCode);
    // The screen area of an item of this view (in its own coordinates).
    virtual TRect getItemRect(TMenuItem* item);
    // A box for a submenu of an item of this view.
    virtual std::unique_ptr<TMenuView> newSubView(const TRect& bounds, TMenu* menu, TMenuView* parent);
    // Refreshes the disabled flags from the command set; true when one changed.
    bool updateMenu(TMenu* menu);

    TMenu* menu;
    TMenuView* parentMenu;
    TMenuItem* current = nullptr;

    // Opens the menu bar as F10 does (offen: with the current item's box dropped).
    uint16_t starte(TMenuItem* item, bool offen, const TEvent* startEreignis);

protected:
    // The item under the mouse position (screen coordinates), nullptr when none.
    TMenuItem* itemAt(TPoint wo);
    void waehle(int richtung);
    bool istMenueleiste() const { return parentMenu == nullptr && size.y == 1; }
    bool laeuft() const { return laeuft_; }

private:
    // How a menu loop ended: a command was chosen (or the menu closed, command 0), Esc went
    // back one level, Left or Right asked the menu bar to move, or an event is left for the
    // parent menu to handle.
    enum class Ausgang { befehl, zurueck, links, rechts, weiter };
    Ausgang laufe(uint16_t& befehl);
    bool istInMenuekette(TPoint wo) const;
    bool waehlbar(const TMenuItem* item) const;
    TRect untermenueGrenzen(TMenuItem* item);

    Ausgang ausgang_ = Ausgang::befehl;
    TEvent weiter_;
    TEvent start_;
    bool hatStart_ = false;
    bool startOffen_ = false;
    bool laeuft_ = false;

    friend class TMenuBar;
};

class TMenuBar : public TMenuView, public TStreamable {
public:
    TMenuBar(const TRect& bounds, std::unique_ptr<TMenu> menu);
    // Reads the stored form (see menustream.cpp).
    explicit TMenuBar(TStream& s);
    ~TMenuBar() override;

    void draw() override;
    TRect getItemRect(TMenuItem* item) override;
    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

    std::unique_ptr<TMenu> eigenesMenue;
};

class TMenuBox : public TMenuView {
public:
    TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

    void draw() override;
    TRect getItemRect(TMenuItem* item) override;
    // Bounds for a box of this menu whose top left corner is near `wo`, kept on the screen
    // `grenzen`.
    static TRect passendeGrenzen(TMenu* menu, TPoint wo, const TRect& grenzen);
};

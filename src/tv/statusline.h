#pragma once
// TStatusLine: the bottom line. It holds definitions, each a help-context range with a list of
// items (text, key, command); the items of the first definition whose range holds the current
// help context are shown. An item's key sends its command from anywhere (also without text);
// a click on an item sends it too. After the items the hint for the context is shown. Drawing
// the status line sends the screen to the terminal at once. After definitions are removed,
// findItems() must run before the next draw.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "streams/streamable.h"
#include "tv/view.h"

struct TStatusItem {
    std::string text;
    uint16_t keyCode = 0;
    uint16_t command = 0;
};

struct TStatusDef {
    uint16_t min = 0;
    uint16_t max = 0xFFFF;
    std::vector<TStatusItem> items;
};

class TStatusLine : public TView, public TStreamable {
public:
    TStatusLine(const TRect& bounds, std::vector<std::unique_ptr<TStatusDef>> defs);
    // Reads the stored form (see menustream.cpp).
    explicit TStatusLine(TStream& s);

    void draw() override;
    void handleEvent(TEvent& event) override;
    TPalette getPalette() const override;
    // A hint for a help context, shown after the items; none by default.
    virtual std::string hint(uint16_t aHelpCtx);
    // Follows the help context of the top view; draws when it changed.
    void update();
    // Chooses the items for the current help context again (after the definitions changed).
    void findItems();
    // The first definition holding `aHelpCtx`, or nullptr.
    TStatusDef* findeDefinition(uint16_t aHelpCtx);

    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

    std::vector<std::unique_ptr<TStatusDef>> defs;
    // The items shown: those of one definition, or nullptr for none.
    const std::vector<TStatusItem>* items = nullptr;
    uint16_t aktuellerKontext = 0;

private:
    const TStatusItem* itemAt(int x);
    const std::vector<TStatusItem>* gezeichnet_ = nullptr;
    void zeichneMit(const TStatusItem* markiert);
};

std::unique_ptr<TStatusDef> newStatusDef(uint16_t min, uint16_t max, std::vector<TStatusItem> items);

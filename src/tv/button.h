#pragma once
// TButton: sends its command (or broadcasts it) when pressed by a click, its hot key, the
// space bar while focused, or Enter when it is the default button.
#include <string>

#include "streams/streamable.h"
#include "tv/view.h"

enum : uint8_t {
    bfNormal = 0x00,
    bfDefault = 0x01,
    bfLeftJust = 0x02,
    bfBroadcast = 0x04,
    bfGrabFocus = 0x08,
};

class TButton : public TView, public TStreamable {
public:
    TButton(const TRect& bounds, std::string title, uint16_t command, uint8_t flags);
    explicit TButton(TStream& s);

    void draw() override;
    TPalette getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(uint16_t aState, bool enable) override;
    // A focused button takes over Enter from the default button while it has the focus.
    void makeDefault(bool enable);
    virtual void press();

    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

    std::string title;
    uint16_t command;
    uint8_t flags;
    bool amDefault;
};

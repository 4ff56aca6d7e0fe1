#pragma once
// TDialog: a window for controls, in the gray dialog colours. Esc cancels, Enter presses the
// default button; while it runs modally the commands OK, Cancel, Yes and No end it, unless
// they are disabled.
#include <string>

#include "streams/streamable.h"
#include "tv/window.h"

class TDialog : public TWindow, public TStreamable {
public:
    TDialog(const TRect& bounds, std::string title);
    // The stored form: see widgetstreams.h.
    explicit TDialog(TStream& s);

    TPalette getPalette() const override;
    void handleEvent(TEvent& event) override;
    // Cancel always closes; any other command asks every control.
    bool valid(uint16_t command) override;

    uint16_t streamTyp() const override;
    void store(TStream& s) const override;
};

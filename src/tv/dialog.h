#pragma once
// TDialog: a window for controls, in the gray dialog colours. Esc cancels, Enter presses the
// default button; while it runs modally the commands OK, Cancel, Yes and No end it.
#include <string>

#include "tv/window.h"

class TDialog : public TWindow {
public:
    TDialog(const TRect& bounds, std::string title);

    TPalette getPalette() const override;
    void handleEvent(TEvent& event) override;
    // Cancel always closes; any other command asks every control.
    bool valid(uint16_t command) override;
};

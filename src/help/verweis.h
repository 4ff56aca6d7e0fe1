#pragma once
// A link button of a help page: a one-line view over the shown text of a link. Pressing it (a
// click while it is focused, Enter or the space bar) puts cmHilfeVerweis with the button as its
// info into the event queue; the help window then shows the page of `ziel`.
#include <cstdint>
#include <string>

#include "tv/view.h"

enum : uint16_t {
    cmHilfeVerweis = 243,
    cmHilfeZurueck = 246,
};

class ty_Verweis : public TView {
public:
    // `text` and `ziel` are cut to 80 characters.
    ty_Verweis(const TRect& grenzen, const std::string& gezeigt, const std::string& thema);

    // " " + text + " " in the link colours: normal, focused (» «) or selected while the window is
    // not focused ([ ]), the markers only where the display needs them.
    void draw() override;
    TPalette getPalette() const override;
    void setState(uint16_t aState, bool enable) override;
    void handleEvent(TEvent& event) override;
    void druecke();

    std::string text;
    std::string ziel;
};

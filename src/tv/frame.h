#pragma once
// TFrame: the border of a window with its title, number, close icon "[■]" (top left) and zoom
// icon "[↑]" or "[↕]" (top right). An active window has a double line, a passive one a single
// line. Mouse: the close icon sends cmClose, the zoom icon or a double click on the top line
// cmZoom, dragging the top line moves the window, dragging the bottom right corner resizes it.
#include "tv/view.h"

class TFrame : public TView {
public:
    explicit TFrame(const TRect& bounds);

    void draw() override;
    void handleEvent(TEvent& event) override;
    void setState(uint16_t aState, bool enable) override;
    TPalette getPalette() const override;
};

#pragma once
// TDesktop: the group of windows between the menu bar and the status line, with its
// background. It arranges tileable windows side by side (tile) or stacked (cascade) and
// moves between windows with cmNext (F6) and cmPrev (Shift+F6).
#include "tv/group.h"

class TBackground : public TView {
public:
    TBackground(const TRect& bounds, uint8_t pattern);
    void draw() override;
    TPalette getPalette() const override;

    uint8_t pattern;
};

class TDesktop : public TGroup {
public:
    explicit TDesktop(const TRect& bounds);

    virtual std::unique_ptr<TBackground> initBackground(const TRect& bounds);
    // Arranges the visible tileable windows in `r` (desktop coordinates): side by side in
    // columns of as equal size as possible; too many for their minimum size leaves them.
    void tile(const TRect& r);
    // Stacks them with one column and row of offset each, the top one lowest and rightmost.
    void cascade(const TRect& r);
    void handleEvent(TEvent& event) override;
    void shutDownBackground();

    // Pattern character of the background (code page 437 176 "░").
    static uint8_t defaultBkgrnd;
    TBackground* background = nullptr;
};

#pragma once
// TScroller: a view onto a larger area (limit) of which it shows the part from delta on,
// kept in step with its scroll bars.
#include "tv/scrollbar.h"
#include "tv/view.h"

class TScroller : public TView {
public:
    TScroller(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

    TPalette getPalette() const override;
    void handleEvent(TEvent& event) override;
    void changeBounds(const TRect& bounds) override;
    void setState(uint16_t aState, bool enable) override;

    void scrollTo(int x, int y);
    void setLimit(int x, int y);
    virtual void scrollDraw();
    void checkDraw();

    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;
    TPoint delta;
    TPoint limit;

private:
    void zeigeBalken(TScrollBar* balken);
    int drawLock = 0;
    bool drawFlag = false;
};

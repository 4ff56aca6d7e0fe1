#pragma once
// TScrollBar: vertical when one column wide, else horizontal. Its value runs from minVal to
// maxVal; a change is broadcast to the owner as cmScrollBarChanged (info: the bar).
#include "streams/streamable.h"
#include "tv/view.h"

class TWindow;

// Options of a window's standard scroll bar.
enum : uint16_t {
    sbHorizontal = 0x0000,
    sbVertical = 0x0001,
    sbHandleKeyboard = 0x0002,
};

class TScrollBar : public TView, public TStreamable {
public:
    explicit TScrollBar(const TRect& bounds);
    explicit TScrollBar(TStream& s);

    void draw() override;
    TPalette getPalette() const override;
    void handleEvent(TEvent& event) override;

    void setParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep);
    void setRange(int aMin, int aMax);
    void setStep(int aPgStep, int aArStep);
    void setValue(int aValue);
    virtual void scrollDraw();
    // The step of a part of the bar: arrows ±arStep, page areas ±pgStep.
    virtual int scrollStep(int part);

    uint16_t streamTyp() const override;
    void store(TStream& s) const override;

    int value = 0;
    int minVal = 0;
    int maxVal = 0;
    int pgStep = 1;
    int arStep = 1;

private:
    bool vertikal() const { return size.x == 1; }
    int laenge() const { return vertikal() ? size.y : size.x; }
    int zeigerPosition() const;
    int teilBei(TPoint lokal) const;
};

// Parts of a scroll bar.
enum : int {
    sbLeftArrow = 0,
    sbRightArrow = 1,
    sbPageLeft = 2,
    sbPageRight = 3,
    sbUpArrow = 4,
    sbDownArrow = 5,
    sbPageUp = 6,
    sbPageDown = 7,
    sbIndicator = 8,
};

// A scroll bar on the right (vertical) or bottom (horizontal) frame line of a window, inserted
// into it; with sbHandleKeyboard it also takes the cursor keys that the window's views pass on.
TScrollBar* standardScrollBar(TWindow& fenster, uint16_t optionen);

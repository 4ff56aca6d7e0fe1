#pragma once
// TWindow: a group with a frame and a title that can be moved, resized, zoomed and closed,
// and a number (1..9) that selects it with Alt and that digit.
#include <cstdint>
#include <memory>
#include <string>

#include "tv/frame.h"
#include "tv/group.h"

enum : uint8_t {
    wfMove = 0x01,
    wfGrow = 0x02,
    wfClose = 0x04,
    wfZoom = 0x08,
};

enum : int16_t {
    wnNoNumber = 0,
};

enum : uint8_t {
    wpBlueWindow = 0,
    wpCyanWindow = 1,
    wpGrayWindow = 2,
};

class TWindow : public TGroup {
public:
    TWindow(const TRect& bounds, std::string title, int16_t number);

    // The window asks valid(cmClose) and releases itself when allowed.
    virtual void close();
    virtual void zoom();
    // The title shown in the frame, cut to `maxSize` characters.
    virtual std::string getTitle(int maxSize);
    // A frame for the bounds; a window without frame returns nullptr.
    virtual std::unique_ptr<TFrame> initFrame(const TRect& bounds);

    void handleEvent(TEvent& event) override;
    void setState(uint16_t aState, bool enable) override;
    void sizeLimits(TPoint& min, TPoint& max) override;
    TPalette getPalette() const override;
    // Scroll bars and the like: a view for the window's inside that follows its size.
    TRect innenflaeche() const;

    // The smallest size of a window.
    static TPoint minWinSize;

    uint8_t flags = wfMove | wfGrow | wfClose | wfZoom;
    TRect zoomRect;
    int16_t number;
    uint8_t palette = wpBlueWindow;
    TFrame* frame = nullptr;
    std::string title;
};

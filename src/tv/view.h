#pragma once
// TView: a rectangle of the screen that draws itself and reacts to events. Every window,
// dialog, control, menu and the status line is a view; groups (TGroup) own and arrange views.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "tv/commands.h"
#include "tv/drawbuffer.h"
#include "tv/events.h"
#include "tv/geometry.h"
#include "tv/palette.h"

class TGroup;

// State flags.
enum : uint16_t {
    sfVisible = 0x001,
    sfCursorVis = 0x002,
    sfCursorIns = 0x004,
    sfShadow = 0x008,
    sfActive = 0x010,
    sfSelected = 0x020,
    sfFocused = 0x040,
    sfDragging = 0x080,
    sfDisabled = 0x100,
    sfModal = 0x200,
    sfDefault = 0x400,
    sfExposed = 0x800,
};

// Options.
enum : uint16_t {
    ofSelectable = 0x001,
    ofTopSelect = 0x002,
    ofFirstClick = 0x004,
    ofFramed = 0x008,
    ofPreProcess = 0x010,
    ofPostProcess = 0x020,
    ofBuffered = 0x040,
    ofTileable = 0x080,
    ofCenterX = 0x100,
    ofCenterY = 0x200,
    ofCentered = 0x300,
    ofValidate = 0x400,
};

// How a view follows a change of its owner's size.
enum : uint8_t {
    gfGrowLoX = 0x01,
    gfGrowLoY = 0x02,
    gfGrowHiX = 0x04,
    gfGrowHiY = 0x08,
    gfGrowAll = 0x0F,
    gfGrowRel = 0x10,
};

// How a view may be dragged.
enum : uint8_t {
    dmDragMove = 0x01,
    dmDragGrow = 0x02,
    dmLimitLoX = 0x10,
    dmLimitLoY = 0x20,
    dmLimitHiX = 0x40,
    dmLimitHiY = 0x80,
    dmLimitAll = 0xF0,
};

// Help contexts of the framework; the program numbers its own from 1.
enum : uint16_t {
    hcNoContext = 0,
};

class TView {
public:
    explicit TView(const TRect& bounds);
    virtual ~TView();
    TView(const TView&) = delete;
    TView& operator=(const TView&) = delete;

    // --- geometry (origin relative to the owner)
    TRect getBounds() const;
    TRect getExtent() const { return TRect(0, 0, size.x, size.y); }
    // The part of the view that its owners leave visible, in the view's own coordinates.
    TRect getClipRect() const;
    TPoint makeGlobal(TPoint p) const;
    TPoint makeLocal(TPoint p) const;
    bool mouseInView(TPoint mouse) const;
    bool containsMouse(const TEvent& event) const;
    void locate(TRect bounds);
    void moveTo(int x, int y);
    void growTo(int x, int y);
    void setBounds(const TRect& bounds);
    virtual void changeBounds(const TRect& bounds);
    virtual void calcBounds(TRect& bounds, TPoint delta);
    virtual void sizeLimits(TPoint& min, TPoint& max);
    // Moves or resizes the view with the mouse (until the button is released) or with the
    // keyboard (arrows move, Ctrl+arrows resize, or arrows resize when only dmDragGrow is
    // given; Enter keeps the place, Esc restores it).
    virtual void dragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

    // --- drawing
    virtual void draw();
    // Draws the view on the screen now, if any part of it can be seen.
    void drawView();
    bool exposed() const;
    void writeBuf(int x, int y, int w, int h, std::span<const TCell> cells);
    void writeLine(int x, int y, int w, int h, const TDrawBuffer& buffer);
    void writeChar(int x, int y, uint8_t ch, uint8_t colorIndex, int count);
    void writeStr(int x, int y, std::string_view text, uint8_t colorIndex);
    virtual TPalette getPalette() const;
    // The attribute of a colour index, mapped through the palettes of the view and its owners.
    uint8_t mapColor(uint8_t index) const;
    // Two colour indices (low byte, high byte) mapped to two attributes in the same order.
    uint16_t getColor(uint16_t colors) const;

    // --- cursor
    void setCursor(int x, int y);
    void showCursor();
    void hideCursor();
    void normalCursor();
    void blockCursor();
    void drawCursor();

    // --- events
    virtual void handleEvent(TEvent& event);
    void clearEvent(TEvent& event);
    virtual void getEvent(TEvent& event);
    virtual void putEvent(const TEvent& event);
    virtual bool eventAvail();
    // Waits for an event of the kinds in `mask` (other events are dropped); false when the
    // mouse button was released.
    bool mouseEvent(TEvent& event, uint16_t mask);
    void keyEvent(TEvent& event);
    virtual uint16_t getHelpCtx();

    // --- state
    virtual void setState(uint16_t aState, bool enable);
    bool getState(uint16_t aState) const { return (state & aState) == aState; }
    void select();
    bool focus();
    void show();
    void hide();
    void makeFirst();
    void putInFrontOf(TView* target);
    // The view above this one in its owner's stacking order (nullptr for the topmost), and
    // the one below it.
    TView* nextView() const;
    TView* prevView() const;
    // The innermost modal view (the view whose execute() loop is running).
    static TView* TopView();

    // --- modal execution and validation
    virtual uint16_t execute();
    virtual void endModal(uint16_t command);
    virtual bool valid(uint16_t command);

    // --- data transfer (dialog records, in tab order)
    virtual std::size_t dataSize();
    virtual void getData(std::span<std::byte> rec);
    virtual void setData(std::span<const std::byte> rec);

    // --- life cycle
    virtual void awaken();
    // Removes the view from its owner (if any) and releases it when the owner held it.
    void shutDown();

    // --- command sets (one set for the whole program)
    static bool commandEnabled(uint16_t command);
    static void enableCommand(uint16_t command);
    static void disableCommand(uint16_t command);
    static void enableCommands(const TCommandSet& commands);
    static void disableCommands(const TCommandSet& commands);
    static void getCommands(TCommandSet& commands);
    static void setCommands(const TCommandSet& commands);
    static TCommandSet& curCommandSet();
    // Set when the command set changed; the application broadcasts cmCommandSetChanged in its
    // idle time and clears it.
    static bool commandSetChanged;

    // Shadow of windows and dialogs (columns, rows), and whether markers (» «) show the
    // selection where colours cannot.
    static TPoint shadowSize;
    static bool showMarkers;
    static uint8_t shadowAttr;

    TGroup* owner = nullptr;
    TPoint origin;
    TPoint size;
    TPoint cursor;
    uint8_t growMode = 0;
    uint8_t dragMode = dmLimitLoY;
    uint16_t helpCtx = hcNoContext;
    uint16_t state = sfVisible;
    uint16_t options = 0;
    uint16_t eventMask = evMouseDown | evKeyDown | evCommand;

protected:
    // Hands a row segment of cells up to the screen (in this view's coordinates).
    void schreibeZeile(int y, int x, int anzahl, const TCell* zellen);

private:
    friend class TGroup;
    void moveGrow(TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize, uint8_t mode);
    static TView* theTopView_;
};

// Sends an event to `receiver`; returns the view that handled it (the info pointer of the
// cleared event), or nullptr.
TView* message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr);

// The character for a hot key in a text with "~" marks (in upper case), or 0.
uint8_t hotKey(std::string_view text);

#pragma once
// TListViewer: a list of `range` items in one or more columns, with a focused item moved by
// the cursor keys and the mouse. Selecting an item (double click, space) broadcasts
// cmListItemSelected. TListBox lists strings; its data is the focused item as a 16-bit word.
#include <string>
#include <vector>

#include "streams/streamable.h"
#include "tv/scrollbar.h"
#include "tv/view.h"

class TListViewer : public TView {
public:
    TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

    void draw() override;
    TPalette getPalette() const override;
    void handleEvent(TEvent& event) override;
    void changeBounds(const TRect& bounds) override;
    void setState(uint16_t aState, bool enable) override;

    virtual std::string getText(int item, int maxLen);
    virtual bool isSelected(int item);
    virtual void focusItem(int item);
    virtual void selectItem(int item);
    void focusItemNum(int item);
    void setRange(int aRange);

    TScrollBar* hScrollBar;
    TScrollBar* vScrollBar;
    int numCols;
    int topItem = 0;
    int focused = 0;
    int range = 0;

    // The cells of one column, its separator included.
    int spaltenBreite() const;

private:
    void folgeBalken();
};

class TListBox : public TListViewer, public TStreamable {
public:
    TListBox(const TRect& bounds, int numCols, TScrollBar* vScrollBar);
    // The scroll bar is stored as its index in the dialog and connected by the dialog.
    explicit TListBox(TStream& s);

    uint16_t streamTyp() const override;
    void store(TStream& s) const override;
    mutable uint16_t scrollBarIndex = 0xFFFF;

    std::string getText(int item, int maxLen) override;
    virtual void newList(std::vector<std::string> items);
    const std::vector<std::string>& list() const { return eintraege; }

    std::size_t dataSize() override;
    void getData(std::span<std::byte> rec) override;
    void setData(std::span<const std::byte> rec) override;

private:
    std::vector<std::string> eintraege;
};

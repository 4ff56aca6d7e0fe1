#pragma once
// Clusters: a group of items in columns (as many rows as the view is high). Radio buttons
// choose one item, check boxes switch each item on or off. The data is one 16-bit word.
#include <string>
#include <vector>

#include "streams/streamable.h"
#include "tv/view.h"

class TCluster : public TView, public TStreamable {
public:
    TCluster(const TRect& bounds, std::vector<std::string> strings);
    explicit TCluster(TStream& s);

    void store(TStream& s) const override;

    TPalette getPalette() const override;
    void handleEvent(TEvent& event) override;
    void setState(uint16_t aState, bool enable) override;
    std::size_t dataSize() override;
    void getData(std::span<std::byte> rec) override;
    void setData(std::span<const std::byte> rec) override;

    virtual bool mark(int item) = 0;
    virtual void press(int item) = 0;
    // The selection moved to `item` (radio buttons choose it).
    virtual void movedTo(int item);
    int anzahl() const { return static_cast<int>(strings.size()); }

    uint32_t value = 0;
    int sel = 0;
    std::vector<std::string> strings;

protected:
    // Draws with the frame of an item (" ( ) ", " [ ] ") and the mark character in its middle.
    void drawBox(std::string_view icon, char marker);
    int findSel(TPoint p) const;
    int spalteVon(int item) const;
    int zeileVon(int item) const { return item % std::max(size.y, 1); }
    void waehle(int item);
};

class TRadioButtons : public TCluster {
public:
    using TCluster::TCluster;
    uint16_t streamTyp() const override;
    void draw() override;
    bool mark(int item) override;
    void press(int item) override;
    void movedTo(int item) override;
    void setData(std::span<const std::byte> rec) override;
};

class TCheckBoxes : public TCluster {
public:
    using TCluster::TCluster;
    uint16_t streamTyp() const override;
    void draw() override;
    bool mark(int item) override;
    void press(int item) override;
};

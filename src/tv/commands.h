#pragma once
// Commands are plain 16-bit numbers; menus, the status line and buttons only send them.
// A command set says which commands are enabled: every number can be disabled.
#include <bitset>
#include <cstdint>
#include <initializer_list>

// Commands and broadcasts share one number range, so a new value must not repeat one from another
// group.
enum : uint16_t {
    cmValid = 0,
    cmQuit = 1,
    cmError = 2,
    cmMenu = 3,
    cmClose = 4,
    cmZoom = 5,
    cmResize = 6,
    cmNext = 7,
    cmPrev = 8,
    cmHelp = 9,
    // Dialog commands.
    cmOK = 10,
    cmCancel = 11,
    cmYes = 12,
    cmNo = 13,
    cmDefault = 14,
    // Editor and application commands.
    cmCut = 20,
    cmCopy = 21,
    cmPaste = 22,
    cmUndo = 23,
    cmClear = 24,
    cmTile = 25,
    cmCascade = 26,
    cmNew = 30,
    cmOpen = 31,
    cmSave = 32,
    cmSaveAs = 33,
    cmSaveAll = 34,
    cmChDir = 35,
    cmDosShell = 36,
    cmCloseAll = 37,
    cmFind = 82,
    cmReplace = 83,
    cmSearchAgain = 84,
    // Broadcasts.
    cmReceivedFocus = 50,
    cmReleasedFocus = 51,
    cmCommandSetChanged = 52,
    cmScrollBarChanged = 53,
    cmScrollBarClicked = 54,
    cmSelectWindowNum = 55,
    cmListItemSelected = 56,
    cmRecordHistory = 60,
    cmGrabDefault = 61,
    cmReleaseDefault = 62,
};

class TCommandSet {
public:
    TCommandSet() = default;
    TCommandSet(std::initializer_list<uint16_t> befehle) {
        for (auto b : befehle) enable(b);
    }
    static TCommandSet alle() {
        TCommandSet s;
        s.bits_.set();
        return s;
    }

    bool has(uint16_t befehl) const { return bits_.test(befehl); }
    void enable(uint16_t befehl) { bits_.set(befehl); }
    void disable(uint16_t befehl) { bits_.reset(befehl); }
    void enable(const TCommandSet& s) { bits_ |= s.bits_; }
    // Numbers in s that are not enabled here have no effect: {10, 11, 12} minus {11, 20} leaves
    // {10, 12}.
    void disable(const TCommandSet& s) { bits_ &= ~s.bits_; }
    // All numbers from `von` to `bis`, both included.
    void enableBereich(uint16_t von, uint16_t bis);
    void disableBereich(uint16_t von, uint16_t bis);
    bool isEmpty() const { return bits_.none(); }

    TCommandSet& operator+=(uint16_t befehl) {
        enable(befehl);
        return *this;
    }
    TCommandSet& operator-=(uint16_t befehl) {
        disable(befehl);
        return *this;
    }
    TCommandSet& operator&=(const TCommandSet& s) {
        bits_ &= s.bits_;
        return *this;
    }
    TCommandSet& operator|=(const TCommandSet& s) {
        bits_ |= s.bits_;
        return *this;
    }
    friend bool operator==(const TCommandSet& a, const TCommandSet& b) = default;

private:
    // The size covers uint16_t exactly, so no index can be out of range and test() never throws.
    // The bits take 8 KB, which counts when sets are copied.
    std::bitset<65536> bits_;
};

#pragma once
// Cells of the screen: a character in code page 437 and a PC text attribute (foreground in the
// low nibble, background in the high nibble). Views draw a line into a TDrawBuffer and write it;
// the screen buffer holds what the display driver shows.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "tv/geometry.h"

struct TCell {
    uint8_t ch = ' ';
    uint8_t attr = 0x07;
    friend bool operator==(const TCell&, const TCell&) = default;
};

class TDrawBuffer {
public:
    static constexpr int maxBreite = 256;

    // `count` copies of the character from column `indent`; attribute 0 keeps the attribute,
    // character 0 keeps the character.
    void moveChar(int indent, uint8_t ch, uint8_t attr, int count);
    // The text from column `indent`; returns the number of cells written.
    int moveStr(int indent, std::string_view text, uint8_t attr);
    // The text with "~" marks switching between the low byte of `attrs` (normal) and the high
    // byte (highlighted); the marks themselves take no cell. Returns the cells written.
    int moveCStr(int indent, std::string_view text, uint16_t attrs);
    void moveBuf(int indent, std::span<const TCell> cells);
    void putAttribute(int indent, uint8_t attr);
    void putChar(int indent, uint8_t ch);

    const TCell* data() const { return zellen_; }
    TCell& operator[](int i) { return zellen_[i]; }
    const TCell& operator[](int i) const { return zellen_[i]; }

private:
    TCell zellen_[maxBreite];
};

// The length of a text without its "~" marks.
int cstrLen(std::string_view text);

// A rectangle of cells, row by row: the whole screen or the buffer of a buffered group.
class TScreenBuffer {
public:
    TScreenBuffer() = default;
    TScreenBuffer(int breite, int hoehe) { setzeGroesse(breite, hoehe); }

    void setzeGroesse(int breite, int hoehe, TCell fuellung = {});
    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }
    TCell& at(int x, int y) { return zellen_[static_cast<size_t>(y) * breite_ + x]; }
    const TCell& at(int x, int y) const { return zellen_[static_cast<size_t>(y) * breite_ + x]; }
    std::span<TCell> zeile(int y) {
        return {zellen_.data() + static_cast<size_t>(y) * breite_, static_cast<size_t>(breite_)};
    }
    std::span<const TCell> zeile(int y) const {
        return {zellen_.data() + static_cast<size_t>(y) * breite_, static_cast<size_t>(breite_)};
    }
    void fuelle(TCell zelle);

    // Row y as code page 437 text, and its attributes (for tests and the memory driver).
    std::string text(int y) const;
    std::string attribute(int y) const;

private:
    int breite_ = 0;
    int hoehe_ = 0;
    std::vector<TCell> zellen_;
};

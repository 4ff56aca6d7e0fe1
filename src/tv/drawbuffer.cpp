/*
 * Fills single lines and whole rectangles of screen cells. The move and put methods clip at both
 * ends of the line, so a view can draw partly outside it without checking. The rectangle methods
 * set all cells at once or copy out one row.
 */
#include "tv/drawbuffer.h"

#include <algorithm>

void TDrawBuffer::moveChar(int indent, uint8_t ch, uint8_t attr, int count) {
    for (int i = std::max(indent, 0); i < indent + count && i < maxBreite; ++i) {
        if (ch != 0) zellen_[i].ch = ch;
        if (attr != 0) zellen_[i].attr = attr;
    }
}

// Columns left of 0 count in the result though nothing is stored there: "abc" at indent -1 writes
// two cells and returns 3. Attribute 0 keeps the old colours.
int TDrawBuffer::moveStr(int indent, std::string_view text, uint8_t attr) {
    int i = indent;
    for (char c : text) {
        if (i >= maxBreite) break;
        if (i >= 0) {
            zellen_[i].ch = static_cast<uint8_t>(c);
            if (attr != 0) zellen_[i].attr = attr;
        }
        ++i;
    }
    return i - indent;
}

int TDrawBuffer::moveCStr(int indent, std::string_view text, uint16_t attrs) {
    bool hell = false;
    int i = indent;
    for (char c : text) {
        if (c == '~') {
            hell = !hell;
            continue;
        }
        if (i >= maxBreite) break;
        if (i >= 0) {
            zellen_[i].ch = static_cast<uint8_t>(c);
            // With attrs 0x1F07, "~O~K" stores O with 0x1F and K with 0x07. Unlike in moveStr, an
            // attribute of 0 is written too.
            zellen_[i].attr = static_cast<uint8_t>(hell ? attrs >> 8 : attrs & 0xFF);
        }
        ++i;
    }
    return i - indent;
}

void TDrawBuffer::moveBuf(int indent, std::span<const TCell> cells) {
    int i = indent;
    for (const TCell& z : cells) {
        if (i >= maxBreite) break;
        if (i >= 0) zellen_[i] = z;
        ++i;
    }
}

void TDrawBuffer::putAttribute(int indent, uint8_t attr) {
    if (indent >= 0 && indent < maxBreite) zellen_[indent].attr = attr;
}

void TDrawBuffer::putChar(int indent, uint8_t ch) {
    if (indent >= 0 && indent < maxBreite) zellen_[indent].ch = ch;
}

int cstrLen(std::string_view text) { return static_cast<int>(text.size() - std::count(text.begin(), text.end(), '~')); }

void TScreenBuffer::setzeGroesse(int breite, int hoehe, TCell fuellung) {
    // Negative sizes become 0, which leaves a buffer without cells.
    breite_ = std::max(breite, 0);
    hoehe_ = std::max(hoehe, 0);
    zellen_.assign(static_cast<size_t>(breite_) * hoehe_, fuellung);
}

void TScreenBuffer::fuelle(TCell zelle) { std::fill(zellen_.begin(), zellen_.end(), zelle); }

std::string TScreenBuffer::text(int y) const {
    std::string s;
    // A row outside the buffer gives an empty text.
    if (y < 0 || y >= hoehe_) return s;
    for (const TCell& z : zeile(y)) s += static_cast<char>(z.ch);
    return s;
}

std::string TScreenBuffer::attribute(int y) const {
    std::string s;
    if (y < 0 || y >= hoehe_) return s;
    for (const TCell& z : zeile(y)) s += static_cast<char>(z.attr);
    return s;
}

#pragma once
// TTerminal: a scrolling view of the text in a ring buffer. Text written to it (directly or
// through a TTextStream) drops CR, breaks lines at LF, does not wrap long lines, drops the
// oldest whole lines when the buffer is full, and scrolls to the last line after each write.
#include <cstdint>
#include <string_view>

#include "tv/scroller.h"
#include "tv/terminalpuffer.h"
#include "tv/textstream.h"

class TStream;

class TTerminal : public TScroller, public TTextsenke {
public:
    TTerminal(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar, uint16_t bufSize);
    // Reads the stored form written by storeTerminal (the scroll bars are connected by the
    // owner afterwards). A damaged form leaves an empty buffer and the stream in error.
    explicit TTerminal(TStream& s);

    void draw() override;
    void schreibeText(std::string_view stueck) override;

    // The stored form, all little-endian:
    //   view:     bounds a.x, a.y, b.x, b.y (4 integers), options (word), growMode (byte),
    //             helpCtx (word)
    //   scroller: delta.x, delta.y, limit.x, limit.y (4 integers)
    //   buffer:   size (word), write position (word), read position (word), then the used
    //             bytes: from the read to the write position, or, when the text wraps, first
    //             the bytes from the buffer start to the write position, then those from the
    //             read position to the buffer end.
    void storeTerminal(TStream& s) const;

    const TTerminalPuffer& puffer() const { return text; }
    // The text of a line (0 = oldest) without its LF, at most 255 characters.
    std::string zeile(std::size_t n) const;
    std::size_t zeilenzahl() const { return text.zeilenzahl(); }
    bool queEmpty() const { return text.istLeer(); }
    // Forgets the text and scrolls to the top.
    void leere();

protected:
    // The start of the line `n` lines after the oldest one.
    uint16_t zeilenStart(std::size_t n) const;
    void aktualisiereGrenzen();

    TTerminalPuffer text;
    int laengsteZeile = 0;
    int letzteSpalte = 0;
};

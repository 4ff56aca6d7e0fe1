#pragma once
// The stored form of a help page in the resource file (stream type 1202): the text view's data
// (the terminal view's stored form: view, scroller, buffer size, write and read position, the
// used buffer bytes), then the topic of the following page as a string (length 0: none). The
// resource builder writes pages in this form; the help window's page type reads it.
#include <cstdint>
#include <string>

#include "streams/stream.h"
#include "tv/geometry.h"

inline constexpr uint16_t stHilfefenster = 1201;
inline constexpr uint16_t stHilfeseite = 1202;

// The bounds of a page inside the 80 × 23 help window.
inline TRect gibHilfeseiteGrenzen() { return TRect(1, 1, 79, 22); }

// A help page as the resource builder knows it: its text (lines separated by LF, code page
// 437, links and centring marks still in it) and the topic that follows it.
class ty_Hilfeseitenquelle : public TStreamable {
public:
    ty_Hilfeseitenquelle() = default;
    ty_Hilfeseitenquelle(std::string text, std::string naechsteSeite)
        : text(std::move(text)), naechsteSeite(std::move(naechsteSeite)) {}
    // Reads the stored form back (text of the buffer in reading order).
    explicit ty_Hilfeseitenquelle(TStream& s);

    uint16_t streamTyp() const override { return stHilfeseite; }
    // Texts that do not fit a terminal buffer (65,534 bytes) put the stream into error.
    void store(TStream& s) const override;

    std::string text;
    std::string naechsteSeite;
};

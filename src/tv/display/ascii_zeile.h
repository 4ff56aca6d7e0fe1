#pragma once
// A screen row for a terminal without UTF-8: frames and other symbols of code page 437 become
// the terminal's own line-drawing characters, umlauts are written out ("ü" as "ue", "ß" as
// "ss"). The extra letters take the place of a following blank or frame line where two of them
// stand together, so that the columns further right keep their place; where a line symbol
// follows without such room, the text before it is cut instead of the symbol.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// The line-drawing characters that terminals know without UTF-8 (the curses ACS set).
enum class ty_Liniensymbol : uint8_t {
    keins,
    waagrecht,
    senkrecht,
    obenLinks,
    obenRechts,
    untenLinks,
    untenRechts,
    teeLinks,
    teeRechts,
    teeOben,
    teeUnten,
    kreuz,
    raster,
    block,
    pfeilHoch,
    pfeilRunter,
    pfeilLinks,
    pfeilRechts,
    punkt,
    grad,
    plusMinus,
    raute,
};

struct ty_Ausgabezeichen {
    char zeichen;  // an ASCII character when symbol is keins
    ty_Liniensymbol symbol;
    std::size_t quelle;  // the cell it comes from (its colours)
};

// The row of code page 437 characters as at most `zeichen.size()` output characters.
std::vector<ty_Ausgabezeichen> gibAsciiZeile(std::span<const uint8_t> zeichen);

/*
 * Converts one row of code page 437 cells into ASCII letters and line symbols in a single pass
 * from left to right. `ueberhang` counts how many characters the output is ahead of the cells
 * read; blanks, horizontal lines and cut letters bring it back to zero. Output length equals cells
 * read plus `ueberhang` throughout, so after the final cut the row has exactly one character per
 * cell.
 */
#include "tv/display/ascii_zeile.h"

#include <array>
#include <string_view>

namespace {

using L = ty_Liniensymbol;

struct ty_Symbolzuordnung {
    uint8_t cp437;
    L symbol;
};

// Single and double lines alike: the terminal's set has one kind of line.
constexpr ty_Symbolzuordnung symbole[] = {
    {0xC4, L::waagrecht},   {0xCD, L::waagrecht},   {0xB3, L::senkrecht},   {0xBA, L::senkrecht},
    {0xDA, L::obenLinks},   {0xC9, L::obenLinks},   {0xD5, L::obenLinks},   {0xD6, L::obenLinks},
    {0xBF, L::obenRechts},  {0xBB, L::obenRechts},  {0xB8, L::obenRechts},  {0xB7, L::obenRechts},
    {0xC0, L::untenLinks},  {0xC8, L::untenLinks},  {0xD4, L::untenLinks},  {0xD3, L::untenLinks},
    {0xD9, L::untenRechts}, {0xBC, L::untenRechts}, {0xBE, L::untenRechts}, {0xBD, L::untenRechts},
    {0xC3, L::teeLinks},    {0xCC, L::teeLinks},    {0xC6, L::teeLinks},    {0xC7, L::teeLinks},
    {0xB4, L::teeRechts},   {0xB9, L::teeRechts},   {0xB5, L::teeRechts},   {0xB6, L::teeRechts},
    {0xC2, L::teeOben},     {0xCB, L::teeOben},     {0xD1, L::teeOben},     {0xD2, L::teeOben},
    {0xC1, L::teeUnten},    {0xCA, L::teeUnten},    {0xCF, L::teeUnten},    {0xD0, L::teeUnten},
    {0xC5, L::kreuz},       {0xCE, L::kreuz},       {0xD7, L::kreuz},       {0xD8, L::kreuz},
    {0xB0, L::raster},      {0xB1, L::raster},      {0xB2, L::raster},      {0xDB, L::block},
    {0xDC, L::block},       {0xDD, L::block},       {0xDE, L::block},       {0xDF, L::block},
    {0xFE, L::block},       {0x18, L::pfeilHoch},   {0x1E, L::pfeilHoch},   {0x12, L::pfeilHoch},
    {0x19, L::pfeilRunter}, {0x1F, L::pfeilRunter}, {0x1B, L::pfeilLinks},  {0x11, L::pfeilLinks},
    {0x1A, L::pfeilRechts}, {0x10, L::pfeilRechts}, {0x07, L::punkt},       {0xF9, L::punkt},
    {0xFA, L::punkt},       {0xF8, L::grad},        {0xF1, L::plusMinus},   {0x04, L::raute},
};

struct ty_Umschrift {
    uint8_t cp437;
    std::string_view text;
};

// Characters above ASCII that stand neither here nor in `symbole` come out as "?".
constexpr ty_Umschrift umschriften[] = {
    {0x84, "ae"}, {0x94, "oe"}, {0x81, "ue"}, {0x8E, "Ae"}, {0x99, "Oe"}, {0x9A, "Ue"}, {0xE1, "ss"},
    {0x82, "e"},  {0x8A, "e"},  {0x88, "e"},  {0x89, "e"},  {0x90, "E"},  {0x83, "a"},  {0x85, "a"},
    {0x86, "a"},  {0xA0, "a"},  {0x87, "c"},  {0x80, "C"},  {0x8B, "i"},  {0x8C, "i"},  {0x8D, "i"},
    {0xA1, "i"},  {0x93, "o"},  {0x95, "o"},  {0xA2, "o"},  {0x96, "u"},  {0x97, "u"},  {0xA3, "u"},
    {0xA4, "n"},  {0xA5, "N"},  {0x98, "y"},  {0xFB, "v"},  {0xFD, "2"},  {0xAE, "<"},  {0xAF, ">"},
};

L gibSymbol(uint8_t zeichen) {
    for (const auto& s : symbole)
        if (s.cp437 == zeichen) return s.symbol;
    return L::keins;
}

std::string_view gibUmschrift(uint8_t zeichen) {
    for (const auto& u : umschriften)
        if (u.cp437 == zeichen) return u.text;
    return "?";
}

// A blank or a horizontal line followed by another one can give up its place.
bool istFuellzeichen(uint8_t zeichen) { return zeichen == ' ' || gibSymbol(zeichen) == L::waagrecht; }

}  // namespace

// For "ü" and two blanks, "ue" raises `ueberhang` to 1, the first blank is dropped and the second
// kept: three cells, three characters.
std::vector<ty_Ausgabezeichen> gibAsciiZeile(std::span<const uint8_t> zeichen) {
    std::vector<ty_Ausgabezeichen> zeile;
    std::size_t ueberhang = 0;
    for (std::size_t i = 0; i < zeichen.size(); ++i) {
        const uint8_t z = zeichen[i];
        // Only a filler with an identical right neighbour is dropped, so at least one blank still
        // separates two words.
        if (ueberhang > 0 && istFuellzeichen(z) && i + 1 < zeichen.size() && zeichen[i + 1] == z) {
            --ueberhang;
            continue;
        }
        // With "ü" directly before a vertical line, the "e" is removed again and the line stays in
        // column 1. The cutting stops at an earlier symbol, which must not be lost.
        if (const L symbol = gibSymbol(z); symbol != L::keins) {
            // A frame or scroll bar keeps its column: the text before it gives up its last letters.
            while (ueberhang > 0 && !zeile.empty() && zeile.back().symbol == L::keins) {
                zeile.pop_back();
                --ueberhang;
            }
            zeile.push_back({' ', symbol, i});
        } else if (z >= 0x20 && z < 0x7F) {
            zeile.push_back({char(z), L::keins, i});
        } else {
            // A zero cell is shown as a blank, but it does not count as a filler that may be
            // dropped.
            const std::string_view text = z == 0 ? std::string_view(" ") : gibUmschrift(z);
            for (char c : text) zeile.push_back({c, L::keins, i});
            ueberhang += text.size() - 1;
        }
    }
    // An overhang that found no room is cut at the right edge: "aü" in two cells becomes "au".
    if (zeile.size() > zeichen.size()) zeile.resize(zeichen.size());
    return zeile;
}

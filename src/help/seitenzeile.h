#pragma once
// The markup of one line of a help page: "~Text~" is a link to the topic "Text",
// "~Text√Thema~" a link showing "Text" that leads to "Thema"; a line that begins with code 252
// is centred in the width of the page.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char verweisMarke = '~';
inline constexpr char zielMarke = char(251);           // √
inline constexpr char zentrierMarkeSeite = char(252);  // ⁿ
inline constexpr std::size_t maxVerweistext = 80;

// A link of a shown line: its shown text starts at `spalte` (0-based) of the line.
struct ty_Verweisstelle {
    int spalte = 0;
    std::string text;
    std::string ziel;
};

struct ty_Seitenzeile {
    std::string text;                        // the line as it is drawn
    std::vector<ty_Verweisstelle> verweise;  // left to right
};

// True when the line holds markup (a link or the centring mark).
bool hatMarkup(std::string_view zeile);

// The line (at most 255 characters) with its links reduced to their shown texts and, when it
// is centred, preceded by (breite − its length) div 2 blanks; the links at their shown places.
ty_Seitenzeile bearbeiteSeitenzeile(std::string_view zeile, int breite);

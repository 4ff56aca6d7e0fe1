/*
 * Parses the driver file line by line and yields the palette only if the whole text is valid. The
 * identification has to be the first line that is neither empty nor a comment; resolution and
 * palette may follow in either order. An unknown keyword or a wrong value ends the parse without a
 * result, so no half-filled palette gets out.
 */
#include "grafik/treiberdatei.h"

#include "grafik/bildpuffer.h"

#include <charconv>
#include <string>
#include <vector>

namespace {

std::vector<std::string_view> zerlege(std::string_view zeile) {
    std::vector<std::string_view> woerter;
    std::size_t i = 0;
    while (i < zeile.size()) {
        while (i < zeile.size() && (zeile[i] == ' ' || zeile[i] == '\t')) ++i;
        const std::size_t anfang = i;
        while (i < zeile.size() && zeile[i] != ' ' && zeile[i] != '\t') ++i;
        if (i > anfang) woerter.push_back(zeile.substr(anfang, i - anfang));
    }
    return woerter;
}

bool liesZahl(std::string_view wort, int& zahl) {
    // The whole word has to be a number: "12x" stops early and is refused, as are "+5" and values
    // too large for int. "-1" passes here, so callers check the range.
    const auto [ende, fehler] = std::from_chars(wort.data(), wort.data() + wort.size(), zahl);
    return fehler == std::errc() && ende == wort.data() + wort.size();
}

std::string_view ohneZeilenende(std::string_view zeile) {
    while (!zeile.empty() && (zeile.back() == '\r' || zeile.back() == ' ')) zeile.remove_suffix(1);
    return zeile;
}

}  // namespace

std::optional<ty_Treiberdaten> leseTreiberdaten(std::string_view inhalt) {
    if (inhalt.size() > kTreiberHoechstgroesse) return std::nullopt;
    ty_Treiberdaten daten;
    bool kennung = false, aufloesung = false, palette = false;
    while (!inhalt.empty()) {
        const std::size_t lf = inhalt.find('\n');
        const std::string_view zeile = ohneZeilenende(inhalt.substr(0, lf));
        // A last line without a line feed still counts; the rest then becomes empty and ends the
        // loop.
        inhalt = lf == std::string_view::npos ? std::string_view() : inhalt.substr(lf + 1);
        if (zeile.empty() || zeile.front() == '#') continue;
        if (!kennung) {
            if (zeile != kTreiberKennung) return std::nullopt;
            kennung = true;
            continue;
        }
        const auto woerter = zerlege(zeile);
        if (woerter.front() == "Aufloesung") {
            int breite = 0, hoehe = 0;
            if (woerter.size() != 3 || !liesZahl(woerter[1], breite) || !liesZahl(woerter[2], hoehe) ||
                breite != kBildBreite || hoehe != kBildHoehe)
                return std::nullopt;
            aufloesung = true;
        } else if (woerter.front() == "Palette") {
            // The keyword plus 16 colours, so exactly 17 words.
            if (woerter.size() != 1 + daten.palette.size()) return std::nullopt;
            for (std::size_t i = 0; i < daten.palette.size(); ++i) {
                int farbe = 0;
                if (!liesZahl(woerter[i + 1], farbe) || farbe < 0 || farbe > 15) return std::nullopt;
                // A repeated palette line overwrites the earlier one.
                daten.palette[i] = uint8_t(farbe);
            }
            palette = true;
        } else {
            return std::nullopt;
        }
    }
    // Also turns away an empty text and one that stops after the identification.
    if (!kennung || !aufloesung || !palette) return std::nullopt;
    return daten;
}

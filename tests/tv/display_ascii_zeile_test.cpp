// Rows for a terminal without UTF-8: umlauts written out in the place of a following blank or
// frame line, frames as line-drawing symbols, the row never longer than before.
#include "tv/display/ascii_zeile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using L = ty_Liniensymbol;

// The row as text: '#' for a horizontal line, '|' for a vertical one, '+' for any other symbol.
std::string alsText(const std::string& cp437) {
    const auto zeile = gibAsciiZeile({reinterpret_cast<const uint8_t*>(cp437.data()), cp437.size()});
    std::string text;
    for (const auto& a : zeile) {
        if (a.symbol == L::keins) text += a.zeichen;
        else text += a.symbol == L::waagrecht ? '#' : a.symbol == L::senkrecht ? '|' : '+';
    }
    return text;
}

TEST(AsciiZeile, UmlauteAusgeschriebenDieSpaltenDahinterBleiben) {
    struct Fall {
        std::string cp437, text;
    } faelle[] = {
        {"\xBA  j\201disch   Tag\xB3", "|  juedisch  Tag|"},
        {"\xC9\xCD Gr\x81\341e \xCD\xCD\xCD\xBB", "+# Gruesse #+"},
        // No room before a frame: the text is cut, the frame keeps its column.
        {"r\x94misch \xB3", "roemisch|"},
        {"\xBA Mari\x84 Himmelfahrt\xBA", "| Mariae Himmelfahr|"},
        {"Gr\x81\341e\xB3\xB1", "Grues|+"},
        {"r\x94misch", "roemisc"},  // no symbol: the row is cut at its width
        {"a\001b", "a?b"},
        {"\xB0\xDB\x1E\x1F", "++++"},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(alsText(fall.cp437), fall.text) << fall.text;
        EXPECT_LE(alsText(fall.cp437).size(), fall.cp437.size());
    }
}

TEST(AsciiZeile, JedesZeichenKenntSeineZelle) {
    const std::string zeile = "\x81  x";
    const auto aus = gibAsciiZeile({reinterpret_cast<const uint8_t*>(zeile.data()), zeile.size()});
    ASSERT_EQ(aus.size(), 4u);
    EXPECT_EQ(aus[0].quelle, 0u);
    EXPECT_EQ(aus[1].quelle, 0u);
    EXPECT_EQ(aus[2].quelle, 2u) << "the first blank gave its place to the e";
    EXPECT_EQ(aus[3].quelle, 3u);
    EXPECT_EQ(gibAsciiZeile({reinterpret_cast<const uint8_t*>("\xC9"), 1})[0].symbol, L::obenLinks);
}

}  // namespace

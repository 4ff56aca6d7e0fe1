#include <gtest/gtest.h>

#include "tv/terminalpuffer.h"

namespace {

std::vector<std::string> zeilenVon(const TTerminalPuffer& p) {
    std::vector<std::string> z;
    uint16_t pos = p.queBack();
    for (std::size_t i = 0; i < p.zeilenzahl(); ++i) {
        z.push_back(p.zeile(pos));
        pos = p.nextLine(pos);
    }
    return z;
}

}  // namespace

TEST(WidgetsTerminalPuffer, CrIsDroppedAndLfBreaksLines) {
    TTerminalPuffer p(64);
    p.schreibe("eins\r\nzwei\r\n");
    p.schreibe("drei");
    EXPECT_EQ(p.text(), "eins\nzwei\ndrei");
    EXPECT_EQ(zeilenVon(p), (std::vector<std::string>{"eins", "zwei", "drei"}));
}

TEST(WidgetsTerminalPuffer, WhenFullWholeOldestLinesAreDropped) {
    TTerminalPuffer p(16);                    // 15 characters fit
    p.schreibe("aaaa\nbbbb\ncc\n");           // 13
    EXPECT_EQ(p.schreibe("dddddddd\n"), 2u);  // 22 would be needed: "aaaa\n" and "bbbb\n" go
    EXPECT_EQ(p.text(), "cc\ndddddddd\n");
    EXPECT_EQ(zeilenVon(p), (std::vector<std::string>{"cc", "dddddddd", ""}));
    // The text now wraps at the end of the buffer; reading order and the two pieces still hold.
    EXPECT_FALSE(p.zweiterTeil().empty());
    EXPECT_EQ(std::string(p.ersterTeil()) + std::string(p.zweiterTeil()), "cc\ndddddddd\n");
}

TEST(WidgetsTerminalPuffer, WrapsManyTimesKeepingTheNewestLines) {
    TTerminalPuffer p(100);
    for (int i = 0; i < 500; ++i) p.schreibe("Zeile " + std::to_string(i) + "\n");
    auto z = zeilenVon(p);
    ASSERT_GE(z.size(), 3u);
    EXPECT_EQ(z.back(), "");
    EXPECT_EQ(z[z.size() - 2], "Zeile 499");
    EXPECT_LT(p.belegt(), 100u);
    EXPECT_EQ(p.zeilenzahl(), z.size());
    // prevLines from the end finds the start of the line before the last one.
    EXPECT_EQ(p.zeile(p.prevLines(p.queFront(), 2)), "Zeile 499");
}

TEST(WidgetsTerminalPuffer, PieceLargerThanBufferKeepsItsEnd) {
    TTerminalPuffer p(8);
    p.schreibe("alt\n");
    p.schreibe("0123456789ab");
    EXPECT_EQ(p.text(), "56789ab");
}

TEST(WidgetsTerminalPuffer, StoredPositionsAreChecked) {
    TTerminalPuffer p(8);
    EXPECT_FALSE(p.setzePositionen(8, 0));
    auto& roh = p.roh();
    roh = {'c', '\n', 'x', 'x', 'x', 'a', 'b', '\n'};
    ASSERT_TRUE(p.setzePositionen(2, 5));
    EXPECT_EQ(p.text(), "ab\nc\n");
    EXPECT_EQ(p.zeilenzahl(), 3u);
}

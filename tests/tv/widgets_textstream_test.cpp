/*
 * Checks a text stream against a sink that records the pieces it receives: an unopened or closed
 * stream delivers nothing, and long output arrives cut up.
 */
#include <gtest/gtest.h>

#include <iomanip>
#include <vector>

#include "tv/textstream.h"

namespace {

struct Sammler : TTextsenke {
    std::vector<std::string> stuecke;
    void schreibeText(std::string_view s) override { stuecke.emplace_back(s); }
};

}  // namespace

TEST(WidgetsTextStream, EachOutputIsHandedOnInPiecesOfAtMost128) {
    Sammler s;
    TTextStream aus;
    aus << "verloren";  // not open yet
    aus.oeffne(s);
    aus << "Tag " << 15 << '.' << std::setw(3) << 8 << '\n';
    ASSERT_FALSE(s.stuecke.empty());
    std::string alles;
    for (auto& t : s.stuecke) alles += t;
    EXPECT_EQ(alles, "Tag 15.  8\n");

    s.stuecke.clear();
    aus << std::string(300, 'x');
    // Two pieces of 128 hold only 256, so 300 characters need at least three; the test leaves the
    // cutting points open.
    std::size_t summe = 0;
    for (auto& t : s.stuecke) {
        EXPECT_LE(t.size(), 128u);
        summe += t.size();
    }
    EXPECT_EQ(summe, 300u);
    aus.schliesse();
    EXPECT_FALSE(aus.istOffen());
    s.stuecke.clear();
    aus << "danach";
    EXPECT_TRUE(s.stuecke.empty());
}

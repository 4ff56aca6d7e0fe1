// The terminal's size as the terminal reports it (a pseudo terminal here).
#include "tv/display/terminalgroesse.h"

#include <gtest/gtest.h>

#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

TEST(Terminalgroesse, WieDasTerminalSieMeldetUndKeineOhneTerminal) {
    int haupt = -1, neben = -1;
    winsize groesse{};
    groesse.ws_col = 132;
    groesse.ws_row = 43;
    ASSERT_EQ(::openpty(&haupt, &neben, nullptr, nullptr, &groesse), 0);
    const auto gemeldet = gibTerminalgroesse(neben);
    ASSERT_TRUE(gemeldet);
    EXPECT_EQ(gemeldet->x, 132);
    EXPECT_EQ(gemeldet->y, 43);

    // Only the columns become 0, the 43 rows remain: one missing dimension is enough for no size
    // to be returned.
    groesse.ws_col = 0;
    ASSERT_EQ(::ioctl(neben, TIOCSWINSZ, &groesse), 0);
    EXPECT_FALSE(gibTerminalgroesse(neben)) << "a terminal that reports no size";
    ::close(haupt);
    ::close(neben);

    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    // A pipe has no window size at all, so the query itself has to fail and give an empty result.
    EXPECT_FALSE(gibTerminalgroesse(rohr[1]));
    ::close(rohr[0]);
    ::close(rohr[1]);
}

}  // namespace

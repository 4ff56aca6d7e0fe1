// Reverse video for printed lines, as the terminal's description gives it (a pseudo terminal here).
#include "terminal/umkehrung.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <pty.h>
#include <string>
#include <unistd.h>

namespace {

// Each case pairs a TERM value with whether both sequences are expected; false demands that both
// strings come back empty.
struct ty_Fall {
    const char* term;  // nullptr: TERM unset
    bool umgekehrt;
};

TEST(Umkehrung, NachDerBeschreibungDesTerminalsUndKeineOhneTerminal) {
    const char* vorher = std::getenv("TERM");
    // Copied because setenv and unsetenv may invalidate what getenv returned; afterwards `vorher`
    // is only tested for null.
    const std::string gesichert = vorher ? vorher : "";
    int haupt = -1, neben = -1;
    ASSERT_EQ(::openpty(&haupt, &neben, nullptr, nullptr, nullptr), 0);
    for (const ty_Fall& f : {ty_Fall{"xterm", true}, ty_Fall{"dumb", false}, ty_Fall{"kein-solches-terminal", false},
                             ty_Fall{nullptr, false}}) {
        if (f.term) ::setenv("TERM", f.term, 1);
        else ::unsetenv("TERM");
        // `neben` is a terminal in every case, so only TERM decides the result.
        const ty_Umkehrung u = gibUmkehrung(neben);
        SCOPED_TRACE(f.term ? f.term : "(ohne TERM)");
        if (f.umgekehrt) {
            EXPECT_EQ(u.an, "\x1b[7m");
            EXPECT_NE(u.aus.find("\x1b["), std::string::npos);
        } else {
            EXPECT_TRUE(u.an.empty());
            EXPECT_TRUE(u.aus.empty());
        }
    }
    ::setenv("TERM", "xterm", 1);
    // TERM is "xterm" again here, so an empty result for the pipe can only come from the
    // descriptor, not from the description.
    int rohr[2];
    ASSERT_EQ(::pipe(rohr), 0);
    EXPECT_TRUE(gibUmkehrung(rohr[1]).an.empty()) << "a pipe is no terminal";
    ::close(rohr[0]);
    ::close(rohr[1]);
    ::close(haupt);
    ::close(neben);
    if (vorher) ::setenv("TERM", gesichert.c_str(), 1);
    else ::unsetenv("TERM");
}

}  // namespace

// Keys and mouse read straight from a terminal (a pseudo terminal here) while the saver shows.
#include "tv/display/terminaleingabe.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <string>

namespace {

// Plays the terminal itself: the test types at haupt, the code under test reads from neben, and
// the pipe catches the control sequences it writes.
class Terminaleingabe : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(::openpty(&haupt, &neben, nullptr, nullptr, nullptr), 0);
        ASSERT_EQ(::pipe(ausgabe), 0);
        ::fcntl(ausgabe[0], F_SETFL, O_NONBLOCK);
    }
    void TearDown() override {
        // -1 marks a descriptor that was never opened or is already closed, so a SetUp that failed
        // halfway is cleaned up too.
        for (int fd : {haupt, neben, ausgabe[0], ausgabe[1]})
            if (fd >= 0) ::close(fd);
    }
    void tippe(const std::string& text) const {
        ASSERT_EQ(::write(haupt, text.data(), text.size()), ssize_t(text.size()));
    }
    // Takes up to 256 bytes of what was written since the last call. The read end does not block,
    // so an empty pipe gives an empty string instead of hanging the test.
    std::string ausgegeben() const {
        char puffer[256];
        const ssize_t n = ::read(ausgabe[0], puffer, sizeof puffer);
        return n > 0 ? std::string(puffer, std::size_t(n)) : std::string();
    }
    tcflag_t lokaleModi() const {
        termios t{};
        ::tcgetattr(neben, &t);
        return t.c_lflag;
    }

    int haupt = -1, neben = -1;
    int ausgabe[2] = {-1, -1};
};

TEST_F(Terminaleingabe, JedeTasteOderMausmeldungZaehltEinmalUndWirdVerbraucht) {
    const tcflag_t vorher = lokaleModi();
    // If line mode were off from the start, finding it off after beginne() would prove nothing.
    ASSERT_TRUE(vorher & ICANON);
    ty_Terminaleingabe eingabe(neben, ausgabe[1]);
    eingabe.beginne();
    EXPECT_FALSE(lokaleModi() & (ICANON | ECHO | ISIG)) << "bytes one by one, no echo, Ctrl-C a key";
    EXPECT_NE(ausgegeben().find("\x1b[?1003h"), std::string::npos) << "mouse movements are reported";
    EXPECT_FALSE(eingabe.hole());

    tippe("x");
    EXPECT_TRUE(eingabe.hole());
    EXPECT_FALSE(eingabe.hole()) << "the key was consumed";

    // Eleven bytes form one report; a byte left over would make the second hole() true.
    tippe("\x1b[<35;10;5M");
    EXPECT_TRUE(eingabe.hole());
    EXPECT_FALSE(eingabe.hole()) << "the whole mouse report was consumed";

    eingabe.beende();
    EXPECT_EQ(lokaleModi(), vorher);
    EXPECT_NE(ausgegeben().find("\x1b[?1003l"), std::string::npos);
}

TEST_F(Terminaleingabe, EinTerminalDasWegIstBeendetDenSchoner) {
    ty_Terminaleingabe eingabe(neben, ausgabe[1]);
    eingabe.beginne();
    ::close(haupt);
    // Keeps TearDown from closing the descriptor a second time.
    haupt = -1;
    // A terminal that hung up counts as input, so whoever waits on hole() does not wait forever.
    EXPECT_TRUE(eingabe.hole());
}

}  // namespace

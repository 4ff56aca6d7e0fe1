#include "tv/display/terminaleingabe.h"

#include "dos/dateihandle.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <string_view>

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace {

// Any-event mouse tracking; the reports only need to arrive, their content is not read.
constexpr std::string_view kMausAn = "\x1b[?1000h\x1b[?1003h";
constexpr std::string_view kMausAus = "\x1b[?1003l\x1b[?1000l";
// The rest of an escape sequence arrives within a few milliseconds; a bounded number of rounds
// keeps a terminal that sends without end from holding the program.
constexpr int kNachlaufMs = 15;
constexpr int kHoechsteRunden = 64;

}  // namespace

struct ty_Terminaleingabe::Zustand {
    int eingabe;
    int ausgabe;
    termios vorher{};
    bool modusGesetzt = false;
    bool aktiv = false;

    void schreibe(std::string_view text) const { schreibeAllesIn(ausgabe, text); }

    // 1 when bytes are there, 0 when none came within the time, −1 when the terminal is gone.
    int warteAufBytes(int ms) const {
        pollfd p{eingabe, POLLIN, 0};
        for (;;) {
            const int r = ::poll(&p, 1, ms);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0) return -1;
            if (r == 0) return 0;
            if (p.revents & POLLIN) return 1;
            return -1;
        }
    }

    // False when the terminal is gone.
    bool liesVerfuegbares() const {
        std::array<uint8_t, 256> puffer;
        return liesVon(eingabe, puffer) > 0;
    }
};

ty_Terminaleingabe::ty_Terminaleingabe(int eingabe, int ausgabe) : z_(std::make_unique<Zustand>()) {
    z_->eingabe = eingabe;
    z_->ausgabe = ausgabe;
}

ty_Terminaleingabe::~ty_Terminaleingabe() { beende(); }

void ty_Terminaleingabe::beginne() {
    if (z_->aktiv) return;
    z_->aktiv = true;
    z_->modusGesetzt = ::tcgetattr(z_->eingabe, &z_->vorher) == 0;
    if (z_->modusGesetzt) {
        termios roh = z_->vorher;
        // Ctrl-C is a key like any other here, as it is for the text screen.
        roh.c_lflag &= tcflag_t(~(ICANON | ECHO | ISIG));
        roh.c_cc[VMIN] = 0;
        roh.c_cc[VTIME] = 0;
        ::tcsetattr(z_->eingabe, TCSANOW, &roh);
    }
    z_->schreibe(kMausAn);
}

bool ty_Terminaleingabe::hole() {
    const int da = z_->warteAufBytes(0);
    if (da == 0) return false;
    if (da < 0 || !z_->liesVerfuegbares()) return true;
    for (int runde = 0; runde < kHoechsteRunden && z_->warteAufBytes(kNachlaufMs) > 0; ++runde)
        if (!z_->liesVerfuegbares()) break;
    return true;
}

void ty_Terminaleingabe::beende() {
    if (!z_->aktiv) return;
    z_->aktiv = false;
    z_->schreibe(kMausAus);
    if (z_->modusGesetzt) ::tcsetattr(z_->eingabe, TCSANOW, &z_->vorher);
}

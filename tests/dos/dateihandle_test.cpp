/*
 * Tests the owner of a file descriptor on real files, a pipe and a device file. Ownership comes
 * first: a descriptor is closed when its handle goes, is assigned over or closes it, unless it was
 * released. The transfers then report a byte count with an error number, where 0 covers both a
 * full buffer and the end of the file.
 */
#include "dos/dateihandle.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

namespace {

// F_GETFD fails on a closed number, but the answer holds only until another open reuses that
// number.
bool istOffen(int fd) { return ::fcntl(fd, F_GETFD) != -1; }

std::span<const uint8_t> alsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class DateihandleTest : public ::testing::Test {
protected:
    // The process number keeps test programs running side by side apart; a file left over is
    // removed so that O_CREAT starts from an empty one.
    void SetUp() override {
        pfad_ = ::testing::TempDir() + "dateihandle_" + std::to_string(::getpid()) + ".bin";
        std::remove(pfad_.c_str());
    }
    void TearDown() override { std::remove(pfad_.c_str()); }
    ty_Dateihandle oeffne(int flags) const { return ty_Dateihandle(::open(pfad_.c_str(), flags | O_CLOEXEC, 0644)); }

    std::string pfad_;
};

TEST_F(DateihandleTest, SchliesstAufJedemWegUndWirdNurVerschoben) {
    int fd = -1;
    {
        ty_Dateihandle erster = oeffne(O_RDWR | O_CREAT);
        ASSERT_TRUE(erster.offen());
        fd = erster.fd();
        ty_Dateihandle zweiter(std::move(erster));
        EXPECT_FALSE(erster.offen());  // NOLINT(bugprone-use-after-move): the moved-from handle is checked
        EXPECT_EQ(zweiter.fd(), fd);
        EXPECT_TRUE(istOffen(fd));
    }
    // Asked before the next open, which may hand out the same number again.
    EXPECT_FALSE(istOffen(fd)) << "the owner closes when it goes";

    ty_Dateihandle ziel = oeffne(O_RDONLY);
    const int alt = ziel.fd();
    // The new file is opened while the old one still is, so the two numbers must differ.
    ziel = oeffne(O_RDWR);
    EXPECT_NE(ziel.fd(), alt);
    EXPECT_FALSE(istOffen(alt)) << "the replaced descriptor is closed";
    EXPECT_TRUE(ziel.offen());

    const int frei = ziel.gibFrei();
    EXPECT_FALSE(ziel.offen());
    EXPECT_TRUE(istOffen(frei)) << "a released descriptor belongs to the caller";
    EXPECT_EQ(ty_Dateihandle(frei).schliesse(), 0);
    EXPECT_FALSE(istOffen(frei));
    EXPECT_EQ(ty_Dateihandle().schliesse(), 0) << "nothing open: nothing to close";
}

TEST_F(DateihandleTest, LiestUndSchreibtAnStellenBisZumEnde) {
    const ty_Dateihandle datei = oeffne(O_RDWR | O_CREAT);
    ASSERT_TRUE(datei.offen());
    const ty_Uebertragung geschrieben = datei.schreibeVoll(alsBytes("Hallo Welt"));
    EXPECT_EQ(geschrieben.anzahl, 10u);
    EXPECT_EQ(geschrieben.fehler, 0);
    // Offset 6 is the W, so Welt becomes Wald and the length stays 10.
    EXPECT_EQ(datei.schreibeVollAb(alsBytes("Wald"), 6).anzahl, 4u);

    std::array<uint8_t, 8> puffer{};
    const ty_Uebertragung rest = datei.liesVollAb(puffer, 6);
    EXPECT_EQ(rest.anzahl, 4u) << "the end of the file stops the read without an error";
    EXPECT_EQ(rest.fehler, 0);
    EXPECT_EQ(std::string(puffer.begin(), puffer.begin() + 4), "Wald");

    // The plain write moved the file position, so it is set back for the plain reads, which share
    // it: five bytes, then five, then zero at the end.
    ASSERT_EQ(::lseek(datei.fd(), 0, SEEK_SET), 0);
    std::array<uint8_t, 5> anfang{};
    EXPECT_EQ(datei.liesVoll(anfang).anzahl, 5u);
    EXPECT_EQ(std::string(anfang.begin(), anfang.end()), "Hallo");
    EXPECT_EQ(datei.lies(anfang), 5);
    EXPECT_EQ(std::string(anfang.begin(), anfang.end()), " Wald");
    EXPECT_EQ(datei.lies(anfang), 0);
}

TEST_F(DateihandleTest, MeldetDenFehlerDesAufrufs) {
    { const ty_Dateihandle anlegen = oeffne(O_WRONLY | O_CREAT); }
    const ty_Dateihandle nurLesen = oeffne(O_RDONLY);
    const ty_Uebertragung ergebnis = nurLesen.schreibeVoll(alsBytes("x"));
    EXPECT_EQ(ergebnis.anzahl, 0u);
    EXPECT_EQ(ergebnis.fehler, EBADF);
    std::array<uint8_t, 1> puffer{};
    EXPECT_EQ(ty_Dateihandle().liesVoll(puffer).fehler, EBADF);
}

// The rest of the source arrives whole across several buffers; a failed read or write names its
// side and its error number.
TEST_F(DateihandleTest, KopiertDenRestUndNenntDieSeiteDesFehlers) {
    {
        const ty_Dateihandle anlegen = oeffne(O_WRONLY | O_CREAT);
        ASSERT_EQ(anlegen.schreibeVoll(alsBytes("Anfang:Inhalt ueber Puffer")).fehler, 0);
    }
    const std::string zielpfad = pfad_ + ".ziel";
    ty_Dateihandle quelle = oeffne(O_RDONLY);
    // Seven bytes skip `Anfang:`; the remaining 19 pass through the four-byte buffer as four full
    // pieces and one of three.
    ASSERT_EQ(::lseek(quelle.fd(), 7, SEEK_SET), 7);
    {
        const ty_Dateihandle ziel(::open(zielpfad.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        std::array<uint8_t, 4> puffer{};
        const ty_Kopierfehler kopie = quelle.kopiereNach(ziel, puffer);
        EXPECT_EQ(kopie.seite, ty_Kopierfehler::ty_Seite::keine);
        EXPECT_EQ(kopie.fehler, 0);
        std::array<uint8_t, 32> inhalt{};
        const ty_Uebertragung gelesen = ziel.liesVollAb(inhalt, 0);
        EXPECT_EQ(std::string(inhalt.begin(), inhalt.begin() + std::ptrdiff_t(gelesen.anzahl)), "Inhalt ueber Puffer");
    }
    std::remove(zielpfad.c_str());

    struct Fall {
        ty_Dateihandle quelle, ziel;
        ty_Kopierfehler::ty_Seite seite;
        int fehler;
    };
    // A directory opens for reading but fails at the read, before anything touches the target. The
    // other two sources hold data, which the copy needs to reach a write at all; `/dev/full` opens
    // and then refuses the write.
    Fall faelle[] = {
        {ty_Dateihandle(::open(::testing::TempDir().c_str(), O_RDONLY | O_CLOEXEC)), oeffne(O_WRONLY),
         ty_Kopierfehler::ty_Seite::lesen, EISDIR},
        {oeffne(O_RDONLY), oeffne(O_RDONLY), ty_Kopierfehler::ty_Seite::schreiben, EBADF},
        {oeffne(O_RDONLY), ty_Dateihandle(::open("/dev/full", O_WRONLY | O_CLOEXEC)),
         ty_Kopierfehler::ty_Seite::schreiben, ENOSPC},
    };
    for (const Fall& f : faelle) {
        ASSERT_TRUE(f.quelle.offen() && f.ziel.offen()) << f.fehler;
        std::array<uint8_t, 8> puffer{};
        const ty_Kopierfehler kopie = f.quelle.kopiereNach(f.ziel, puffer);
        EXPECT_EQ(kopie.seite, f.seite) << f.fehler;
        EXPECT_EQ(kopie.fehler, f.fehler);
    }
}

// A handler has to exist: an ignored signal would not interrupt the read, and the default action
// of SIGUSR1 ends the process.
void nichts(int) {}

// The first signal meets a read that has nothing yet, the second one that holds `ab` and waits for
// the third byte. `liesVoll` must go on both times and keep its count, or the result is not `abc`.
TEST(Dateihandle, EinSignalUnterbrichtDasLesenNicht) {
    struct sigaction neu {};
    struct sigaction vorher {};
    neu.sa_handler = nichts;  // without SA_RESTART: the blocked read returns EINTR
    sigemptyset(&neu.sa_mask);
    ASSERT_EQ(::sigaction(SIGUSR1, &neu, &vorher), 0);
    int enden[2];
    ASSERT_EQ(::pipe(enden), 0);
    const ty_Dateihandle lesen(enden[0]), schreiben(enden[1]);
    const pthread_t leser = ::pthread_self();
    std::thread sender([&] {
        // The pauses let the reader block first; a signal that comes too early leaves the test
        // passing without trying the interruption.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ::pthread_kill(leser, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        schreiben.schreibeVoll(alsBytes("ab"));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ::pthread_kill(leser, SIGUSR1);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        schreiben.schreibeVoll(alsBytes("c"));
    });
    std::array<uint8_t, 3> puffer{};
    const ty_Uebertragung ergebnis = lesen.liesVoll(puffer);
    // Joined before the old handler returns, so no signal can meet the default action.
    sender.join();
    ::sigaction(SIGUSR1, &vorher, nullptr);
    EXPECT_EQ(ergebnis.fehler, 0);
    ASSERT_EQ(ergebnis.anzahl, 3u);
    EXPECT_EQ(std::string(puffer.begin(), puffer.end()), "abc");
}

}  // namespace

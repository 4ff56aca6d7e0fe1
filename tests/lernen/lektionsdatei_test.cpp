// The lesson script reader: the steps of a good script, the end after its last line, and a
// clear German message for a script that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "dos/codepage.h"
#include "lernen/lektionsdatei.h"
#include "testverzeichnis.h"

namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary directory. schreibe puts a script there, a ty_Lektionsdatei
// opens it by path, and lies fetches one step at a time for comparison.
class Lektionsdatei : public ::testing::Test {
protected:
    // Binary mode leaves the bytes as given, so a test can mix \r\n and \n line ends. The stream
    // is a temporary that closes at the end of its statement, so the content is on file before the
    // path is returned. A second call in the same test overwrites the first script.
    std::string schreibe(const std::string& inhalt) {
        const auto pfad = ordner_ / "lektion.txt";
        std::ofstream(pfad, std::ios::binary) << inhalt;
        return pfad.string();
    }

    struct Schritt {
        TEvent ereignis;
        int32_t warten = 0;
        uint8_t zeile = 0;
        std::string text;
        bool ende = false;
    };
    // liesSchritt returns true when the script is over, not when a step was read, so the result
    // goes into ende. The other fields are handed back even then, because the last line's values
    // are checked too.
    static Schritt lies(ty_Lektionsdatei& datei) {
        Schritt s;
        s.ende = datei.liesSchritt(s.ereignis, s.warten, s.zeile, s.text);
        return s;
    }

    // Must stay above ordner_: members are initialised in the order of their declaration, and
    // ordner_ takes its path from this object.
    ty_Tempverzeichnis ordnerOrt_{"tagmerk_lektionsdatei"};
    const std::filesystem::path ordner_ = ordnerOrt_.pfad();
};

// The expected values fit 18.2 timer ticks a second: 2 hundredths are 0.364 ticks and give 0, 3
// are 0.546 and give 1, 550 are 100.1 and give 100. A negative wait keeps its sign.
TEST(Lektionsticks, HundertstelWerdenGerundeteTicksMitVorzeichen) {
    const struct {
        int32_t hundertstel;
        int32_t ticks;
    } faelle[] = {{0, 0}, {2, 0}, {3, 1}, {100, 18}, {200, 36}, {-500, -91}, {-2000, -364}, {550, 100}};
    for (const auto& f : faelle) EXPECT_EQ(inTicks(f.hundertstel), f.ticks) << f.hundertstel;
}

TEST_F(Lektionsdatei, LiestDieSchritteBisZurLetztenZeile) {
    // A line holds the event kind, three words whose use depends on that kind, the wait in
    // hundredths of a second, the row and then the text. Numbers may be decimal or, after a $,
    // hexadecimal; leading blanks and blank lines are skipped.
    ty_Lektionsdatei datei(schreibe("16 $3C00 0 0 -500 3 Drücken Sie F2./Dann geht es weiter.\r\n"
                                    "\r\n"
                                    "  256 4 $5678 $1234 200 259\n"
                                    "1 $0101 12 7 0 0\n"
                                    "0 0 0 0 100 0   \n"
                                    "   \n"),
                           false);
    const Schritt taste = lies(datei);
    EXPECT_FALSE(taste.ende);
    EXPECT_EQ(taste.ereignis.what, evKeyDown);
    EXPECT_EQ(taste.ereignis.keyCode, kbF2);
    EXPECT_EQ(taste.warten, -91);
    EXPECT_EQ(taste.zeile, 3);
    // The text starts right after the sixth number and is converted from UTF-8.
    EXPECT_EQ(taste.text, " Drücken Sie F2./Dann geht es weiter."_cp);

    const Schritt befehl = lies(datei);
    EXPECT_FALSE(befehl.ende);
    EXPECT_EQ(befehl.ereignis.what, evCommand);
    EXPECT_EQ(befehl.ereignis.command, 4);
    // The third number is the low word and the fourth the high word, so $5678 $1234 becomes
    // 0x12345678.
    EXPECT_EQ(befehl.ereignis.infoLong, 0x12345678);
    EXPECT_EQ(befehl.warten, 36);
    // 259 is 256 + 3, which leaves 3 in a byte.
    EXPECT_EQ(befehl.zeile, 3) << "only the low 8 bits of the row are used";
    EXPECT_EQ(befehl.text, "");

    const Schritt maus = lies(datei);
    EXPECT_FALSE(maus.ende);
    EXPECT_EQ(maus.ereignis.what, evMouseDown);
    EXPECT_EQ(maus.ereignis.buttons, mbLeftButton);
    // Both mouse values come out of the one word $0101, one byte for the button and the other for
    // the double click.
    EXPECT_TRUE(maus.ereignis.doubleClick);
    EXPECT_EQ(maus.ereignis.where.x, 12);
    EXPECT_EQ(maus.ereignis.where.y, 7);

    // Only blank lines follow the last step: reading it ends the script, without a message.
    const Schritt letzter = lies(datei);
    EXPECT_TRUE(letzter.ende);
    EXPECT_EQ(letzter.ereignis.what, evNothing);
    // The end is reported together with the last line's fields, so the wait of 100 hundredths
    // still arrives as 18 ticks.
    EXPECT_EQ(letzter.warten, 18);
    // This line has three blanks after its sixth number and still gives an empty text, whereas the
    // first step kept the blank before its words.
    EXPECT_EQ(letzter.text, "");
    EXPECT_TRUE(datei.fehler().empty());
    // Reading on past the end is allowed and reports the end again.
    EXPECT_TRUE(lies(datei).ende);
}

TEST_F(Lektionsdatei, NurDieUnteren16BitJedesWortesZaehlen) {
    // $13C00 needs 17 bits; without the top one it is $3C00, the code of F2.
    ty_Lektionsdatei datei(schreibe("16 $13C00 0 0 0 0\n0 0 0 0 0 0\n"), false);
    const Schritt s = lies(datei);
    EXPECT_EQ(s.ereignis.keyCode, kbF2);
}

TEST_F(Lektionsdatei, BeschaedigteZeilenBeendenMitDeutscherMeldung) {
    // The cases cover too few numbers, words, a digit run broken by a letter, a value beyond 32
    // bits, a $ without digits and unknown event kinds. "Drücken" also shows that the quoted word
    // survives the conversion to the program's code page and back.
    const struct {
        const char* zeile;
        const char* meldung;
    } faelle[] = {
        {"16 15616 0 0 200", "In Zeile 2 fehlt die 6. Zahl."},
        {"16", "In Zeile 2 fehlt die 2. Zahl."},
        {"16 F2 0 0 200 0 Text", "In Zeile 2 ist \"F2\" keine ganze Zahl."},
        {"16 15616 0 0 2x0 0", "In Zeile 2 ist \"2x0\" keine ganze Zahl."},
        {"16 15616 0 0 99999999999 0", "In Zeile 2 ist \"99999999999\" keine ganze Zahl."},
        {"16 $ 0 0 1 0", "In Zeile 2 ist \"$\" keine ganze Zahl."},
        {"Drücken Sie F2", "In Zeile 2 ist \"Drücken\" keine ganze Zahl."},
        {"3 0 0 0 100 0", "In Zeile 2 ist 3 keine bekannte Ereignisart."},
        {"-16 0 0 0 100 0", "In Zeile 2 ist -16 keine bekannte Ereignisart."},
    };
    for (const auto& f : faelle) {
        // The damaged line stands between two good ones. The first step must still be delivered,
        // and the end after it can then come only from the damage, not from the end of the file.
        ty_Lektionsdatei datei(schreibe("0 0 0 0 10 0 Erster Schritt\n" + std::string(f.zeile) + "\n0 0 0 0 0 0\n"),
                               false);
        EXPECT_FALSE(lies(datei).ende) << f.zeile;
        EXPECT_TRUE(lies(datei).ende) << f.zeile;
        EXPECT_TRUE(datei.ende);
        const std::string meldung = cp437ZuUtf8(datei.fehler());
        EXPECT_NE(meldung.find("Die Lektionsdatei " + (ordner_ / "lektion.txt").string() + " ist beschädigt"),
                  std::string::npos)
            << meldung;
        EXPECT_NE(meldung.find(f.meldung), std::string::npos) << f.zeile << ": " << meldung;
    }
}

TEST_F(Lektionsdatei, FehlendeOderLeereDatei) {
    // The constructor does not throw for a missing file; it sets ende and the message, and later
    // reads just report the end.
    ty_Lektionsdatei fehlt((ordner_ / "keine.txt").string(), false);
    EXPECT_TRUE(fehlt.ende);
    EXPECT_EQ(cp437ZuUtf8(fehlt.fehler()),
              "Die Lektionsdatei " + (ordner_ / "keine.txt").string() + " kann nicht geöffnet werden.");
    EXPECT_TRUE(lies(fehlt).ende);

    // A pipe, a directory or an endless device in its place: the same message at once.
    const fs::path rohr = ordner_ / "rohr.txt", ordner = ordner_ / "ordner.txt", endlos = ordner_ / "null.txt";
    // Nobody ever writes to this pipe, so an open that waits for a writer would hang the test
    // instead of failing it.
    ASSERT_EQ(::mkfifo(rohr.c_str(), 0600), 0);
    fs::create_directory(ordner);
    // /dev/zero never reaches an end of file, so reading it whole would not return. Going through
    // a link makes the kind of the target count, not that of the link.
    fs::create_symlink("/dev/zero", endlos);
    for (const fs::path& p : {rohr, ordner, endlos}) {
        ty_Lektionsdatei besonders(p.string(), false);
        EXPECT_TRUE(besonders.ende) << p;
        EXPECT_EQ(cp437ZuUtf8(besonders.fehler()), "Die Lektionsdatei " + p.string() + " kann nicht geöffnet werden.");
    }

    ty_Lektionsdatei leer(schreibe("\n  \n"), false);
    // A script of blank lines opens without complaint; its end shows only at the first read, and
    // no message goes with it.
    EXPECT_FALSE(leer.ende);
    EXPECT_TRUE(lies(leer).ende);
    EXPECT_TRUE(leer.fehler().empty());
}

// A recording that cannot be created says so at once, also where a link points nowhere (nothing
// may be created at its target).
TEST_F(Lektionsdatei, UnanlegbareAufnahmeWirdGemeldet) {
    fs::create_symlink(ordner_ / "fehlt" / "ziel.txt", ordner_ / "tot.txt");
    // The second path fails for another reason, a parent directory that does not exist, but has to
    // give the same message.
    for (const fs::path& pfad : {ordner_ / "tot.txt", ordner_ / "kein_ordner" / "aufnahme.txt"}) {
        SCOPED_TRACE(pfad.string());
        ty_Lektionsdatei aufnahme(pfad.string(), true);
        EXPECT_TRUE(aufnahme.ende);
        EXPECT_EQ(cp437ZuUtf8(aufnahme.fehler()),
                  "Die Lektionsdatei " + pfad.string() + " kann nicht angelegt werden.");
        // A recording that failed to open refuses each step with false, so a caller can go on
        // calling it.
        EXPECT_FALSE(aufnahme.schreibeSchritt(TEvent::taste(kbAltG), 0, 0, ""));
    }
    EXPECT_FALSE(fs::exists(ordner_ / "fehlt"));
}

TEST_F(Lektionsdatei, GeschriebeneSchritteWerdenWiederGelesen) {
    const auto pfad = (ordner_ / "aufnahme.txt").string();
    {
        // The block destroys the recorder before the same file is opened again for reading below.
        ty_Lektionsdatei aufnahme(pfad, true);
        EXPECT_TRUE(aufnahme.schreibeSchritt(TEvent::taste(kbAltG), -1500, 3, "Alt+G öffnet das Menü"_cp));
        EXPECT_TRUE(aufnahme.schreibeSchritt(TEvent::maus(evMouseDown, {40, 12}, mbRightButton), 50, 0, ""));
        EXPECT_TRUE(aufnahme.schreibeSchritt(TEvent{}, 0, 0, ""));
        Schritt nichts;
        EXPECT_TRUE(aufnahme.liesSchritt(nichts.ereignis, nichts.warten, nichts.zeile, nichts.text))
            << "a script created for writing is not read";
    }
    ty_Lektionsdatei datei(pfad, false);
    const Schritt taste = lies(datei);
    EXPECT_EQ(taste.ereignis.keyCode, kbAltG);
    // Waits are written in hundredths but read back in ticks, so -1500 returns as -273.
    EXPECT_EQ(taste.warten, inTicks(-1500));
    EXPECT_EQ(taste.zeile, 3);
    // The blank that parts the sixth number from the text comes back as part of the text.
    EXPECT_EQ(taste.text, " Alt+G öffnet das Menü"_cp);
    const Schritt maus = lies(datei);
    EXPECT_EQ(maus.ereignis.what, evMouseDown);
    EXPECT_EQ(maus.ereignis.buttons, mbRightButton);
    EXPECT_EQ(maus.ereignis.where.x, 40);
    EXPECT_EQ(maus.ereignis.where.y, 12);
    // The empty third step is the last line, so reading it already reports the end.
    EXPECT_TRUE(lies(datei).ende);
    EXPECT_TRUE(datei.fehler().empty());
}

}  // namespace

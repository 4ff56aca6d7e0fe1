// Files that someone else planted under the names of a set's lock, commit and recovery change
// nothing they point to: the planted target stays as it was and a refusal names the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "dos/codepage.h"
#include "dos/dateischreiben.h"
#include "gedenkhilfe.h"
#include "memorial/datenfehler.h"
#include "memorial/gedenkdatei.h"
#include "satztest.h"
#include "testhilfe.h"

namespace {

namespace fs = std::filesystem;
using Liste = std::vector<std::string>;

constexpr uid_t fremderBenutzer = 65534;
const std::vector<uint8_t> opferInhalt = {'u', 'n', 'b', 'e', 'r', 'u', 'e', 'h', 'r', 't'};

enum class ty_Pflanze { hartVerweis, symVerweis, fifo, fremd };

struct ty_Fall {
    const char* name;
    ty_Pflanze pflanze;
};

// Plants `name`: a hard or symbolic link to the file "opfer", a FIFO, or a file of another user.
// False when this user cannot plant it (a foreign owner needs root).
bool pflanze(const fs::path& name, ty_Pflanze art) {
    schreibeDateiBytes("opfer", opferInhalt);
    switch (art) {
        case ty_Pflanze::hartVerweis: fs::create_hard_link("opfer", name); return true;
        case ty_Pflanze::symVerweis: fs::create_symlink("opfer", name); return true;
        case ty_Pflanze::fifo: return ::mkfifo(name.c_str(), 0600) == 0;
        case ty_Pflanze::fremd:
            schreibeDateiBytes(name, opferInhalt);
            return ::geteuid() == 0 && ::chown(name.c_str(), fremderBenutzer, fremderBenutzer) == 0;
    }
    return false;
}

const std::vector<ty_Fall> alleArten = {{"harter Verweis", ty_Pflanze::hartVerweis},
                                        {"symbolischer Verweis", ty_Pflanze::symVerweis},
                                        {"FIFO", ty_Pflanze::fifo},
                                        {"fremde Datei", ty_Pflanze::fremd}};

class GeplanteDateienTest : public ty_Satztest {
protected:
    Liste lies() { return alleEintraege(*oeffne(true)); }
    void erwarteOpferUnveraendert() {
        EXPECT_FALSE(fs::is_symlink("opfer"));
        EXPECT_EQ(liesDateiBytes("opfer"), opferInhalt);
    }
};

// A planted lock file is refused with its name; the set and the planted target are unchanged.
TEST_F(GeplanteDateienTest, SperrdateiWirdAbgewiesen) {
    legeAltenSatzAn();
    for (const ty_Fall& fall : alleArten) {
        SCOPED_TRACE(fall.name);
        if (!pflanze("TAGMERK.IDX.sperre", fall.pflanze)) continue;
        try {
            auto datei = oeffne();
            ADD_FAILURE() << "opened with a planted lock file";
        } catch (const ty_Datenfehler& f) {
            EXPECT_NE(f.text().find("die Sperrdatei TAGMERK.IDX.sperre ist keine gewöhnliche Datei"_cp),
                      std::string::npos)
                << cp437ZuUtf8(f.text());
        }
        erwarteOpferUnveraendert();
        EXPECT_EQ(lies(), alt);
        fs::remove("TAGMERK.IDX.sperre");
    }
    auto datei = oeffne();  // once the planted file is gone, the set opens again
    EXPECT_EQ(alleEintraege(*datei), alt);
}

// Files planted under the prepared names of a commit are replaced by the commit, never written
// through; the commit goes ahead.
TEST_F(GeplanteDateienTest, VorbereiteteNamenDesAbschlussesWerdenNichtDurchschrieben) {
    legeAltenSatzAn();
    for (const ty_Fall& fall : alleArten) {
        for (const char* ziel : {"TAGMERK.IDX.neu", "TAGMERK.INH.neu", "TAGMERK.VRS.neu", "TAGMERK.IDX.wechsel"}) {
            SCOPED_TRACE(std::string(fall.name) + " " + ziel);
            auto datei = oeffne();
            if (!pflanze(ziel, fall.pflanze)) continue;
            fuegeEin(*datei, 12, 4, "neu", 1);
            EXPECT_EQ(datei->schliesse(), ty_Abschluss::vollstaendig);
            erwarteOpferUnveraendert();
            EXPECT_EQ(lies(), (Liste{"10.4.#1 alt eins", "11.4.#1 alt zwei", "12.4.#1 neu"}));
            EXPECT_FALSE(fs::exists(ziel));
            auto zurueck = oeffne();
            zurueck->geheZumAnfang();
            while (zurueck->aktuell().tag != 12) zurueck->naechster();
            zurueck->loescheAktuellen();
        }
    }
}

// A planted marker that lists the set's files, with planted prepared files beside it: a reader
// reads the set as it is and writes nothing; the writer's recovery takes none of them.
TEST_F(GeplanteDateienTest, GeplanteMarkeMitVerweisenAendertNichts) {
    legeAltenSatzAn();
    const auto inhVorher = liesDateiBytes("TAGMERK.INH");
    for (const ty_Fall& fall : alleArten) {
        SCOPED_TRACE(fall.name);
        {
            std::ofstream marke("TAGMERK.IDX.wechsel");
            marke << "TAGMERK Dateiwechsel\nTAGMERK.IDX\nTAGMERK.INH\nTAGMERK.VRS\nEnde\n";
        }
        if (!pflanze("TAGMERK.INH.neu", fall.pflanze)) continue;
        const auto namenVorher = dateinamen();
        EXPECT_EQ(lies(), alt);
        EXPECT_EQ(dateinamen(), namenVorher) << "a reader wrote";
        erwarteOpferUnveraendert();
        {
            auto datei = oeffne();
            EXPECT_EQ(alleEintraege(*datei), alt);
        }
        erwarteOpferUnveraendert();
        EXPECT_FALSE(fs::is_symlink("TAGMERK.INH"));
        EXPECT_EQ(liesDateiBytes("TAGMERK.INH"), inhVorher);
        EXPECT_FALSE(fs::exists("TAGMERK.IDX.wechsel"));
        EXPECT_FALSE(fs::exists(fs::symlink_status("TAGMERK.INH.neu")));
    }
}

// A commit interrupted after its commit point, in a folder the reader may not change: the reader
// reads the committed state at once and as often as it likes, without completing it.
TEST_F(GeplanteDateienTest, LeserLiestUnterbrochenenAbschlussOhneZuSchreiben) {
    legeAltenSatzAn();
    {
        class NachDerMarke : public ty_Schreibstoerung {
        public:
            bool scheitert(ty_Schreibschritt schritt, const fs::path& datei) override {
                return schritt == ty_Schreibschritt::umbenennen && datei.filename() == "TAGMERK.INH";
            }
        } stoerung;
        ty_SchreibstoerungEinsatz einsatz(stoerung);
        auto datei = oeffne();
        fuegeEin(*datei, 12, 4, "neu", 1);
        EXPECT_EQ(datei->schliesse(), ty_Abschluss::beimNaechstenOeffnen);
    }
    ASSERT_TRUE(fs::exists("TAGMERK.IDX.wechsel"));
    const auto namenVorher = dateinamen();
    const Liste neu = {"10.4.#1 alt eins", "11.4.#1 alt zwei", "12.4.#1 neu"};
    fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(lies(), neu);
    fs::permissions(".", fs::perms::owner_all);
    EXPECT_EQ(dateinamen(), namenVorher);
    {
        auto datei = oeffne();  // the writer completes it
        EXPECT_EQ(alleEintraege(*datei), neu);
    }
    EXPECT_FALSE(fs::exists("TAGMERK.IDX.wechsel"));
    EXPECT_EQ(lies(), neu);
}

mode_t modusVon(const fs::path& datei) {
    struct stat info {};
    EXPECT_EQ(::lstat(datei.c_str(), &info), 0) << datei;
    return info.st_mode & 07777;
}

// New sets are private whatever the umask; texts are for everyone unless the umask is stricter;
// a replaced file keeps the mode it had.
TEST_F(GeplanteDateienTest, ModiUnterJederUmask) {
    struct ty_Umaskfall {
        mode_t umask;
        mode_t text;
    };
    for (const ty_Umaskfall fall : {ty_Umaskfall{000, 0644}, ty_Umaskfall{077, 0600}, ty_Umaskfall{022, 0644}}) {
        SCOPED_TRACE(fall.umask);
        for (const auto& e : fs::directory_iterator(".")) fs::remove(e.path());
        const mode_t vorher = ::umask(fall.umask);
        legeAltenSatzAn();
        for (const char* name : {"TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS"}) EXPECT_EQ(modusVon(name), 0600u) << name;
        const std::vector<uint8_t> inhalt = {'x'};
        ersetzeDatei("text.txt", inhalt);
        EXPECT_EQ(modusVon("text.txt"), fall.text);
        fs::permissions("TAGMERK.INH", fs::perms(0640));
        fs::permissions("text.txt", fs::perms(0604));
        {
            auto datei = oeffne();
            fuegeEin(*datei, 12, 4, "neu", 1);
        }
        ersetzeDatei("text.txt", inhalt);
        EXPECT_EQ(modusVon("TAGMERK.INH"), 0640u);
        EXPECT_EQ(modusVon("TAGMERK.IDX"), 0600u);
        EXPECT_EQ(modusVon("text.txt"), 0604u);
        ::umask(vorher);
    }
}

}  // namespace

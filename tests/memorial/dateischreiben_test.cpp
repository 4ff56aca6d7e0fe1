#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "dos/dateischreiben.h"
#include "dos/laufzeitfehler.h"
#include "testhilfe.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string text(const fs::path& datei) {
    const auto b = liesDateiBytes(datei);
    return {b.begin(), b.end()};
}

TEST(DateischreibenTest, ErsetzeDateiIstBeiJedemFehlschlagAltOderNeu) {
    ty_Testverzeichnis verzeichnis;
    schreibeDateiBytes("A.IDX", bytes("alt"));
    int schritte = 0;
    {
        ZaehlendeStoerung zaehler(0);
        ty_SchreibstoerungEinsatz einsatz(zaehler);
        ersetzeDatei("A.IDX", bytes("neu"));
        schritte = zaehler.schritte;
    }
    ASSERT_GE(schritte, 4);  // create, write, sync, rename at least
    for (int fehl = 1; fehl <= schritte; ++fehl) {
        schreibeDateiBytes("A.IDX", bytes("alt"));
        ZaehlendeStoerung stoerung(fehl);
        ty_SchreibstoerungEinsatz einsatz(stoerung);
        bool gescheitert = false;
        try {
            ersetzeDatei("A.IDX", bytes("neu"));
        } catch (const ty_Laufzeitfehler& fehler) {
            gescheitert = true;
            EXPECT_EQ(fehler.nummer(), rfSchreibfehler);
            // The file the user knows, or its folder for the folder's sync; never "A.IDX.neu".
            EXPECT_TRUE(fehler.datei() == "A.IDX" || fehler.datei() == ".") << fehler.datei() << ", Schritt " << fehl;
        }
        EXPECT_TRUE(gescheitert) << "Schritt " << fehl;
        const std::string inhalt = text("A.IDX");
        EXPECT_TRUE(inhalt == "alt" || inhalt == "neu") << inhalt;
        EXPECT_FALSE(fs::exists(gibNeuname("A.IDX"))) << "Schritt " << fehl;
    }
    ersetzeDatei("NEU.IDX", bytes("erst"));
    EXPECT_EQ(text("NEU.IDX"), "erst");
}

// A group of three files interrupted at every step: after the completion on reopening, the
// three files are all old or all new.
TEST(DateischreibenTest, DateiwechselIstFuerDieGanzeGruppeAltOderNeu) {
    ty_Testverzeichnis verzeichnis;
    const std::vector<fs::path> ziele = {"S.IDX", "S.INH", "S.VRS"};
    auto setzeAlt = [&] {
        for (const auto& z : ziele) schreibeDateiBytes(z, bytes("alt " + z.string()));
        schreibeDateiBytes("QUELLE", bytes("neu S.INH"));
    };
    auto wechsle = [&] {
        ty_Dateiwechsel wechsel("S.IDX.wechsel");
        wechsel.legeBereit("S.IDX", bytes("neu S.IDX"));
        wechsel.legeBereitAusDatei("S.INH", "QUELLE");
        wechsel.legeBereit("S.VRS", bytes("neu S.VRS"));
        return wechsel.vollziehe();
    };
    setzeAlt();
    ZaehlendeStoerung zaehler(0);
    {
        ty_SchreibstoerungEinsatz einsatz(zaehler);
        EXPECT_TRUE(wechsle());
    }
    for (const auto& z : ziele) EXPECT_EQ(text(z), "neu " + z.string());
    EXPECT_FALSE(fs::exists("S.IDX.wechsel"));

    int alteGesehen = 0, neueGesehen = 0;
    for (int fehl = 1; fehl <= zaehler.schritte; ++fehl) {
        setzeAlt();
        // A failure is reported exactly when the group stays old; after the commit point the
        // group is committed, and the rest is left to the next opening.
        bool gescheitert = false;
        {
            ZaehlendeStoerung stoerung(fehl);
            ty_SchreibstoerungEinsatz einsatz(stoerung);
            try {
                EXPECT_FALSE(wechsle()) << "Schritt " << fehl;
            } catch (const ty_Laufzeitfehler& fehler) {
                gescheitert = true;
                // One of the three files or their folder, not a temporary name or the source.
                const bool bekannt = fs::is_directory(fehler.datei()) || fehler.datei() == "S.IDX.wechsel" ||
                                     std::find(ziele.begin(), ziele.end(), fehler.datei()) != ziele.end();
                EXPECT_TRUE(bekannt) << fehler.datei() << ", Schritt " << fehl;
            }
        }
        vollendeDateiwechsel("S.IDX.wechsel", ziele);
        const bool alleAlt = text("S.IDX") == "alt S.IDX" && text("S.INH") == "alt S.INH" &&
                             text("S.VRS") == "alt S.VRS";
        const bool alleNeu = text("S.IDX") == "neu S.IDX" && text("S.INH") == "neu S.INH" &&
                             text("S.VRS") == "neu S.VRS";
        EXPECT_TRUE(alleAlt || alleNeu) << "Schritt " << fehl;
        EXPECT_EQ(gescheitert, alleAlt) << "Schritt " << fehl;
        alteGesehen += alleAlt;
        neueGesehen += alleNeu;
        for (const auto& z : ziele) EXPECT_FALSE(fs::exists(gibNeuname(z)));
        EXPECT_FALSE(fs::exists("S.IDX.wechsel"));
    }
    EXPECT_GT(alteGesehen, 0);
    EXPECT_GT(neueGesehen, 0);  // failures after the commit are completed on reopening
}

// A source that cannot be read: a group's private copy is named by its target, the source of a
// plain copy (the editor's backup of the file it edits) by itself.
TEST(DateischreibenTest, UnlesbareQuelleNenntDieBekannteDatei) {
    ty_Testverzeichnis verzeichnis;
    auto genannt = [](auto schreibe) {
        try {
            schreibe();
        } catch (const ty_Laufzeitfehler& fehler) {
            EXPECT_EQ(fehler.nummer(), rfDateiNichtGefunden);
            return fehler.datei();
        }
        return std::string("kein Fehler");
    };
    EXPECT_EQ(genannt([] {
                  ty_Dateiwechsel wechsel("S.IDX.wechsel");
                  wechsel.legeBereitAusDatei("S.INH", "S.INH.kopie");
              }),
              "S.INH");
    EXPECT_EQ(genannt([] { ersetzeDurchKopie("TEXT.BAK", "TEXT"); }), "TEXT");
}

// A name left under the temporary name (a link to another file) is replaced, never written
// through.
TEST(DateischreibenTest, VorhandenerNeunameWirdNichtDurchschrieben) {
    ty_Testverzeichnis verzeichnis;
    schreibeDateiBytes("OPFER", bytes("bleibt"));
    fs::create_symlink("OPFER", gibNeuname("A.IDX"));
    ersetzeDatei("A.IDX", bytes("neu"));
    EXPECT_EQ(text("OPFER"), "bleibt");
    EXPECT_EQ(text("A.IDX"), "neu");
    EXPECT_FALSE(fs::is_symlink("A.IDX"));
}

// Records every step of the seam.
class Protokoll : public ty_Schreibstoerung {
public:
    bool scheitert(ty_Schreibschritt schritt, const fs::path& datei) override {
        schritte.emplace_back(schritt, fs::absolute(datei).lexically_normal());
        return false;
    }
    std::vector<std::pair<ty_Schreibschritt, fs::path>> schritte;
};

// The renames of a group in another directory than the marker's are on disk before the marker
// that would redo them is removed.
TEST(DateischreibenTest, UmbenennungenJedesVerzeichnissesWerdenVorDemEndeSynchronisiert) {
    ty_Testverzeichnis verzeichnis;
    fs::create_directory("unter");
    Protokoll protokoll;
    {
        ty_SchreibstoerungEinsatz einsatz(protokoll);
        ty_Dateiwechsel wechsel("S.wechsel");
        wechsel.legeBereit("unter/S.IDX", bytes("neu"));
        wechsel.legeBereit("unter/S.INH", bytes("neu"));
        wechsel.vollziehe();
    }
    EXPECT_EQ(text("unter/S.IDX"), "neu");
    const auto& s = protokoll.schritte;
    const auto letzteUmbenennung = std::find_if(
        s.rbegin(), s.rend(), [](const auto& schritt) { return schritt.first == ty_Schreibschritt::umbenennen; });
    ASSERT_NE(letzteUmbenennung, s.rend());
    const fs::path unter = fs::absolute("unter").lexically_normal();
    EXPECT_TRUE(std::any_of(s.rbegin(), letzteUmbenennung, [&](const auto& schritt) {
        return schritt.first == ty_Schreibschritt::synchronisieren && schritt.second == unter;
    }));
}

// A marker left in the data directory only ever completes the files of the group it is read
// for; a name that it lists beyond them is not touched.
TEST(DateischreibenTest, MarkeVollendetNurDieDateienIhrerGruppe) {
    ty_Testverzeichnis verzeichnis;
    fs::create_directory("anderswo");
    for (const char* datei : {"S.IDX", "anderswo/WICHTIG.TXT"}) schreibeDateiBytes(datei, bytes("alt"));
    for (const char* datei : {"S.IDX.neu", "anderswo/WICHTIG.TXT.neu"}) schreibeDateiBytes(datei, bytes("neu"));
    schreibeDateiBytes("S.wechsel", bytes("TAGMERK Dateiwechsel\nS.IDX\nanderswo/WICHTIG.TXT\nEnde\n"));
    const std::vector<fs::path> ziele = {"s.idx"};
    vollendeDateiwechsel("S.wechsel", ziele);
    EXPECT_EQ(text("S.IDX"), "neu");  // the group's own file, named in another case
    EXPECT_EQ(text("anderswo/WICHTIG.TXT"), "alt");
    EXPECT_FALSE(fs::exists("S.wechsel"));
}

}  // namespace

namespace {

// Planted files in place of an output the user names (saved texts, the overview, exports, the
// editor) and of a file the program replaces (the INI): no planted file is written through
// except the target of a symbolic link the user's output names, which is replaced as a whole.
TEST(DateischreibenTest, GeplanteDateienBeiAusgabeUndErsetzen) {
    ty_Testverzeichnis verzeichnis;
    enum class ty_Art { hart, sym, fifo, fremd, tot };
    struct ty_Fall {
        const char* name;
        ty_Art art;
        bool ausgabe;     // schreibeAusgabe, else ersetzeDatei
        bool opferNeu;    // the planted target holds the new content afterwards
        bool abgewiesen;  // refused with the file named
    };
    const ty_Fall faelle[] = {
        {"Ausgabe über harten Verweis", ty_Art::hart, true, false, false},
        {"Ausgabe über symbolischen Verweis", ty_Art::sym, true, true, false},
        {"Ausgabe in einen Verweis ins Leere", ty_Art::tot, true, false, true},
        {"Ausgabe über fremde Datei", ty_Art::fremd, true, false, false},
        {"INI über harten Verweis", ty_Art::hart, false, false, false},
        {"INI über symbolischen Verweis", ty_Art::sym, false, false, false},
        {"INI über FIFO", ty_Art::fifo, false, false, false},
        {"INI über fremde Datei", ty_Art::fremd, false, false, false},
    };
    const std::string neu = "neuer Inhalt";
    for (const ty_Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const auto& e : fs::directory_iterator(".")) fs::remove(e.path());
        schreibeDateiBytes("opfer", bytes("alt"));
        switch (f.art) {
            case ty_Art::hart: fs::create_hard_link("opfer", "ziel"); break;
            case ty_Art::sym: fs::create_symlink("opfer", "ziel"); break;
            case ty_Art::tot: fs::create_symlink("fehlt", "ziel"); break;
            case ty_Art::fifo: ASSERT_EQ(::mkfifo("ziel", 0600), 0); break;
            case ty_Art::fremd:
                if (::geteuid() != 0) continue;
                fs::copy_file("opfer", "ziel");
                ASSERT_EQ(::chown("ziel", 65534, 65534), 0);
                fs::create_hard_link("ziel", "fremd_bleibt");
                break;
        }
        try {
            if (f.ausgabe) schreibeAusgabe("ziel", neu);
            else ersetzeDatei("ziel", bytes(neu));
            EXPECT_FALSE(f.abgewiesen);
        } catch (const ty_Laufzeitfehler& fehler) {
            EXPECT_TRUE(f.abgewiesen);
            EXPECT_EQ(fehler.datei(), "ziel");
        }
        EXPECT_EQ(text("opfer"), f.opferNeu ? neu : "alt");
        if (f.art == ty_Art::fremd) {
            EXPECT_EQ(text("fremd_bleibt"), "alt");
        }
        if (f.abgewiesen) {
            EXPECT_FALSE(fs::exists("fehlt"));
        } else {
            EXPECT_EQ(text("ziel"), neu);
            EXPECT_EQ(fs::is_symlink("ziel"), f.art == ty_Art::sym && f.ausgabe);
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status("ziel.neu")));
        EXPECT_FALSE(fs::exists(fs::symlink_status("opfer.neu")));
    }
}

}  // namespace

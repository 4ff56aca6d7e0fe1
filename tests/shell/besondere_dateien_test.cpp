// The program with a pipe, a directory, a link to an endless device or a link to nothing in
// place of each file it reads at start: it ends or goes on within seconds, names the file, and
// neither leaves working copies nor creates anything through a dangling link.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "basis/befehle.h"
#include "dos/codepage.h"
#include "dos/laufzeitfehler.h"
#include "memorial/eintrag.h"
#include "memorial/gedenkdatei.h"
#include "shell/anwendung.h"

#include "programmumgebung.h"

namespace {

namespace fs = std::filesystem;

class BesondereDateien : public ty_Programmumgebung {
protected:
    BesondereDateien() : ty_Programmumgebung("besondere_dateien") {}

    // A set with one entry, so that its files are read at start.
    void legeSatzAn() {
        ty_Gedenktag e = leerEintrag();
        e.tag = 1;
        e.monat = 1;
        e.beschreibung = "Neujahr";
        legeImSatzAn(e);
    }

    // What the program made of it, as text: the start message, the run-time error with its file,
    // or the screen of its first box.
    std::string fuehreAus() {
        std::string bild;
        anzeige_.aktion([&] { bild = anzeige_.bildUtf8(); });
        for (int i = 0; i < 3; ++i) anzeige_.taste(kbEsc);
        try {
            starte();
            laufe();
            return "lief: " + bild;
        } catch (const ty_Startabbruch& abbruch) {
            return "start: " + abbruch.meldung + " " + bild;
        } catch (const ty_Laufzeitfehler& f) {
            return "fehler " + std::to_string(f.nummer()) + ": " + cp437ZuUtf8(f.datei()) + " " + bild;
        } catch (const std::exception& f) {
            return std::string("anders: ") + f.what() + " " + bild;
        }
    }
};

TEST_F(BesondereDateien, KeineDateiHaeltDasProgrammAuf) {
    if (!fs::exists("/dev/zero")) GTEST_SKIP() << "no /dev/zero";
    enum class Art { rohr, ordner, endlos, tot };
    const char* const dateien[] = {"TAGMERK.TVR", "TAGMERK.INI",         "heute.zkr",
                                   "MESZ.DTN",    "TAGMERK.IDX",         "TAGMERK.INH",
                                   "TAGMERK.VRS", "TAGMERK.IDX.wechsel", "TAGMERK.IDX.sperre"};
    for (const char* datei : dateien) {
        for (Art art : {Art::rohr, Art::ordner, Art::endlos, Art::tot}) {
            const std::string fall = std::string(datei) + " " + std::to_string(int(art));
            const fs::path befund = ordner_.string() + ".befund";
            const pid_t kind = ::fork();
            ASSERT_GE(kind, 0);
            if (kind == 0) {
                ::alarm(60);
                legeSatzAn();
                const fs::path ort = ordner_ / datei;
                fs::remove(ort);
                switch (art) {
                    case Art::rohr: ::mkfifo(ort.c_str(), 0600); break;
                    case Art::ordner: fs::create_directory(ort); break;
                    case Art::endlos: fs::create_symlink("/dev/zero", ort); break;
                    case Art::tot: fs::create_symlink(ordner_ / "nirgends", ort); break;
                }
                const std::string text = fuehreAus();
                app_.reset();
                std::ofstream(befund) << text;
                ::_exit(0);
            }
            int status = 0;
            ::waitpid(kind, &status, 0);
            EXPECT_TRUE(WIFEXITED(status))
                << fall << (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM ? " hangs" : "");
            std::ifstream ein(befund);
            const std::string text((std::istreambuf_iterator<char>(ein)), {});
            ein.close();
            fs::remove(befund);
            EXPECT_FALSE(fs::exists(ordner_ / "nirgends")) << fall << ": created through the link";
            for (const auto& e : fs::directory_iterator(ordner_))
                EXPECT_EQ(e.path().filename().string().find("zkr_tmp"), std::string::npos) << fall;
            const std::string name(datei);
            if (name == "TAGMERK.TVR") {
                EXPECT_TRUE(text.starts_with("start: Die Datei TAGMERK.TVR konnte nicht gelesen werden."))
                    << fall << text;
            } else if (name == "TAGMERK.INI") {
                // Without a file (a link to nothing) the program starts its table editor.
                if (art != Art::tot) {
                    EXPECT_TRUE(text.starts_with("fehler 100: TAGMERK.INI")) << fall << text;
                }
            } else if (name.starts_with("TAGMERK.") && !name.ends_with(".wechsel") &&
                       !(name == "TAGMERK.VRS" && art == Art::tot)) {
                // The set cannot be had: the box names the file, and Esc ends the program.
                EXPECT_TRUE(text.starts_with("start: ")) << fall << text;
                EXPECT_NE(text.find(name), std::string::npos) << fall << text;
            } else {
                // A template, the clock's record or a marker that is none: the program goes on.
                EXPECT_TRUE(text.starts_with("lief: ")) << fall << text;
            }
            // The files the child changed are set up afresh.
            TearDown();
            ty_Programmumgebung::SetUp();
        }
    }
}

}  // namespace

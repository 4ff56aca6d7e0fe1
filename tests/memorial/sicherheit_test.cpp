// The set's files survive failures: a fault at every step of closing, a run-time error inside
// an operation, a process killed at random moments, and damaged files of every kind.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/dateischreiben.h"
#include "dos/laufzeitfehler.h"
#include "gedenkhilfe.h"
#include "memorial/dateioperationen.h"
#include "memorial/datenfehler.h"
#include "memorial/gedenkdatei.h"
#include "satztest.h"
#include "testhilfe.h"

namespace {

namespace fs = std::filesystem;
using Liste = std::vector<std::string>;

class SicherheitTest : public ty_Satztest {
protected:
    // The old state again, whatever the round before left of the set's files.
    void legeAltenSatzNeuAn() {
        for (const char* f : {"TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS"}) fs::remove(f);
        legeAltenSatzAn();
    }
    // The new state of the same session: one deleted, three inserted.
    static void aendere(ty_Gedenkdatei& datei) {
        datei.geheZumAnfang();
        datei.loescheAktuellen();
        for (int i = 0; i < 3; ++i) fuegeEin(datei, 12 + i, 4, "neu " + std::to_string(i), 4);
    }
    const Liste neu = {"11.4.#1 alt zwei", "12.4.#1 neu 0", "13.4.#1 neu 1", "14.4.#1 neu 2"};

    // Reopens and checks the whole structure, including the announcements of every day.
    Liste zustand() {
        auto datei = oeffne();
        EXPECT_NE(datei, nullptr);
        Liste eintraege = alleEintraege(*datei);
        for (int tag = 1; tag <= 31; ++tag) {
            for (const std::string& text : angekuendigt(*datei, tag, 4))
                eintraege.push_back(std::to_string(tag) + ":" + text);
        }
        datei->verwerfen = true;
        return eintraege;
    }
    Liste mitAnkuendigungen(const Liste& eintraege, bool istNeu) {
        Liste ergebnis = eintraege;
        const Liste altAnk = {"7:alt eins", "8:alt eins", "9:alt eins", "9:alt zwei", "10:alt zwei"};
        const Liste neuAnk = {"8:neu 0",  "9:alt zwei", "9:neu 0",  "9:neu 1",  "10:alt zwei", "10:neu 0", "10:neu 1",
                              "10:neu 2", "11:neu 0",   "11:neu 1", "11:neu 2", "12:neu 1",    "12:neu 2", "13:neu 2"};
        const Liste& ank = istNeu ? neuAnk : altAnk;
        ergebnis.insert(ergebnis.end(), ank.begin(), ank.end());
        return ergebnis;
    }
};

TEST_F(SicherheitTest, ReferenzzustaendeStimmen) {
    legeAltenSatzAn();
    EXPECT_EQ(zustand(), mitAnkuendigungen(alt, false));
    {
        auto datei = oeffne();
        aendere(*datei);
        datei->schliesse();
    }
    EXPECT_EQ(zustand(), mitAnkuendigungen(neu, true));
}

TEST_F(SicherheitTest, FehlerInJedemSchrittDesSchliessensLaesstAltOderNeu) {
    int schritte = 0;
    {
        legeAltenSatzAn();
        auto datei = oeffne();
        aendere(*datei);
        ZaehlendeStoerung zaehler(0);
        ty_SchreibstoerungEinsatz einsatz(zaehler);
        datei->schliesse();
        schritte = zaehler.schritte;
    }
    ASSERT_GT(schritte, 10);
    int alte = 0, neue = 0;
    for (int fehl = 1; fehl <= schritte; ++fehl) {
        legeAltenSatzNeuAn();
        // Closing fails exactly when the set stays old; a commit whose last steps failed says so
        // and is completed by the next opening.
        bool gescheitert = false;
        {
            auto datei = oeffne();
            aendere(*datei);
            ZaehlendeStoerung stoerung(fehl);
            ty_SchreibstoerungEinsatz einsatz(stoerung);
            try {
                EXPECT_EQ(datei->schliesse(), ty_Abschluss::beimNaechstenOeffnen) << "Schritt " << fehl;
            } catch (const ty_Laufzeitfehler&) {
                gescheitert = true;
            }
        }
        const Liste jetzt = zustand();
        const bool istAlt = jetzt == mitAnkuendigungen(alt, false);
        const bool istNeu = jetzt == mitAnkuendigungen(neu, true);
        EXPECT_TRUE(istAlt || istNeu) << "Schritt " << fehl;
        EXPECT_EQ(gescheitert, istAlt) << "Schritt " << fehl;
        alte += istAlt;
        neue += istNeu;
    }
    EXPECT_GT(alte, 0);
    EXPECT_GT(neue, 0);
}

// A commit while the set stays open: a reader sees the whole new state at once, a second writer
// is still refused; a fault at any step leaves old or new on disk, and the next commit (or the
// close) brings the new state however the one before ended.
TEST_F(SicherheitTest, UebernehmenImOffenenSatzBeiJedemFehlschritt) {
    auto lies = [&] {
        auto leser = ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", true, antwort);
        return alleEintraege(*leser);
    };
    int schritte = 0;
    {
        legeAltenSatzAn();
        auto datei = oeffne();
        aendere(*datei);
        ZaehlendeStoerung zaehler(0);
        ty_SchreibstoerungEinsatz einsatz(zaehler);
        EXPECT_EQ(datei->uebernimm(), ty_Abschluss::vollstaendig);
        schritte = zaehler.schritte;
        EXPECT_EQ(lies(), neu);
        EXPECT_THROW(oeffne(), ty_Sperrfehler);
        EXPECT_EQ(datei->uebernimm(), ty_Abschluss::nichts);  // nothing changed since
        EXPECT_EQ(datei->schliesse(), ty_Abschluss::nichts);
    }
    EXPECT_EQ(zustand(), mitAnkuendigungen(neu, true));
    ASSERT_GT(schritte, 10);
    for (int fehl = 1; fehl <= schritte; ++fehl) {
        legeAltenSatzNeuAn();
        auto datei = oeffne();
        aendere(*datei);
        {
            ZaehlendeStoerung stoerung(fehl);
            ty_SchreibstoerungEinsatz einsatz(stoerung);
            try {
                datei->uebernimm();
            } catch (const ty_Laufzeitfehler&) {}
        }
        const Liste zwischen = lies();
        EXPECT_TRUE(zwischen == alt || zwischen == neu) << "Schritt " << fehl;
        fuegeEin(*datei, 25, 4, "danach", 0);
        EXPECT_EQ(datei->uebernimm(), ty_Abschluss::vollstaendig) << "Schritt " << fehl;
        Liste erwartet = neu;
        erwartet.push_back("25.4.#1 danach");
        EXPECT_EQ(lies(), erwartet) << "Schritt " << fehl;
        EXPECT_FALSE(fs::exists("TAGMERK.IDX.wechsel")) << "Schritt " << fehl;
    }
}

// A write that fails inside an operation (here: the file size limit) leaves the working copy
// half changed; closing must keep the set's files as they were.
TEST_F(SicherheitTest, LaufzeitfehlerImSatzVerhindertDasUebernehmen) {
    legeAltenSatzAn();
    const auto inh = liesDateiBytes("TAGMERK.INH");
    const auto idx = liesDateiBytes("TAGMERK.IDX");
    {
        auto datei = oeffne();
        fuegeEin(*datei, 1, 5, "passt noch");
        struct rlimit vorher {};
        ::getrlimit(RLIMIT_FSIZE, &vorher);
        auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit grenze = vorher;
        std::uintmax_t groesse = 0;
        for (const auto& e : fs::directory_iterator("."))
            if (e.path().filename().string().starts_with("TAGMERK.VRS.zkr_tmp.")) groesse = e.file_size();
        ASSERT_GT(groesse, 0u);
        grenze.rlim_cur = rlim_t(groesse + 4);
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        bool gescheitert = false;
        try {
            fuegeEin(*datei, 20, 5, "zu viel", 30);
        } catch (const ty_Laufzeitfehler& fehler) {
            gescheitert = true;
            EXPECT_EQ(fehler.nummer(), rfSchreibfehler);
            // The set's file is named, not its private working copy.
            EXPECT_TRUE(fehler.datei() == "TAGMERK.INH" || fehler.datei() == "TAGMERK.VRS") << fehler.datei();
        }
        ::setrlimit(RLIMIT_FSIZE, &vorher);
        std::signal(SIGXFSZ, signalVorher);
        EXPECT_TRUE(gescheitert);
        EXPECT_TRUE(datei->gestoert());
        datei->schliesse();
    }
    EXPECT_EQ(liesDateiBytes("TAGMERK.INH"), inh);
    EXPECT_EQ(liesDateiBytes("TAGMERK.IDX"), idx);
    EXPECT_EQ(zustand(), mitAnkuendigungen(alt, false));
}

// A child process makes the changes and closes; it is killed at random moments. Afterwards the
// set opens with the old or the new entries, never anything between.
TEST_F(SicherheitTest, AbgebrochenerProzessHinterlaesstAltOderNeu) {
    auto kind = [&] {
        auto datei = oeffne();
        aendere(*datei);
        datei->schliesse();
        ::_exit(0);
    };
    // How long the child's work takes (the quickest of three runs), to spread the kills over it.
    long dauer = 0;
    int status = 0;
    pid_t pid = 0;
    for (int messung = 0; messung < 3; ++messung) {
        legeAltenSatzNeuAn();
        timespec anfang{}, ende{};
        ::clock_gettime(CLOCK_MONOTONIC, &anfang);
        pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) kind();
        ::waitpid(pid, &status, 0);
        ::clock_gettime(CLOCK_MONOTONIC, &ende);
        ASSERT_TRUE(WIFEXITED(status));
        const long d = (ende.tv_sec - anfang.tv_sec) * 1000000L + (ende.tv_nsec - anfang.tv_nsec) / 1000L;
        if (messung == 0 || d < dauer) dauer = d;
    }

    std::mt19937 zufall(20261222);
    std::uniform_int_distribution<long> moment(0, dauer);
    int getoetet = 0;
    for (int lauf = 0; lauf < 60; ++lauf) {
        legeAltenSatzNeuAn();
        pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) kind();
        const long warte = lauf == 0 ? 0 : moment(zufall);
        timespec pause{warte / 1000000L, (warte % 1000000L) * 1000L};
        ::nanosleep(&pause, nullptr);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        const bool beendet = WIFEXITED(status);
        getoetet += !beendet;
        const Liste jetzt = zustand();
        const bool istAlt = jetzt == mitAnkuendigungen(alt, false);
        const bool istNeu = jetzt == mitAnkuendigungen(neu, true);
        EXPECT_TRUE(istAlt || istNeu) << "Lauf " << lauf << " nach " << warte << " us";
        if (beendet) {
            EXPECT_TRUE(istNeu) << "Lauf " << lauf;
        }
    }
    EXPECT_GT(getoetet, 0);
}

// Damaged sets: truncations, flipped bytes and loops in each file. Opening gives a run-time
// error (or, where the damage is harmless, a working set); it never crashes, hangs or reads out
// of bounds, and a refused set's files stay as they were.
TEST_F(SicherheitTest, BeschaedigteDateienWerdenSicherAbgewiesen) {
    {
        auto datei = oeffne();
        for (int i = 0; i < 12; ++i) fuegeEin(*datei, 1 + i % 5, 1 + i % 3, "Eintrag " + std::to_string(i), i % 4);
        datei->geheZumAnfang();
        datei->loescheAktuellen();
        datei->naechster();
        datei->loescheAktuellen();
        datei->schliesse();
    }
    const std::vector<std::string> namen = {"TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS"};
    std::vector<std::vector<uint8_t>> heil;
    for (const auto& n : namen) heil.push_back(liesDateiBytes(n));

    std::mt19937 zufall(4711);
    int abgewiesen = 0, geoeffnet = 0;
    for (int fall = 0; fall < 600; ++fall) {
        std::vector<std::vector<uint8_t>> dateien = heil;
        auto& opfer = dateien[std::size_t(fall % 3)];
        switch ((fall / 3) % 4) {
            case 0:  // truncated
                opfer.resize(std::uniform_int_distribution<std::size_t>(0, opfer.size() - 1)(zufall));
                break;
            case 1:  // random bytes flipped
                for (int i = 0; i < 1 + fall % 5; ++i)
                    opfer[std::uniform_int_distribution<std::size_t>(0, opfer.size() - 1)(zufall)] ^=
                        uint8_t(1 + zufall() % 255);
                break;
            case 2: {  // a link or head bent to a random record: loops and shared records
                const std::size_t satz = fall % 3 == 1 ? 287 : 8;
                if (fall % 3 == 0) {
                    const std::size_t stelle = 4 * std::uniform_int_distribution<std::size_t>(0, 808)(zufall);
                    const uint32_t ziel = zufall() % 12;
                    for (int i = 0; i < 4; ++i) opfer[stelle + std::size_t(i)] = uint8_t(ziel >> (8 * i));
                } else {
                    const std::size_t saetze = opfer.size() / satz;
                    const std::size_t stelle =
                        std::uniform_int_distribution<std::size_t>(0, saetze - 1)(zufall) * satz + satz - 4;
                    const uint32_t ziel = uint32_t(zufall() % saetze);
                    for (int i = 0; i < 4; ++i) opfer[stelle + std::size_t(i)] = uint8_t(ziel >> (8 * i));
                }
                break;
            }
            default:  // a wild value anywhere
                for (int i = 0; i < 4; ++i)
                    opfer[std::uniform_int_distribution<std::size_t>(0, opfer.size() - 1)(zufall)] = 0xFF;
                break;
        }
        for (std::size_t i = 0; i < namen.size(); ++i) schreibeDateiBytes(namen[i], dateien[i]);
        try {
            auto datei = oeffne();
            if (!datei) continue;
            ++geoeffnet;
            // A set that opens is usable: every entry and every announcement can be visited.
            alleEintraege(*datei);
            for (int tag = 1; tag <= 31; ++tag) angekuendigt(*datei, tag, 1 + tag % 13);
            datei->verwerfen = true;
        } catch (const ty_Laufzeitfehler&) {
            ++abgewiesen;
        }
        for (std::size_t i = 0; i < namen.size(); ++i)
            EXPECT_EQ(liesDateiBytes(namen[i]), dateien[i]) << "Fall " << fall << ", " << namen[i];
    }
    EXPECT_GT(abgewiesen, 100);
    EXPECT_GT(geoeffnet, 0);
}

// A directory or a pipe in place of one of the set's files is refused; nothing waits on a pipe
// or reads a directory without end.
TEST_F(SicherheitTest, KeineGewoehnlicheDateiWirdAbgewiesen) {
    legeAltenSatzAn();
    struct Fall {
        const char* datei;
        bool pipe;
        bool ohneIndex;
    };
    for (Fall f :
         {Fall{"TAGMERK.IDX", true, false}, Fall{"TAGMERK.IDX", false, false}, Fall{"TAGMERK.INH", false, true},
          Fall{"TAGMERK.INH", true, true}, Fall{"TAGMERK.INH", true, false}}) {
        const auto heil = liesDateiBytes(f.datei);
        fs::remove(f.datei);
        if (f.pipe) ASSERT_EQ(::mkfifo(f.datei, 0600), 0);
        else fs::create_directory(f.datei);
        if (f.ohneIndex) fs::rename("TAGMERK.IDX", "IDX.SICHER");
        EXPECT_THROW(oeffne(), ty_Laufzeitfehler) << f.datei << " " << f.pipe;
        EXPECT_NE(kopiereDatei(f.datei, "KOPIE", false), 0) << f.datei << " " << f.pipe;
        if (f.ohneIndex) fs::rename("IDX.SICHER", "TAGMERK.IDX");
        fs::remove(f.datei);
        schreibeDateiBytes(f.datei, heil);
    }
    EXPECT_EQ(zustand(), mitAnkuendigungen(alt, false));
}

TEST_F(SicherheitTest, SchaedenWerdenAufDeutschBenannt) {
    {
        auto datei = oeffne();
        fuegeEin(*datei, 2, 2, "eins");
        fuegeEin(*datei, 2, 2, "zwei");
        datei->schliesse();
    }
    const auto heil = liesDateiBytes("TAGMERK.INH");
    struct Fall {
        std::size_t stelle;
        uint8_t wert;
        const char* text;
    };
    for (Fall f : {Fall{287 + 8, 5, "laufenden Nummern"}, Fall{283, 0, "im Kreis"}, Fall{287 + 283, 0, "im Kreis"},
                   Fall{0, 3, "anderen Tag"}}) {
        auto kaputt = heil;
        kaputt[f.stelle] = f.wert;
        if (f.stelle == 283) kaputt[284] = kaputt[285] = kaputt[286] = 0;  // record 0 links to itself
        if (f.stelle == 287 + 283) kaputt[288 + 283] = kaputt[289 + 283] = kaputt[290 + 283] = 0;
        schreibeDateiBytes("TAGMERK.INH", kaputt);
        try {
            oeffne();
            ADD_FAILURE() << f.text;
        } catch (const ty_Datenfehler& fehler) {
            EXPECT_NE(fehler.text().find(f.text), std::string::npos) << fehler.text();
            EXPECT_NE(fehler.text().find("Die Datei TAGMERK.INH ist besch"), std::string::npos);
        }
    }
}

// The group's state behind the index: a set written before it existed still opens and gets it
// with its next change; files of two states, or a changed description, are refused and named.
TEST_F(SicherheitTest, GemischteGruppeWirdErkannt) {
    legeAltenSatzAn();
    const auto idx = liesDateiBytes("TAGMERK.IDX");
    ASSERT_EQ(idx.size(), 3236u + 28u);
    schreibeDateiBytes("TAGMERK.IDX", std::vector<uint8_t>(idx.begin(), idx.begin() + 3236));
    EXPECT_EQ(zustand(), mitAnkuendigungen(alt, false));
    {
        auto datei = oeffne();
        aendere(*datei);
        datei->schliesse();
    }
    EXPECT_EQ(liesDateiBytes("TAGMERK.IDX").size(), 3236u + 28u);
    EXPECT_EQ(zustand(), mitAnkuendigungen(neu, true));

    const auto heil = liesDateiBytes("TAGMERK.INH");
    legeAltenSatzAn();  // over the new one: the old entries are added
    const auto spaeter = liesDateiBytes("TAGMERK.INH");
    struct Fall {
        std::vector<uint8_t> inh;
        std::string text;
    };
    auto veraendert = spaeter;
    veraendert[20] ^= 1;  // a letter of the first description: the structure is sound
    for (const Fall& f : {Fall{heil, "TAGMERK.INH"}, Fall{veraendert, "TAGMERK.INH"}}) {
        const auto idxVorher = liesDateiBytes("TAGMERK.IDX");
        schreibeDateiBytes("TAGMERK.INH", f.inh);
        for (bool direkt : {false, true}) {
            try {
                ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", direkt, antwort);
                ADD_FAILURE() << direkt;
            } catch (const ty_Datenfehler& fehler) {
                EXPECT_EQ(fehler.text(),
                          "Die Dateien TAGMERK.IDX und TAGMERK.INH passen nicht zusammen: "
                          "TAGMERK.INH ist verändert oder stammt aus einem anderen Stand des Satzes."_cp);
            }
        }
        EXPECT_EQ(liesDateiBytes("TAGMERK.INH"), f.inh);
        EXPECT_EQ(liesDateiBytes("TAGMERK.IDX"), idxVorher);
    }
}

// A reader takes no lock and never sees half a commit: while another process commits change
// after change, every reading gives one whole state.
TEST_F(SicherheitTest, LeserSiehtNurGanzeStaende) {
    legeAltenSatzAn();
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        for (int runde = 0; runde < 60; ++runde) {
            auto datei = oeffne();
            if (runde % 2 == 0) {
                fuegeEin(*datei, 20, 4, "dazu", 5);
            } else {
                datei->geheZumAnfang();
                while (datei->aktuell().tag != 20) datei->naechster();
                datei->loescheAktuellen();
            }
            datei->schliesse();
        }
        ::_exit(0);
    }
    const Liste mitDazu = {"10.4.#1 alt eins", "11.4.#1 alt zwei", "20.4.#1 dazu"};
    int lesungen = 0;
    for (int status = 0; ::waitpid(kind, &status, WNOHANG) == 0; ++lesungen) {
        auto datei = ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", true, antwort);
        const Liste eintraege = alleEintraege(*datei);
        EXPECT_TRUE(eintraege == alt || eintraege == mitDazu) << ::testing::PrintToString(eintraege);
        const Liste angekuendigt15 = angekuendigt(*datei, 15, 4);
        EXPECT_EQ(angekuendigt15, eintraege == alt ? Liste{} : Liste{"dazu"});
    }
    EXPECT_GT(lesungen, 0);
    EXPECT_EQ(zustand(), mitAnkuendigungen(alt, false));
}

// The messages name the real cause: a directory that may not be written refuses changes (and
// still lets the set be read); a head of an older index beyond its ".INH" blames the index.
TEST_F(SicherheitTest, MeldungenNennenDieEchteUrsache) {
    legeAltenSatzAn();
    if (::geteuid() != 0) {
        fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
        try {
            oeffne();
            ADD_FAILURE() << "opened for changes";
        } catch (const ty_Datenfehler& f) {
            EXPECT_EQ(f.nummer(), rfZugriffVerweigert);
            EXPECT_EQ(f.text(), "Der Satz TAGMERK kann nicht geändert werden: in das Verzeichnis "_cp +
                                    vonDateisystemname(fs::current_path()) + " darf nicht geschrieben werden.");
        }
        EXPECT_EQ(alleEintraege(*ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", true, antwort)),
                  alt);
        fs::permissions(".", fs::perms::owner_all);
    }
    auto idx = liesDateiBytes("TAGMERK.IDX");
    idx.resize(3236);
    idx[((10 - 1) * 13 + 3) * 8] = 9;  // the head of 10 April: record 9 of two
    schreibeDateiBytes("TAGMERK.IDX", idx);
    try {
        oeffne();
        ADD_FAILURE() << "opened";
    } catch (const ty_Datenfehler& f) {
        EXPECT_EQ(f.text(),
                  "Die Datei TAGMERK.IDX ist beschädigt: ein Verweis zeigt hinter das Ende von TAGMERK.INH."_cp);
    }
}

}  // namespace

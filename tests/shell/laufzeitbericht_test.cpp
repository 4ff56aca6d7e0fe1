/*
 * Checks the report a program prints when it ends on a runtime error, and the step before it that
 * turns an exception into the report's data. The first tests hand schreibeLaufzeitbericht
 * ready-made numbers and compare the text and the input it consumes. The next one feeds single
 * exceptions to gibLaufzeitfehlerdaten. The last runs both in sequence on real failures: an
 * operation throws, its exception becomes a number and a file name, and these have to reach the
 * printed text.
 */
#include "shell/laufzeitbericht.h"

#include "dos/laufzeitfehler.h"
#include "einstellungen/einstellungen.h"
#include "gedenksaetze.h"
#include "memorial/gedenkdatei.h"
#include "memorial/rueckfrage.h"
#include "oberflaeche/meldungen.h"
#include "streams/resourcefile.h"
#include "streams/streamfehler.h"
#include "templates/vorlagendatei.h"
#include "testverzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>

namespace {

// The address is fixed at 12:345 so that schluss can be a constant, and the default input of one
// line break answers the closing prompt.
std::string bericht(uint16_t nummer, std::string_view datei, std::string_view verzeichnis,
                    const std::string& eingabe = "\n") {
    std::ostringstream aus;
    std::istringstream ein(eingabe);
    schreibeLaufzeitbericht(aus, ein, {nummer, 12, 345, std::string(datei)}, verzeichnis);
    return aus.str();
}

const std::string schluss = "Programm beendet. Der Fehler hat die Adresse 12:345.\n\nBitte drücken Sie ENTER!\n";

TEST(Laufzeitbericht, ErsteZeileNachFehlernummer) {
    struct Fall {
        uint16_t nummer;
        std::string zeile;
    };
    // Number 3 has no text of its own and falls back to the bare number, 203 and 206 append the
    // number to their text, and 7 has an empty first part, so its report is schluss alone.
    const Fall faelle[] = {
        {2, "Datei nicht gefunden.\n"},
        {101, "Diskette / Festplatte voll.\n"},
        {3, "Fehler Nr. 3.\n"},
        {203, "Arbeitsspeicher erschöpft (Fehler Nr. 203).\n"},
        {206, "Zu große oder zu kleine Zahlen bei Rechnung verwendet (Fehler Nr. 206).\n"},
        {4,
         "Zu viele Dateien geöffnet.\nErhöhen Sie den Eintrag bei \"FILES=\" in Ihrer Datei "
         "CONFIG.SYS!\n(Vgl. Handbuch zu DOS)\n"},
        {7, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(bericht(f.nummer, "", ""), f.zeile + schluss) << f.nummer;
}

TEST(Laufzeitbericht, NenntLetzteDateiUndVerzeichnis) {
    // The directory arrives in the DOS code page, where byte 0x84 is ä, and must leave as UTF-8.
    // The hex escape ends before the g because g is no hex digit.
    EXPECT_EQ(bericht(2, "SCHONER.BMP", "/daten/t\x84gl"),
              "Datei nicht gefunden.\nZuletzt behandelte Datei: SCHONER.BMP\n"
              "Aktuelles Verzeichnis: /daten/tägl\n" +
                  schluss);
}

TEST(Laufzeitbericht, WartetAufEineZeile) {
    std::ostringstream aus;
    // Two lines go in. The report must take just the first, "weiter", so that the next getline
    // still finds "rest".
    std::istringstream ein("weiter\nrest\n");
    schreibeLaufzeitbericht(aus, ein, {5, 0, 0, ""}, "");
    std::string rest;
    std::getline(ein, rest);
    EXPECT_EQ(rest, "rest");
    // An input that has already ended does not block.
    EXPECT_EQ(bericht(5, "", "", ""),
              "Zugriff auf Datei verweigert.\n" +
                  std::string("Programm beendet. Der Fehler hat die Adresse 12:345.\n\nBitte drücken Sie ENTER!\n"));
}

TEST(Laufzeitbericht, NummerAusDerAusnahme) {
    // The generic lambda keeps the concrete type of each exception, so make_exception_ptr stores
    // it unsliced.
    auto nummer = [](auto ausnahme) { return gibLaufzeitfehlerdaten(std::make_exception_ptr(ausnahme)).nummer; };
    EXPECT_EQ(nummer(ty_Laufzeitfehler(101, "schreibe")), 101);
    EXPECT_EQ(nummer(std::bad_alloc()), 203);
    EXPECT_EQ(nummer(ty_Streamfehler(ty_Streamstatus::formatfehler, "kaputt")), 100);
    EXPECT_EQ(nummer(ty_Streamfehler(ty_Streamstatus::schreibfehler, "voll")), 101);
    EXPECT_EQ(nummer(ty_Streamfehler(ty_Streamstatus::oeffnungsfehler, "fehlt")), 2);
    // std::ios_base::failure derives from std::system_error as well, yet it must give 100 and not
    // a number drawn from its error code like the two below.
    EXPECT_EQ(nummer(std::ios_base::failure("lesen")), 100);
    EXPECT_EQ(
        nummer(std::filesystem::filesystem_error("x", std::make_error_code(std::errc::no_such_file_or_directory))), 2);
    EXPECT_EQ(nummer(std::system_error(std::make_error_code(std::errc::no_space_on_device))), 101);
    EXPECT_EQ(nummer(std::logic_error("x")), 0);
    // The same place always has the same address, another place another one.
    const auto a = gibLaufzeitfehlerdaten(std::make_exception_ptr(ty_Laufzeitfehler(2, "hier")));
    const auto b = gibLaufzeitfehlerdaten(std::make_exception_ptr(ty_Laufzeitfehler(2, "hier")));
    // The number stays 2 and just the text changes, so the address has to depend on the text.
    const auto c = gibLaufzeitfehlerdaten(std::make_exception_ptr(ty_Laufzeitfehler(2, "dort")));
    EXPECT_EQ(std::pair(a.segment, a.offset), std::pair(b.segment, b.offset));
    EXPECT_NE(std::pair(a.segment, a.offset), std::pair(c.segment, c.offset));
}

// A failing file carries its name in the error, up to the report's line of the last file; an
// error that concerns no file has neither that line nor the directory's.
TEST(Laufzeitbericht, NenntDieDateiDesFehlers) {
    // The cases open their files by bare name, so ort has to remain the current directory until
    // the loop is done.
    const ty_Arbeitsverzeichnis ort("tagmerk_laufzeitbericht");
    // A directory under the file's name exists but cannot be read as a file, which gives
    // rfLesefehler instead of rfDateiNichtGefunden. ORDNER.INH below works the same way.
    std::filesystem::create_directory("TAGMERK.INI");
    std::filesystem::create_directory("ORDNER.INH");
    baueSatz(ort.pfad(), "KAPUTT", {{10, 4, "eins"}, {11, 4, "zwei"}});
    {
        // Without its state the index is trusted alone: a head beyond the end of the ".INH" file.
        std::string idx = ort.lies("KAPUTT.IDX");
        idx.resize(3236);
        // (10 - 1) * 13 + 3 is 120, times 8 is byte 960, which lies inside the 3236 bytes kept.
        idx[((10 - 1) * 13 + 3) * 8] = 9;
        ort.schreibe("KAPUTT.IDX", idx);
    }
    // The file exists but its content is no valid stream, so a read error is expected here, in
    // contrast to FEHLT.TVR.
    ort.schreibe("KAPUTT.TVR", std::string(64, 'x'));
    // Two of the lambdas below hold antwort by reference, so it must outlive faelle.
    ty_FesteAntwort antwort{false};
    struct Fall {
        const char* was;
        std::function<void()> tue;
        uint16_t nummer;
        std::string datei;
    };
    const Fall faelle[] = {
        {"settings file", [] { liesTextzeilen("TAGMERK.INI"); }, rfLesefehler, "TAGMERK.INI"},
        {"template", [] { liesVorlage("FEHLT.ZKR"); }, rfDateiNichtGefunden, "FEHLT.ZKR"},
        {"memorial set", [&] { ty_Gedenkdatei::oeffne("ORDNER.IDX", "ORDNER.INH", "ORDNER.VRS", false, antwort); },
         rfLesefehler, "ORDNER.INH"},
        {"damaged set", [&] { ty_Gedenkdatei::oeffne("KAPUTT.IDX", "KAPUTT.INH", "KAPUTT.VRS", false, antwort); },
         rfLesefehler, "KAPUTT.IDX"},
        {"missing stream file", [] { TResourceFile::oeffne("FEHLT.TVR"); }, rfDateiNichtGefunden, "FEHLT.TVR"},
        {"damaged stream file", [] { TResourceFile::oeffne("KAPUTT.TVR"); }, rfLesefehler, "KAPUTT.TVR"},
        {"graphics picture",
         [] {
             std::ifstream bild;
             oeffneDatei(bild, "SCHONER.BMP", true);
         },
         rfDateiNichtGefunden, "SCHONER.BMP"},
        {"no file", [] { throw std::bad_alloc(); }, rfSpeicherErschoepft, ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        std::exception_ptr ausnahme;
        try {
            f.tue();
        } catch (...) {
            // current_exception keeps the exception alive after the handler ends, so it can be
            // examined outside the try block.
            ausnahme = std::current_exception();
        }
        // Ends the test if the operation did not throw, since a null pointer holds no exception to
        // turn into data.
        ASSERT_TRUE(ausnahme);
        const ty_Laufzeitfehlerdaten daten = gibLaufzeitfehlerdaten(ausnahme);
        EXPECT_EQ(daten.nummer, f.nummer);
        EXPECT_EQ(daten.datei, f.datei);
        std::ostringstream aus;
        std::istringstream ein("\n");
        schreibeLaufzeitbericht(aus, ein, daten, "/ort");
        const std::string dateizeilen = "Zuletzt behandelte Datei: " + f.datei + "\nAktuelles Verzeichnis: /ort\n";
        EXPECT_EQ(aus.str().find(dateizeilen) != std::string::npos, !f.datei.empty()) << aus.str();
        // For the case without a file, the text searched for above has an empty name and would
        // miss a line with some other name. Looking for the label alone catches that.
        EXPECT_EQ(aus.str().find("Zuletzt behandelte Datei") != std::string::npos, !f.datei.empty()) << aus.str();
    }
}

}  // namespace

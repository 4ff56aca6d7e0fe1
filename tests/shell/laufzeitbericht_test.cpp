#include "shell/laufzeitbericht.h"

#include "dos/laufzeitfehler.h"
#include "streams/streamfehler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <sstream>

namespace {

std::string bericht(uint16_t nummer, std::string_view datei, std::string_view verzeichnis,
                    const std::string& eingabe = "\n") {
    std::ostringstream aus;
    std::istringstream ein(eingabe);
    schreibeLaufzeitbericht(aus, ein, {nummer, 12, 345}, datei, verzeichnis);
    return aus.str();
}

const std::string schluss = "Programm beendet. Der Fehler hat die Adresse 12:345.\n\nBitte drücken Sie ENTER!\n";

TEST(Laufzeitbericht, ErsteZeileNachFehlernummer) {
    struct Fall { uint16_t nummer; std::string zeile; };
    const Fall faelle[] = {
        {2, "Datei nicht gefunden.\n"},
        {101, "Diskette / Festplatte voll.\n"},
        {3, "Fehler Nr. 3.\n"},
        {203, "Arbeitsspeicher erschöpft (Fehler Nr. 203).\n"},
        {206, "Zu große oder zu kleine Zahlen bei Rechnung verwendet (Fehler Nr. 206).\n"},
        {4, "Zu viele Dateien geöffnet.\nErhöhen Sie den Eintrag bei \"FILES=\" in Ihrer Datei "
            "CONFIG.SYS!\n(Vgl. Handbuch zu DOS)\n"},
        {7, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(bericht(f.nummer, "", ""), f.zeile + schluss) << f.nummer;
}

TEST(Laufzeitbericht, NenntLetzteDateiUndVerzeichnis) {
    EXPECT_EQ(bericht(2, "SCHONER.BMP", "/daten/t\x84gl"),
              "Datei nicht gefunden.\nZuletzt behandelte Datei: SCHONER.BMP\n"
              "Aktuelles Verzeichnis: /daten/tägl\n" + schluss);
}

TEST(Laufzeitbericht, WartetAufEineZeile) {
    std::ostringstream aus;
    std::istringstream ein("weiter\nrest\n");
    schreibeLaufzeitbericht(aus, ein, {5, 0, 0}, "", "");
    std::string rest;
    std::getline(ein, rest);
    EXPECT_EQ(rest, "rest");
    // An input that has already ended does not block.
    EXPECT_EQ(bericht(5, "", "", ""), "Zugriff auf Datei verweigert.\n" +
                                           std::string("Programm beendet. Der Fehler hat die Adresse 12:345.\n\nBitte drücken Sie ENTER!\n"));
}

TEST(Laufzeitbericht, NummerAusDerAusnahme) {
    auto nummer = [](auto ausnahme) {
        return gibLaufzeitfehlerdaten(std::make_exception_ptr(ausnahme)).nummer;
    };
    EXPECT_EQ(nummer(ty_Laufzeitfehler(101, "schreibe")), 101);
    EXPECT_EQ(nummer(std::bad_alloc()), 203);
    EXPECT_EQ(nummer(ty_Streamfehler(ty_Streamstatus::formatfehler, "kaputt")), 100);
    EXPECT_EQ(nummer(ty_Streamfehler(ty_Streamstatus::schreibfehler, "voll")), 101);
    EXPECT_EQ(nummer(ty_Streamfehler(ty_Streamstatus::oeffnungsfehler, "fehlt")), 2);
    EXPECT_EQ(nummer(std::ios_base::failure("lesen")), 100);
    EXPECT_EQ(nummer(std::filesystem::filesystem_error("x", std::make_error_code(std::errc::no_such_file_or_directory))), 2);
    EXPECT_EQ(nummer(std::system_error(std::make_error_code(std::errc::no_space_on_device))), 101);
    EXPECT_EQ(nummer(std::logic_error("x")), 0);
    // The same place always has the same address, another place another one.
    const auto a = gibLaufzeitfehlerdaten(std::make_exception_ptr(ty_Laufzeitfehler(2, "hier")));
    const auto b = gibLaufzeitfehlerdaten(std::make_exception_ptr(ty_Laufzeitfehler(2, "hier")));
    const auto c = gibLaufzeitfehlerdaten(std::make_exception_ptr(ty_Laufzeitfehler(2, "dort")));
    EXPECT_EQ(std::pair(a.segment, a.offset), std::pair(b.segment, b.offset));
    EXPECT_NE(std::pair(a.segment, a.offset), std::pair(c.segment, c.offset));
}

}  // namespace

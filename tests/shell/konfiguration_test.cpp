#include "einstellungen/einstellungen.h"

#include "arbeitsverzeichnis.h"
#include "dos/laufzeitfehler.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A configuration that cannot be read ends the program with a report naming that file, not the
// file some earlier step worked on.
TEST(Konfiguration, UnlesbareDateiNenntSichImBericht) {
    ty_TestVerzeichnis verzeichnis("tagmerk_e_konfiguration");
    std::filesystem::create_directory(verzeichnis.pfad() / "TAGMERK.INI");
    verzeichnis.schreibe("heute.zkr", "$Tag$\r\n");

    struct Fall {
        const char* name;
        void (*lies)();
    };
    const Fall faelle[] = {
        {"pruefeEinstellungen",
         [] {
             std::string e;
             pruefeEinstellungen(e);
         }},
        {"liesTextzeilen", [] { liesTextzeilen("TAGMERK.INI"); }},
        {"ersetzeZeile", [] { ersetzeZeile("Einstellungen:F-", 1, "TAGMERK.INI", 1); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        bool gemeldet = false;
        try {
            fall.lies();
        } catch (const ty_Laufzeitfehler& f) {
            gemeldet = true;
            EXPECT_EQ(f.nummer(), rfLesefehler);
            EXPECT_EQ(f.datei(), "TAGMERK.INI");
        }
        EXPECT_TRUE(gemeldet);
    }
}

// Deleting a template in the program drops its line, so its menu entry goes with the file;
// the other lines, blank ones included, stay as they were.
TEST(Konfiguration, ZeilenGeloeschterVorlagenEntfallen) {
    ty_TestVerzeichnis verzeichnis("tagmerk_e_konfiguration");
    verzeichnis.schreibe("heute.zkr", "$Tag$\r\n");
    const std::string kopf = "Einstellungen:F-\r\n";
    const std::string heute = "heute    ~H~eute       Heute       F2  Heute\r\n";
    const std::string weg = "weg      ~W~eg         Details         Weg\r\n";
    verzeichnis.schreibe("TAGMERK.INI", kopf + weg + heute + "\r\n" + weg);
    entferneZeilenOhneMuster(kKonfigurationsdatei);
    EXPECT_EQ(verzeichnis.lies("TAGMERK.INI"), kopf + heute + "\r\n");

    const auto vorher = std::filesystem::last_write_time(verzeichnis.pfad() / "TAGMERK.INI");
    std::filesystem::last_write_time(verzeichnis.pfad() / "TAGMERK.INI", vorher - std::chrono::hours(1));
    entferneZeilenOhneMuster(kKonfigurationsdatei);
    EXPECT_EQ(std::filesystem::last_write_time(verzeichnis.pfad() / "TAGMERK.INI"), vorher - std::chrono::hours(1));
}

}  // namespace

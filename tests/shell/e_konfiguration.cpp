#include "shell/einstellungen.h"

#include "b_verzeichnis.h"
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

    struct Fall { const char* name; void (*lies)(); };
    const Fall faelle[] = {
        {"pruefeEinstellungen", [] { std::string e; pruefeEinstellungen(e); }},
        {"liesTextzeilen", [] { liesTextzeilen("TAGMERK.INI"); }},
        {"ersetzeZeile", [] { ersetzeZeile("Einstellungen:F-", 1, "TAGMERK.INI", 1); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        letzteDatei = "TAGMERK.TVR";
        bool gemeldet = false;
        try {
            fall.lies();
        } catch (const ty_Laufzeitfehler& f) {
            gemeldet = true;
            EXPECT_EQ(f.nummer(), rfLesefehler);
        }
        EXPECT_TRUE(gemeldet);
        EXPECT_EQ(letzteDatei, "TAGMERK.INI");
    }
}

}  // namespace

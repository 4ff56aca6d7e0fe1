#pragma once
// A fixture for the tool's commands on a fixed clock: a data directory of its own (TAGMERK_DATEN)
// whose TAGMERK.INI chooses the feasts, and memorial-day sets built beside it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dos/uhr.h"
#include "gedenksaetze.h"
#include "testverzeichnis.h"

class ty_Datenordnertest : public ::testing::Test {
protected:
    // `name` keeps the folders of the test files apart.
    ty_Datenordnertest(const ty_Systemdatum& heute, std::string name)
        : uhr_(heute, {9, 0, 0, 0}), einsatz_(uhr_), name_(std::move(name)) {}

    void SetUp() override {
        ::setenv("TAGMERK_DATEN", daten_.c_str(), 1);
        einstellungen("Feste:Juedisch=aus Islamisch=nein Koptisch=nein");
    }
    void TearDown() override { ::unsetenv("TAGMERK_DATEN"); }
    // The data directory's TAGMERK.INI with this line of the feasts.
    void einstellungen(const std::string& festzeile) {
        std::ofstream(daten_ / "TAGMERK.INI") << "Einstellungen:F+\r\n\r\n" << festzeile << "\r\n";
    }

    std::string satz(const std::vector<Eintrag>& eintraege) {
        baueSatz(verzeichnis_, "GT", eintraege);
        return (verzeichnis_ / "GT").string();
    }

    ty_Testuhr uhr_;
    ty_UhrEinsatz einsatz_;
    std::string name_;
    ty_Tempverzeichnis verzeichnisOrt_{"tagmerk_" + name_};
    const std::filesystem::path verzeichnis_ = verzeichnisOrt_.pfad();
    ty_Tempverzeichnis datenOrt_{"tagmerk_" + name_ + "_daten"};
    const std::filesystem::path daten_ = datenOrt_.pfad();
};

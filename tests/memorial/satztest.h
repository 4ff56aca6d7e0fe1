#pragma once
// The fixture of the tests on the set TAGMERK in a fresh current directory.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gedenkhilfe.h"
#include "memorial/gedenkdatei.h"
#include "testhilfe.h"

class ty_Satztest : public ::testing::Test {
protected:
    std::unique_ptr<ty_Gedenkdatei> oeffne(bool direkt = false) {
        return ty_Gedenkdatei::oeffne("TAGMERK.IDX", "TAGMERK.INH", "TAGMERK.VRS", direkt, antwort);
    }
    // The old state: two entries with announcements.
    void legeAltenSatzAn() {
        auto datei = oeffne();
        fuegeEin(*datei, 10, 4, "alt eins", 3);
        fuegeEin(*datei, 11, 4, "alt zwei", 2);
        datei->schliesse();
    }
    const std::vector<std::string> alt = {"10.4.#1 alt eins", "11.4.#1 alt zwei"};

    ty_Testverzeichnis verzeichnis;
    ty_Testantwort antwort;
};

// The screen saver's delay comes from the settings line of TAGMERK.INI; 0 turns the saver off.
#include "shell/anwendung.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "einstellungen/einstellungen.h"
#include "programmumgebung.h"

namespace {

// Records the delay of every idle check and never runs.
class ty_Zaehlschoner : public ty_Schonerdienst {
public:
    explicit ty_Zaehlschoner(std::vector<int32_t>& wartezeiten) : wartezeiten_(wartezeiten) {}
    bool pruefeSchoner(int32_t wartezeit, int32_t&) override {
        wartezeiten_.push_back(wartezeit);
        return false;
    }
    void meldeSpeichermangel() override {}

private:
    std::vector<int32_t>& wartezeiten_;
};

class Schonerwartezeit : public ty_Programmumgebung {
protected:
    Schonerwartezeit() : ty_Programmumgebung("schonerwartezeit") {}

    // The delays the saver was asked with during a few idle calls, after a start with the
    // settings line `zeile`.
    std::vector<int32_t> wartezeitenBei(const std::string& zeile) {
        std::vector<std::string> ini = liesTextzeilen(kKonfigurationsdatei);
        ini.front() = zeile;
        schreibeTextzeilen(kKonfigurationsdatei, ini);
        std::vector<int32_t> wartezeiten;
        dienste_.schoner = [&wartezeiten](ty_Anwendungszugang&, const std::string&) {
            return std::make_unique<ty_Zaehlschoner>(wartezeiten);
        };
        auto& app = starte();
        anzeige_.taste(kbDown);
        anzeige_.aktion([&app] {
            for (int i = 0; i < 3; ++i) app.idle();
        });
        laufe();
        app_.reset();
        return wartezeiten;
    }
};

TEST_F(Schonerwartezeit, AusDerEinstellungszeileUndNullSchaltetAus) {
    const auto sechzig = wartezeitenBei("Einstellungen:F-60");
    ASSERT_FALSE(sechzig.empty());
    for (int32_t w : sechzig) EXPECT_EQ(w, 60);
    const auto vorgabe = wartezeitenBei("Einstellungen:F-");
    ASSERT_FALSE(vorgabe.empty());
    EXPECT_EQ(vorgabe.front(), 300);
    EXPECT_TRUE(wartezeitenBei("Einstellungen:F-0").empty()) << "a delay of 0 never asks the saver";
}

}  // namespace

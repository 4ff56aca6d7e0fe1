#pragma once
// A running application on the memory driver for the widget tests: events are queued on
// `anzeige`, dialogs run modally on the desktop, the screen is read back as text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dos/codepage.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"

class WidgetsUmgebung : public ::testing::Test {
protected:
    void SetUp() override {
        TView::getCommands(befehleVorher);
        anzeige.leerlaufGrenze = 200;
        app = std::make_unique<TApplication>();
        app->initProgram();
    }
    void TearDown() override {
        app->shutDownProgram();
        app.reset();
        TView::setCommands(befehleVorher);
        TView::commandSetChanged = false;
    }

    // The screen as UTF-8 text, for assertions on what is shown.
    std::string bild() const { return anzeige.bildUtf8(); }
    bool zeigt(std::string_view utf8) const { return bild().find(utf8) != std::string::npos; }
    // The column of a UTF-8 text in screen row y, or -1.
    int spalteIn(int y, std::string_view cp437) const {
        auto pos = anzeige.zeile(y).find(cp437);
        return pos == std::string::npos ? -1 : static_cast<int>(pos);
    }

    TSpeicheranzeige anzeige{80, 25};
    TAnzeigeEinsatz einsatz{anzeige};
    std::unique_ptr<TApplication> app;
    TCommandSet befehleVorher;
};

// Bytes of a data record.
inline std::vector<std::byte> pascalText(std::string_view s, std::size_t kapazitaet) {
    std::vector<std::byte> r(kapazitaet + 1);
    r[0] = static_cast<std::byte>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) r[1 + i] = static_cast<std::byte>(s[i]);
    return r;
}

inline void haengeAn(std::vector<std::byte>& rec, const std::vector<std::byte>& teil) {
    rec.insert(rec.end(), teil.begin(), teil.end());
}

inline std::vector<std::byte> wort(uint16_t w) {
    return {static_cast<std::byte>(w & 0xFF), static_cast<std::byte>(w >> 8)};
}

inline std::vector<std::byte> lang(int32_t l) {
    auto u = static_cast<uint32_t>(l);
    return {static_cast<std::byte>(u), static_cast<std::byte>(u >> 8), static_cast<std::byte>(u >> 16),
            static_cast<std::byte>(u >> 24)};
}

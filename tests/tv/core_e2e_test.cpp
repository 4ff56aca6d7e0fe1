// End to end in a real terminal: the demo program in tmux shows its menu bar, status line and
// window with umlauts and box characters, opens menus by keyboard and mouse, runs the shell,
// follows resizes and ends on Alt-X. The screen is polled with capture-pane until the expected
// state appears; the generous limit is for slow, loaded machines, a passing run takes far less.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#ifndef TV_DEMO_PFAD
#error "TV_DEMO_PFAD must name the demo program"
#endif

namespace {

std::string fuehreAus(const std::string& befehl, int* status = nullptr) {
    std::string ausgabe;
    FILE* rohr = popen(befehl.c_str(), "r");
    if (!rohr) return ausgabe;
    std::array<char, 4096> puffer;
    std::size_t n;
    while ((n = fread(puffer.data(), 1, puffer.size(), rohr)) > 0) ausgabe.append(puffer.data(), n);
    int s = pclose(rohr);
    if (status) *status = s;
    return ausgabe;
}

class DemoImTerminal : public ::testing::Test {
protected:
    void SetUp() override {
        int status = 0;
        fuehreAus("command -v tmux >/dev/null 2>&1", &status);
        if (status != 0) GTEST_SKIP() << "tmux fehlt";
        sockel_ = (std::filesystem::temp_directory_path() / ("tvdemo" + std::to_string(getpid()))).string();
        tmux_ = "tmux -u -S " + sockel_ + " ";
        // LINES and COLUMNS of a parent must not hold the screen at their size on a resize.
        fuehreAus(tmux_ +
                  "-f /dev/null new-session -d -x 80 -y 25 -s demo "
                  "'env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color LINES=25 COLUMNS=80 "
                  "SHELL=/bin/sh PS1=SHELLPROMPT\\$ " TV_DEMO_PFAD "'");
    }
    void TearDown() override {
        if (tmux_.empty()) return;
        fuehreAus(tmux_ + "kill-server 2>/dev/null");
        std::error_code fehler;
        std::filesystem::remove(sockel_, fehler);
    }

    std::string bild() { return fuehreAus(tmux_ + "capture-pane -p -t demo 2>/dev/null"); }
    // The first row with its colours as escape sequences.
    std::string menuezeileMitFarben() {
        std::string b = fuehreAus(tmux_ + "capture-pane -e -p -t demo 2>/dev/null");
        return b.substr(0, b.find('\n'));
    }

    template <class Pruefung>
    bool warteBis(Pruefung pruefung) {
        auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < ende) {
            letztes_ = bild();
            if (pruefung(letztes_)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    // Polls the screen until it holds `text` (or no longer holds it).
    bool warteAuf(const std::string& text, bool vorhanden = true) {
        return warteBis([&](const std::string& b) { return (b.find(text) != std::string::npos) == vorhanden; });
    }

    bool laeuftNoch() {
        int status = 0;
        fuehreAus(tmux_ + "has-session -t demo 2>/dev/null", &status);
        return status == 0;
    }

    void tasten(const std::string& t) { fuehreAus(tmux_ + "send-keys -t demo " + t); }
    // Bytes as the terminal sends them (mouse reports in the SGR form).
    void roh(const std::string& bytes) { fuehreAus(tmux_ + "send-keys -t demo -l '" + bytes + "'"); }

    std::string sockel_;
    std::string tmux_;
    std::string letztes_;
};

TEST_F(DemoImTerminal, MenueStatuszeileFensterUndUmlaute) {
    ASSERT_TRUE(warteAuf("Äpfel, Öl und Übermut: größer √ ½")) << letztes_;
    EXPECT_NE(letztes_.find("Datei  Fenster"), std::string::npos) << letztes_;
    EXPECT_NE(letztes_.find("Alt-X Beenden  F3 Neues Fenster"), std::string::npos) << letztes_;
    EXPECT_NE(letztes_.find("╔═[■]"), std::string::npos) << letztes_;
    EXPECT_NE(letztes_.find(" Grüße 1 "), std::string::npos) << letztes_;
    EXPECT_NE(letztes_.find("[↑]═╗"), std::string::npos) << letztes_;
    EXPECT_NE(letztes_.find("░░"), std::string::npos) << letztes_;

    tasten("F3");
    ASSERT_TRUE(warteAuf(" Grüße 2 ")) << letztes_;
    // The first window is passive now: a single line frame.
    EXPECT_NE(letztes_.find("┌"), std::string::npos) << letztes_;

    const std::string ruhendeLeiste = menuezeileMitFarben();
    auto leisteRuht = [&] {
        auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < ende) {
            if (menuezeileMitFarben() == ruhendeLeiste) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    };
    tasten("F10 Enter");
    ASSERT_TRUE(warteAuf("Fenster öffnen  F3")) << letztes_;
    EXPECT_NE(letztes_.find("Beenden      Alt-X"), std::string::npos) << letztes_;
    // Two Esc arriving together close the box and then leave the menu bar.
    tasten("Escape Escape");
    ASSERT_TRUE(warteAuf("Fenster öffnen  F3", false)) << letztes_;
    EXPECT_TRUE(leisteRuht()) << menuezeileMitFarben();

    // A click on "Fenster" opens its box; Esc closes it and the box stays closed.
    roh("\033[<0;11;1M");
    roh("\033[<0;11;1m");
    ASSERT_TRUE(warteAuf("Nebeneinander")) << letztes_;
    tasten("Escape");
    ASSERT_TRUE(warteAuf("Nebeneinander", false)) << letztes_;
    tasten("Escape");
    EXPECT_TRUE(leisteRuht()) << menuezeileMitFarben();

    auto statuszeileInZeile = [](const std::string& b) -> long {
        auto pos = b.rfind(" Alt-X Beenden");
        if (pos == std::string::npos) return -1;
        return std::count(b.begin(), b.begin() + static_cast<long>(pos), '\n');
    };

    // The shell command gives the terminal to the shell and takes it back afterwards; a resize
    // while the shell runs (it holds the terminal's foreground then) is taken over on return.
    tasten("M-d s");
    ASSERT_TRUE(warteAuf("Mit »exit« kehren Sie zum Programm zurück.")) << letztes_;
    ASSERT_TRUE(warteAuf("SHELLPROMPT$")) << letztes_;
    fuehreAus(tmux_ + "resize-window -t demo -x 90 -y 28");
    tasten("exit Enter");
    EXPECT_TRUE(warteBis([&](const std::string& b) {
        return statuszeileInZeile(b) == 27 && b.find("Äpfel, Öl und Übermut") != std::string::npos;
    })) << letztes_;

    // A larger terminal while the program runs: the status line moves to the new last row.
    fuehreAus(tmux_ + "resize-window -t demo -x 100 -y 30");
    EXPECT_TRUE(warteBis([&](const std::string& b) { return statuszeileInZeile(b) == 29; })) << letztes_;
    EXPECT_NE(letztes_.find("Äpfel, Öl und Übermut"), std::string::npos) << letztes_;

    tasten("M-x");
    auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (laeuftNoch() && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(laeuftNoch());
}

}  // namespace

// End to end in a real terminal: the demo program in tmux shows its menu bar, status line and
// window with umlauts and box characters, opens menus and windows and ends on Alt-X. The screen
// is polled with capture-pane until the expected text appears.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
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
        tmux_ = "tmux -u -L tvdemo" + std::to_string(getpid()) + " ";
        fuehreAus(tmux_ + "-f /dev/null new-session -d -x 80 -y 25 -s demo "
                  "'env LANG=C.UTF-8 LC_ALL=C.UTF-8 TERM=xterm-256color SHELL=/bin/sh PS1=SHELLPROMPT\\$ " TV_DEMO_PFAD "'");
    }
    void TearDown() override {
        if (!tmux_.empty()) fuehreAus(tmux_ + "kill-server 2>/dev/null");
    }

    std::string bild() { return fuehreAus(tmux_ + "capture-pane -p -t demo 2>/dev/null"); }

    // Polls the screen until it holds `text` (at most ten seconds).
    bool warteAuf(const std::string& text, bool vorhanden = true) {
        auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < ende) {
            letztes_ = bild();
            if ((letztes_.find(text) != std::string::npos) == vorhanden) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    template <class Pruefung>
    bool warteBis(Pruefung pruefung) {
        auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < ende) {
            letztes_ = bild();
            if (pruefung(letztes_)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }

    bool laeuftNoch() {
        int status = 0;
        fuehreAus(tmux_ + "has-session -t demo 2>/dev/null", &status);
        return status == 0;
    }

    void tasten(const std::string& t) { fuehreAus(tmux_ + "send-keys -t demo " + t); }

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

    tasten("F10 Enter");
    ASSERT_TRUE(warteAuf("Fenster öffnen  F3")) << letztes_;
    EXPECT_NE(letztes_.find("Beenden      Alt-X"), std::string::npos) << letztes_;
    tasten("Escape");
    tasten("Escape");
    ASSERT_TRUE(warteAuf("Fenster öffnen  F3", false)) << letztes_;

    // The shell command gives the terminal to the shell and takes it back afterwards.
    tasten("M-d s");
    ASSERT_TRUE(warteAuf("Mit »exit« kehren Sie zum Programm zurück.")) << letztes_;
    ASSERT_TRUE(warteAuf("SHELLPROMPT$")) << letztes_;
    tasten("exit Enter");
    ASSERT_TRUE(warteAuf("Äpfel, Öl und Übermut")) << letztes_;
    EXPECT_NE(letztes_.find("Alt-X Beenden"), std::string::npos) << letztes_;

    // A larger terminal: the status line moves to the new last row (row 29 of 30).
    fuehreAus(tmux_ + "resize-window -t demo -x 100 -y 30");
    auto statuszeileInZeile = [](const std::string& b) -> long {
        auto pos = b.rfind(" Alt-X Beenden");
        if (pos == std::string::npos) return -1;
        return std::count(b.begin(), b.begin() + static_cast<long>(pos), '\n');
    };
    EXPECT_TRUE(warteBis([&](const std::string& b) { return statuszeileInZeile(b) == 29; })) << letztes_;
    EXPECT_NE(letztes_.find("Äpfel, Öl und Übermut"), std::string::npos) << letztes_;

    tasten("M-x");
    auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (laeuftNoch() && std::chrono::steady_clock::now() < ende)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(laeuftNoch());
}

}  // namespace

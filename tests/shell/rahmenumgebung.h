#pragma once
// A running framework application on the memory driver: events are queued on `anzeige`,
// dialogs run modally on the desktop, the screen is read back as text.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dos/codepage.h"
#include "oberflaeche/meldungen.h"
#include "tv/display/speicheranzeige.h"
#include "tv/program.h"

class ty_Bildschirmtest : public ::testing::Test {
protected:
    void SetUp() override {
        TView::getCommands(befehleVorher_);
        anzeige.leerlaufGrenze = 200;
        installiereMeldungen(false);
        app = std::make_unique<TApplication>();
        app->initProgram();
    }
    void TearDown() override {
        app->shutDownProgram();
        app.reset();
        TView::setCommands(befehleVorher_);
        TView::commandSetChanged = false;
    }
    // True when the screen shows the text (UTF-8).
    bool zeigt(std::string_view utf8) const { return anzeige.bildUtf8().find(utf8) != std::string::npos; }
    // Remembers whether the screen showed the text when the queue reached this point.
    void merkeOb(std::string_view utf8, bool& gesehen) {
        anzeige.aktion([this, text = std::string(utf8), &gesehen] { gesehen = zeigt(text); });
    }

    TSpeicheranzeige anzeige{80, 25};
    TAnzeigeEinsatz einsatz{anzeige};
    std::unique_ptr<TApplication> app;

private:
    TCommandSet befehleVorher_;
};

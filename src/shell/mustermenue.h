#pragma once
// The template menus and their status line definitions, built from "TAGMERK.INI".
#include <cstdint>
#include <functional>
#include <string>

#include "basis/befehle.h"

class TMenuBar;
class ty_Mustertabelle;
class TStatusLine;

// What the menu build changes in the application.
struct ty_Musterstand {
    std::string& einstellungen;
    ty_Mustertabelle& tabelle;
    bool& sommerzeitAutomatisch;
    TMenuBar& menueleiste;
    TStatusLine& statuszeile;
    // The application's setzePalette; farbeMoeglich as the application found it at start.
    std::function<bool(int16_t)> setzePalette;
    bool farbeMoeglich = false;
    // The screen saver's delay that the settings line gives; none: not kept.
    int32_t* schonerWartezeit = nullptr;
};

// Checks the configuration; when complete, applies the settings line and builds the template
// menus and their status definitions (result false). When incomplete, result true and nothing
// else changes. A missing file is a run-time error.
bool baueMusterMenue(ty_Musterstand& stand);

#pragma once
// The one place where command numbers meet operations: every command of the menus and the status
// line that the application handles itself is carried out from here.
#include <cstdint>
#include <string_view>

class ty_Anwendung;
struct TEvent;

// Carries out the command; false when the application does not handle it.
bool fuehreBefehlAus(ty_Anwendung& app, uint16_t befehl);

// Runs a template command: closes the active window, then the day command that the command's
// menu letter names (nothing for another letter or a command beyond the last one assigned).
void fuehreMusterBefehlAus(ty_Anwendung& app, uint16_t befehl);

// As long as the configuration is incomplete: the request to complete it and the template table
// editor on "TAGMERK.INI"; with mitEinstellungszeile the settings line is written back after
// each editing. Afterwards the template menus are built.
void ergaenzeMusterangaben(ty_Anwendung& app, bool mitEinstellungszeile);

// Opens the help window on a topic (nothing when the program has no help); the window receives
// `zuerst` before anything else.
void oeffneHilfe(ty_Anwendung& app, std::string_view thema, const TEvent* zuerst = nullptr);

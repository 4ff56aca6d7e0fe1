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

// Builds the template menus from "TAGMERK.INI" again; true when the configuration is incomplete.
bool baueMusterMenueNeu(ty_Anwendung& app);

// Opens the help window on a topic.
void oeffneHilfe(ty_Anwendung& app, std::string_view thema);

// The help window sits above the shell: the program connects it at start. `zuerst`, when
// given, is the event the window receives first. Until it is connected, help shows a notice.
using ty_Hilfeoeffner = void (*)(ty_Anwendung& app, std::string_view thema, const TEvent* zuerst);
void setzeHilfeoeffner(ty_Hilfeoeffner oeffner);

// The tutorial sits above the shell: the program connects it at start. Until it is connected,
// the tutorial command shows a notice.
using ty_Lernprogrammstarter = void (*)(ty_Anwendung& app);
void setzeLernprogrammstarter(ty_Lernprogrammstarter starter);

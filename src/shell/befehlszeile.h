#pragma once
// The command-line conventions of the program: --help, --version and options it does not know,
// besides its own parameters "/english", "--english" and "daten:NAME".
#include <span>
#include <string>

#include "tv/display/terminaltyp.h"

enum class ty_Startwunsch { programm, hilfe, version, falscheOption };

struct ty_Befehlszeile {
    ty_Startwunsch wunsch = ty_Startwunsch::programm;
    std::string falscheOption;  // the first unknown option (code page 437)
};

// Looks at the parameters after the program name: the first of --help and --version wins; a
// parameter that begins with "-" and is none of the known ones is an unknown option.
ty_Befehlszeile pruefeBefehlszeile(std::span<const std::string> parameter);

// The German usage text (UTF-8).
std::string gibAufrufText();

// "TAGMERK 4.10" with the program's version (UTF-8).
std::string gibVersionsText();

// The message when standard input or output is no terminal (UTF-8).
std::string gibTerminalMeldung();

// The message for a terminal type in TERM that cannot show the screen (UTF-8), saying how to set
// one.
std::string gibTerminaltypMeldung(ty_Terminaltyp typ);

#pragma once
// The readable sources (UTF-8) of the objects in "TAGMERK.TVR": the menu bar, the status line,
// the error texts and the help pages. Every text is converted to code page 437; a character
// without a code page 437 form is an error, as is every line the reader does not understand.
//
// Menu bar ("menueleiste.txt"): a line "Menü <name>" opens a top-level entry; the indented lines
// below it are its items: "<name> = <command>[, <key>]" or "-" for a separator line. A top-level
// entry without items has no submenu (the template menus are filled at run time).
//
// Status line ("statuszeile.txt"): a line "Bereich <from> .. <to>" (numbers or help-context
// names) opens a definition; its indented lines are items "<text>[ = <command>[, <key>]]".
//
// Error texts ("fehlerliste.txt"): "<number> = <text>".
//
// Help page ("hilfe/*.txt"): a line "Thema: <topic>", optionally "Weiter: <topic>", a line
// "----", then the page text. "~text~" and "~text√topic~" are links; a line beginning with "ⁿ"
// is shown centred. A link's button covers one cell on each side of its text, so a link must
// not start in the first column nor touch a character on either side; its topic must exist.
//
// Commands and keys are written by name (cmQuit, cmInfo, F1, Alt-X, Esc …) or as numbers.
// Empty lines and lines beginning with "#" are ignored (not in a help page's text).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tv/menus.h"
#include "tv/statusline.h"

class ty_Quellfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::unique_ptr<TMenu> leseMenueleiste(std::string_view quelle, std::string_view dateiname);
std::vector<std::unique_ptr<TStatusDef>> leseStatuszeile(std::string_view quelle, std::string_view dateiname);
std::vector<std::pair<uint16_t, std::string>> leseFehlerliste(std::string_view quelle, std::string_view dateiname);

struct ty_Verweisziel {
    std::size_t zeile = 0;  // line of the source
    std::string thema;      // code page 437
};

struct ty_Hilfequelle {
    std::string datei;          // the source's name, for messages
    std::string thema;          // code page 437
    std::string naechsteSeite;  // empty: none
    std::string text;           // lines separated by LF, code page 437
    std::vector<ty_Verweisziel> verweisziele;
};
ty_Hilfequelle leseHilfeseite(std::string_view quelle, std::string_view dateiname);

// Throws ty_Quellfehler when two pages have the same topic, or a page links to or continues
// with a topic that no page has.
void pruefeHilfethemen(const std::vector<ty_Hilfequelle>& seiten);

// The number of a command, key or help-context name, or of a number written in decimal or
// with "0x"; throws ty_Quellfehler for an unknown name.
uint16_t gibBefehl(std::string_view name);
uint16_t gibTaste(std::string_view name);
uint16_t gibKontext(std::string_view name);

#pragma once
// Which files the tool reads when the command line names them without a folder: a template or
// a file to read in (TAGMERK.DTN) in the current directory, else in the user's data directory,
// else in the shared folder of the installation; "-" is the template from standard input. A set
// (--daten BASIS, or TAGMERK without it) in the current directory, else in the data directory.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "templates/festeinstellungen.h"

// The template named on the command line (UTF-8) as a file the template reader can open.
class ty_Vorlagendatei {
public:
    explicit ty_Vorlagendatei(std::string_view nameUtf8);
    ~ty_Vorlagendatei();
    ty_Vorlagendatei(const ty_Vorlagendatei&) = delete;
    ty_Vorlagendatei& operator=(const ty_Vorlagendatei&) = delete;

    // The file name in code page 437.
    const std::string& name() const { return name_; }

private:
    std::string name_;
    // The copy of standard input, removed again at the end.
    std::filesystem::path eingabekopie_;
};

// A file to read in (UTF-8) as the name to open (code page 437), looked up like a template.
std::string gibEingabedatei(std::string_view nameUtf8);

// The set that --daten names (UTF-8; without it the set TAGMERK) as the base name to open (code
// page 437). A name with a folder is taken as it is; one without is the set of the current
// directory when its index is there, else the one in the data directory when its index is there,
// else the name in the current directory. Without --daten, none when neither place has TAGMERK.
std::optional<std::string> gibLesesatz(const std::optional<std::string>& datenUtf8);
// The same for a command that changes the set: without --daten and without TAGMERK in either
// place, the user's set TAGMERK in the data directory when that directory exists (it is created
// there), else in the current directory.
std::string gibSchreibsatz(const std::optional<std::string>& datenUtf8);

// The settings of the feasts in the data directory's TAGMERK.INI; the defaults without one.
ty_Festeinstellungen gibFesteinstellungen();

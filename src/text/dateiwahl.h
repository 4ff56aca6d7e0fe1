#pragma once
// Which files the tool reads when the command line names them without a folder: a template or
// a file to read in (TAGMERK.DTN) in the current directory, else in the user's data directory,
// else in the shared folder of the installation; "-" is the template from standard input. Without --daten the set TAGMERK of the
// current directory, else the user's one in the data directory.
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

// The base name of the set to read (code page 437) when --daten is not given; none when there
// is no set in either place.
std::optional<std::string> gibStandardsatz();

// The settings of the feasts in the data directory's TAGMERK.INI; the defaults without one.
ty_Festeinstellungen gibFesteinstellungen();

#pragma once
// Where the program's files live. The data directory holds what a user writes (settings,
// templates, memorial-day sets, saved texts) and is the program's current directory; the shared
// folder holds what an installation ships read-only. A portable folder (the build folder, a
// stick) is both at once.
#include <optional>
#include <string>
#include <string_view>

// The shared folder, ending with "/": "<program folder>/../share/tagmerk/" when it exists,
// else the program's own folder.
std::string gibGemeinsamesVerzeichnis();

// The data directory, ending with "/": $TAGMERK_DATEN when set; else the program's folder when
// it holds a writable TAGMERK.INI; else $XDG_DATA_HOME/tagmerk (default ~/.local/share/tagmerk).
std::string waehleDatenverzeichnis();

// Makes sure the data directory exists and can be written. On first start (no TAGMERK.INI in
// it) it is created with copies of the default TAGMERK.INI, the shipped templates and the
// tutorial's set. A German message naming the directory when that fails.
std::optional<std::string> richteDatenverzeichnisEin(const std::string& verzeichnis);

// Copies a shipped file from the shared folder into the current directory unless it is there.
void stelleKopieBereit(std::string_view name);

// A file the program only reads: the name itself when it exists in the current directory, else
// its path in the shared folder when it is there, else the name unchanged.
std::string gibLesedatei(std::string_view name);

#pragma once
// What the file dialog lists: the files of a directory that match a wildcard, then its
// subdirectories, then ".." (unless it is the root); and the information line of an entry.
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

struct TDateiEintrag {
    std::string name;  // code page 437
    bool verzeichnis = false;
    uint64_t groesse = 0;
    std::time_t zeit = 0;
};

// More entries than this are not listed; the dialog warns "Zu viele Dateien.".
inline constexpr std::size_t maxDateieintraege = 4096;

struct TDateiliste {
    std::vector<TDateiEintrag> eintraege;
    bool zuViele = false;
};

// `verzeichnis` ends with "/" (or is empty for the current directory); the wildcard is matched
// regardless of case. Names beginning with "." are hidden, as DOS hides its hidden files.
TDateiliste leseDateiliste(std::string_view verzeichnis, std::string_view wildcard);

// " NAME.EXT     1234        3. Jan. 2026  14:05": name, size or "Verzeichnis", date and time.
std::string infoZeile(const TDateiEintrag& eintrag);

// Path helpers for names typed into the dialog ("\" and "/" both separate directories).
bool istWildcard(std::string_view name);
bool istGueltigerDateiname(std::string_view name);
// The directory part (with its final separator) and the name part of a path.
std::string verzeichnisTeil(std::string_view pfad);
std::string namensTeil(std::string_view pfad);
// An absolute directory with a final "/" for a directory typed relative to `basis`; ".." steps up.
std::string verbindeVerzeichnis(std::string_view basis, std::string_view relativ);
// The current directory with a final "/", code page 437.
std::string aktuellesVerzeichnis();

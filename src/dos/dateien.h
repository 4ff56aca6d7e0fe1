#pragma once
// DOS-like file names (code page 437, "\" or "/" between directories) on a Linux file system,
// where names inside the data directory are matched regardless of case.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The real path of a program name: each existing component is found regardless of case, relative
// to the current directory unless the name is absolute; missing components are kept as given.
std::filesystem::path loeseDateiname(std::string_view name);

bool dateiExistiertOhneFall(std::string_view name);

// A DOS wildcard ("*.zkr", "LEKTION?.TXT", "*.*") matched regardless of case.
bool passtMuster(std::string_view name, std::string_view muster);

struct ty_Fundeintrag {
    std::string name;  // code page 437
    bool verzeichnis = false;
    uint64_t groesse = 0;
    std::time_t zeit = 0;
};

// The entries of a directory whose names match the pattern, sorted regardless of case.
// Directories are included only when they match; "." and ".." never are.
std::vector<ty_Fundeintrag> sucheDateien(std::string_view verzeichnis, std::string_view muster);

// The directory of the running program.
std::string gibProgrammverzeichnis();

// The file system name (UTF-8) of a code page 437 name and back.
std::string zuDateisystemname(std::string_view name);
std::string vonDateisystemname(const std::filesystem::path& pfad);

#pragma once
// DOS-like file names (code page 437, "\" or "/" between directories) on a Linux file system,
// where names inside the data directory are matched regardless of case.
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The longest path and the longest name in a folder that the Linux file system takes
// (PATH_MAX and NAME_MAX less the terminating zero).
inline constexpr std::size_t kLaengsterPfad = 4095;
inline constexpr std::size_t kLaengsterName = 255;

// The real path of a program name: each existing component is found regardless of case, relative
// to the current directory unless the name is absolute; missing components are kept as given.
std::filesystem::path loeseDateiname(std::string_view name);

bool dateiExistiertOhneFall(std::string_view name);
// The name with its last part as it is on disk when something of that name exists (found
// regardless of case), else as given; the folders stay as given.
std::string gibNameWieAufDerPlatte(std::string_view name);
// True when there is anything under the name, found regardless of case: a file, a directory, a
// pipe, a device (a link to nothing counts as nothing).
bool eintragExistiertOhneFall(std::string_view name);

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

// Whether the file can be read as a file of its kind, checked without ever waiting (a pipe in
// its place does not block): 0 for an ordinary file of at most `grenze` bytes, else the DOS
// error number: 2 missing (3 its directory), 5 a directory or no access, 100 a pipe or a device
// or longer than the bound.
uint16_t pruefeLesedatei(const std::filesystem::path& pfad, std::uintmax_t grenze = UINTMAX_MAX);

// The whole content of an ordinary file of at most `grenze` bytes, read without waiting;
// nullopt with the DOS error number of pruefeLesedatei (or 100 for a failed read) in `fehler`.
std::optional<std::string> liesGanzeDatei(const std::filesystem::path& pfad, std::uintmax_t grenze, uint16_t& fehler);

// True when the name is a link whose target does not exist: a file created under it would be
// made wherever the link points, so it is never created through it.
bool istToterVerweis(const std::filesystem::path& pfad);
// Opens the file for writing, emptied; a link whose target does not exist leaves the stream
// closed. True when the stream is open.
bool oeffneZumSchreiben(std::ofstream& datei, const std::filesystem::path& pfad);

// The directory of the running program.
std::string gibProgrammverzeichnis();

// The file system name (UTF-8) of a code page 437 name and back.
std::string zuDateisystemname(std::string_view name);
std::string vonDateisystemname(const std::filesystem::path& pfad);

// A failed call on a file: raises the run-time error of the errno (`sonst` where the errno has no
// number of its own; 0 always gives `sonst`), naming the file.
[[noreturn]] void loeseDateifehlerAus(const std::filesystem::path& datei, int fehlernummer, uint16_t sonst,
                                      std::string_view ort);

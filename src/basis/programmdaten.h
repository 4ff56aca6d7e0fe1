#pragma once
// The program's name and version, and the values that the start-up finds and several parts of
// the program read. The application owns the one ty_Programmdaten of a run and hands it to those
// parts (through ty_Anwendungszugang for help, tutorial and screen saver).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TResourceFile;
class ty_Grafiktreiber;

inline constexpr std::string_view kProgrammName = "TAGMERK";
// Digits after the point of the short version in the status line.
inline constexpr int16_t kVersionsStellen = 2;
// File mask of the editor's save-as dialog.
inline constexpr std::string_view kMusterMaske = "*.ZKR";

// The tutorial's own memorial-day set, in the program's directory.
inline constexpr std::array<std::string_view, 3> kLernsatz = {"lernen.idx", "lernen.inh", "lernen.vrs"};

// The version and the build date, joined by a comma.
std::string gibVersionsangabe();

class ty_Programmdaten {
public:
    ty_Programmdaten();
    ~ty_Programmdaten();
    ty_Programmdaten(const ty_Programmdaten&) = delete;
    ty_Programmdaten& operator=(const ty_Programmdaten&) = delete;

    // "TAGMERK.TVR", open for reading for the whole run; none before the start opened it.
    std::unique_ptr<TResourceFile> ressourcen;

    // Names of the memorial-day files; a "daten:" parameter replaces the base name.
    std::string dateiIDX = "TAGMERK.IDX";
    std::string dateiINH = "TAGMERK.INH";
    std::string dateiVRS = "TAGMERK.VRS";

    // Year of the system date at start.
    int16_t aktuellesJahr = 0;

    // The located graphics driver file, owned by the application (or by the screen saver when
    // the application has none); none before it exists.
    ty_Grafiktreiber* grafikDatei = nullptr;
};

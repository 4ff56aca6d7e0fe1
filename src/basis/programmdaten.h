#pragma once
// The program-wide values that the start-up sets and several parts of the program read.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TResourceFile;
class ty_Grafiktreiber;

// Set by the command-line switch "/english": the standard dialog texts become English.
extern bool englisch;

// "TAGMERK.TVR", open for reading for the whole run.
extern std::unique_ptr<TResourceFile> ressourcen;

// Names of the memorial-day files; a "daten:" parameter replaces the base name.
extern std::string dateiIDX;
extern std::string dateiINH;
extern std::string dateiVRS;

// The tutorial's own memorial-day set, in the program's directory.
inline constexpr std::array<std::string_view, 3> kLernsatz = {"lernen.idx", "lernen.inh", "lernen.vrs"};

extern std::string programmName;     // "TAGMERK"
extern std::string versionsText;     // version and build date, joined by a comma
extern int16_t versionsStellen;      // digits after the point of the short version
extern std::string musterMaske;      // file mask of the editor's save-as dialog
extern int16_t aktuellesJahr;        // year of the system date at start

// The located graphics driver file; owned by the application, none before it exists.
extern ty_Grafiktreiber* grafikDatei;

// Sets programmName, versionsText and versionsStellen.
void setzeProgrammdaten();

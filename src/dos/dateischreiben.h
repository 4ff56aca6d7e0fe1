#pragma once
// Files replaced so that a crash, a full disk or a refused rename never leaves a half-written
// file: the new content is written and synced under a temporary name beside the target and then
// renamed over it. A group of files is replaced together through a marker file, so that after
// an interruption the whole group is either completed or dropped when it is next opened.
//
// Every step goes through a seam with which tests make a single write, sync or rename fail.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

enum class ty_Schreibschritt : uint8_t { anlegen, schreiben, synchronisieren, umbenennen };

// The fault seam: `scheitert` is asked before each step; true makes that step fail as a full
// disk would.
class ty_Schreibstoerung {
public:
    virtual ~ty_Schreibstoerung() = default;
    virtual bool scheitert(ty_Schreibschritt schritt, const std::filesystem::path& datei) = 0;
};

// RAII: installs a fault seam for the lifetime of the object (tests only).
class ty_SchreibstoerungEinsatz {
public:
    explicit ty_SchreibstoerungEinsatz(ty_Schreibstoerung& stoerung);
    ~ty_SchreibstoerungEinsatz();
    ty_SchreibstoerungEinsatz(const ty_SchreibstoerungEinsatz&) = delete;
    ty_SchreibstoerungEinsatz& operator=(const ty_SchreibstoerungEinsatz&) = delete;

private:
    ty_Schreibstoerung* vorher_;
};

// The temporary name under which the new content of a file is prepared.
std::filesystem::path gibNeuname(const std::filesystem::path& ziel);

// The permissions of a new file, before the user's umask: texts and exports are for everyone to
// read, a memorial-day set holds private dates. A replaced file keeps its own mode and, where
// the user may give it, its group.
inline constexpr mode_t modusOeffentlich = 0644;
inline constexpr mode_t modusPrivat = 0600;

// Replaces one file atomically by the given bytes. Failure: run-time error (101 for a full disk
// and similar), the old file unchanged.
void ersetzeDatei(const std::filesystem::path& ziel, std::span<const uint8_t> inhalt,
                  mode_t neuModus = modusOeffentlich);

// Replaces `ziel` atomically by a copy of the file `quelle` (a backup), never writing through
// whatever is found under the name (a link, a FIFO). Failure: run-time error, `ziel` unchanged.
void ersetzeDurchKopie(const std::filesystem::path& ziel, const std::filesystem::path& quelle,
                       mode_t neuModus = modusOeffentlich);

// How an output waits for the reader of a FIFO: the tool waits as any Unix program does, the
// full-screen program must not hang and reports a FIFO without a reader as an error.
enum class ty_Fifowarten : uint8_t { warten, nicht };

// Writes an output file the user named (an export, a saved text): a FIFO, a device or any other
// file that is not an ordinary one is written in place; a symbolic link is followed and its
// target replaced atomically in the target's own folder; an ordinary or missing file is replaced
// atomically (see ersetzeDatei). A link to nothing is refused: the file would appear wherever it
// points. Failure: run-time error naming the file.
void schreibeAusgabe(const std::filesystem::path& ziel, std::string_view inhalt,
                     ty_Fifowarten fifo = ty_Fifowarten::nicht, mode_t neuModus = modusOeffentlich);

// A group of files replaced together. `legeBereit...` writes and syncs each new content under
// its temporary name; `vollziehe` commits the group with the marker, renames every file and
// removes the marker. A group that is destroyed before it is committed removes its temporary
// files again.
class ty_Dateiwechsel {
public:
    // New files of the group (and the marker) get `neuModus`.
    explicit ty_Dateiwechsel(std::filesystem::path marke, mode_t neuModus = modusOeffentlich);
    ~ty_Dateiwechsel();
    ty_Dateiwechsel(const ty_Dateiwechsel&) = delete;
    ty_Dateiwechsel& operator=(const ty_Dateiwechsel&) = delete;

    void legeBereit(const std::filesystem::path& ziel, std::span<const uint8_t> inhalt);
    // `quelle` is a private copy of the new content (a set's working copy): an error in reading
    // it names `ziel`.
    void legeBereitAusDatei(const std::filesystem::path& ziel, const std::filesystem::path& quelle);
    // Commits the group. An error before the commit point (the marker in place and synced) is a
    // run-time error with the old files kept; an error after it is none: the result is then
    // False and the next vollendeDateiwechsel completes the group. True: all done.
    bool vollziehe();

private:
    std::filesystem::path marke_;
    mode_t neuModus_;
    std::vector<std::filesystem::path> ziele_;
    bool vollzogen_ = false;
};

// Finishes a group that an interruption left behind: with its marker present every prepared file
// is renamed over its target (the group had been committed); without it the prepared files of
// the given targets are removed (the old files stay). Only the given targets are ever renamed,
// whatever else the marker lists, and only prepared files that are ordinary files with one name
// of their owner (see istUebernehmbar); a link or a foreign file under a prepared name is removed
// and its target stays. Safe to call when nothing was left. For the holder of the group's lock.
void vollendeDateiwechsel(const std::filesystem::path& marke, std::span<const std::filesystem::path> ziele);

// True when the prepared file `neu` may stand for `ziel`: an ordinary file (never a link) with one
// name, owned by this user or by the owner of `ziel`.
bool istUebernehmbar(const std::filesystem::path& neu, const std::filesystem::path& ziel);

// For readers, who never complete a group: the file that holds the newest committed content of
// each target. That is its prepared file when the group's marker lists the target and the
// prepared file may stand for it, else the target itself. Nothing is written.
std::vector<std::filesystem::path> gibLesefassungen(const std::filesystem::path& marke,
                                                    std::span<const std::filesystem::path> ziele);

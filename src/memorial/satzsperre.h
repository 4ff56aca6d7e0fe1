#pragma once
// The writer's lock of a memorial-day set: whoever changes a set (the program, reading in, an
// import) holds it from opening to the end of closing, so that a second writer is refused at
// once instead of destroying the set. It is an advisory lock (an open-file-description lock of
// fcntl) on a lock file beside the set's ".IDX"; the kernel releases it when its holder dies,
// so a lock of a dead process never blocks. The file holds the holder's process id and is
// removed when the lock is given back.
//
// Readers take no lock: they check that the group they read is one state (see satzstand.h).
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "dos/dateihandle.h"
#include "memorial/datenfehler.h"

// Another process holds the set's lock: a run-time error (access denied) with the German message
// that names the set and, where known, the holder's process id.
class ty_Sperrfehler : public ty_Datenfehler {
public:
    ty_Sperrfehler(std::string meldung, pid_t halter)
        : ty_Datenfehler(std::move(meldung), "ty_Satzsperre", {}, rfZugriffVerweigert), halter_(halter) {}
    // 0 when the holder is not known.
    pid_t halter() const { return halter_; }

private:
    pid_t halter_;
};

class ty_Satzsperre {
public:
    // Takes the lock of the set whose index is `idxPfad`; `satzname` names the set in the
    // message (code page 437). Another holder: ty_Sperrfehler. A lock file that cannot be made:
    // the run-time error of the failed call, naming the lock file. A lock file that someone
    // planted (a hard or symbolic link, a FIFO, a file of another user) is refused with a
    // ty_Datenfehler naming it, and nothing is written into it.
    ty_Satzsperre(const std::filesystem::path& idxPfad, std::string_view satzname);
    // Removes the lock file and gives the lock back.
    ~ty_Satzsperre();
    ty_Satzsperre(const ty_Satzsperre&) = delete;
    ty_Satzsperre& operator=(const ty_Satzsperre&) = delete;

    const std::filesystem::path& datei() const { return datei_; }

    // The lock file of a set.
    static std::filesystem::path gibSperrdatei(const std::filesystem::path& idxPfad);
    // The message for a set held by `halter` (0: not known), in code page 437.
    static std::string gibMeldung(std::string_view satzname, pid_t halter);

private:
    std::filesystem::path datei_;
    ty_Dateihandle sperrdatei_;
};

/*
 * Copies, moves, deletes and looks for files by program file names, and cuts such names into
 * directory, name and extension. Names pass through loeseDateiname before a system call made here,
 * and failures come back as numbers derived from errno. A move across file systems is a copy
 * followed by a deletion. Nothing is kept between calls.
 */
#include "memorial/dateioperationen.h"

#include "dos/dateien.h"
#include "dos/dateihandle.h"
#include "dos/laufzeitfehler.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uint16_t dosKeineDateienMehr = 18;
constexpr std::size_t kopierblock = 61440;

// Reads errno, so it has to follow the failed call before another one can change it.
uint16_t fehlerAusErrno(uint16_t sonst) { return laufzeitfehlerVonErrno(errno, sonst); }

bool istMuster(std::string_view name) { return name.find_first_of("?*") != std::string_view::npos; }

// A colon separates too: "C:LERNEN.INH" gives 2. A path that ends in a separator gives its full
// length, which makes the name part empty.
std::size_t namensAnfang(std::string_view pfad) {
    const std::size_t trenner = pfad.find_last_of("/\\:");
    return trenner == std::string_view::npos ? 0 : trenner + 1;
}

}  // namespace

uint16_t kopiereDatei(std::string_view quelle, std::string_view ziel, bool anhaengen) {
    // Without waiting for a writer when the source is a pipe; only ordinary files are copied.
    ty_Dateihandle ein(::open(loeseDateiname(quelle).c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (!ein.offen()) return fehlerAusErrno(rfDateiNichtGefunden);
    struct stat info {};
    if (::fstat(ein.fd(), &info) != 0 || !S_ISREG(info.st_mode)) return rfZugriffVerweigert;
    const std::string zielpfad = loeseDateiname(ziel).string();
    // The source itself as destination would be truncated, or appended to without end.
    struct stat zielInfo {};
    // Device and inode are compared instead of names, so another spelling of or a second link to
    // the source is recognised too.
    if (::stat(zielpfad.c_str(), &zielInfo) == 0 && zielInfo.st_dev == info.st_dev && zielInfo.st_ino == info.st_ino)
        return anhaengen ? uint16_t(rfZugriffVerweigert) : uint16_t(0);
    if (istToterVerweis(zielpfad)) return rfZugriffVerweigert;
    int fd = -1;
    // Without O_CREAT a missing destination fails here and takes the branch below, which also
    // serves plain copying because fd starts at -1.
    if (anhaengen) fd = ::open(zielpfad.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        anhaengen = false;
        fd = ::open(zielpfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, info.st_mode & 0666);  // as cp does
    }
    ty_Dateihandle aus(fd);
    if (!aus.offen()) return fehlerAusErrno(rfZugriffVerweigert);
    std::vector<uint8_t> block(kopierblock);
    const ty_Kopierfehler kopie = ein.kopiereNach(aus, block);
    if (kopie.seite == ty_Kopierfehler::ty_Seite::lesen) return rfLesefehler;
    if (kopie.seite == ty_Kopierfehler::ty_Seite::schreiben)
        return laufzeitfehlerVonErrno(kopie.fehler, rfSchreibfehler);  // no errno: 101 as well
    // Comes after the last write, which would set the modification time anew; a failure here does
    // not make the copy fail.
    if (!anhaengen) {
        const struct timespec zeiten[2] = {info.st_atim, info.st_mtim};
        ::futimens(aus.fd(), zeiten);
    }
    return 0;
}

uint16_t verschiebeDatei(std::string_view quelle, std::string_view ziel) {
    const auto von = loeseDateiname(quelle);
    const auto nach = loeseDateiname(ziel);
    if (::rename(von.c_str(), nach.c_str()) == 0) return 0;
    if (errno != EXDEV) return fehlerAusErrno(rfZugriffVerweigert);
    const uint16_t ergebnis = kopiereDatei(quelle, ziel, false);
    // The source is deleted only after a successful copy; if the deletion fails, its error is
    // returned and both files exist.
    if (ergebnis != 0) return ergebnis;
    return loescheDatei(quelle);
}

uint16_t loescheDatei(std::string_view name) {
    if (!istMuster(name)) {
        if (::unlink(loeseDateiname(name).c_str()) == 0) return 0;
        return fehlerAusErrno(rfDateiNichtGefunden);
    }
    const std::string verzeichnis = gibVerzeichnis(name);
    const std::string_view muster = name.substr(namensAnfang(name));
    // `verzeichnis` keeps its closing separator or stays empty, so a found name can be appended to
    // it directly.
    const std::string suchort = verzeichnis.empty() ? std::string(".") : verzeichnis;
    std::error_code fehler;
    if (!std::filesystem::is_directory(loeseDateiname(suchort), fehler)) return rfPfadNichtGefunden;
    const auto funde = sucheDateien(suchort, muster);
    bool gefunden = false;
    for (const ty_Fundeintrag& fund : funde) {
        // Skipped before `gefunden` is set, so a pattern that matches only directories gives 18.
        if (fund.verzeichnis) continue;
        gefunden = true;
        ::unlink(loeseDateiname(verzeichnis + fund.name).c_str());
    }
    return gefunden ? 0 : dosKeineDateienMehr;
}

bool dateiExistiert(std::string_view name) {
    const std::string verzeichnis = gibVerzeichnis(name);
    const std::string_view teil = name.substr(namensAnfang(name));
    if (teil.empty()) return false;
    return !sucheDateien(verzeichnis.empty() ? std::string(".") : verzeichnis, teil).empty();
}

std::string gibErweiterung(std::string_view name) {
    // "LERNEN.INH" has 10 characters, so its full stop at index 6 just counts; in "INDEX.HTML" it
    // is at 5 and the result is empty.
    const std::size_t anfang = name.size() > 4 ? name.size() - 4 : 0;
    const std::size_t punkt = name.rfind('.');
    if (punkt == std::string_view::npos || punkt < anfang || punkt < namensAnfang(name)) return {};
    return std::string(name.substr(punkt + 1, 3));
}

std::string gibName(std::string_view pfad) {
    std::string_view name = pfad.substr(namensAnfang(pfad));
    const std::size_t punkt = name.find('.');
    if (punkt != std::string_view::npos) name = name.substr(0, punkt);
    return std::string(name.substr(0, 8));
}

std::string gibVerzeichnis(std::string_view pfad) { return std::string(pfad.substr(0, namensAnfang(pfad))); }

// Cuts without looking for a full stop, so the name must end in a three-letter extension.
std::string ohneErweiterung(std::string_view name) {
    return std::string(name.substr(0, name.size() > 4 ? name.size() - 4 : 0));
}

#include "memorial/satzsperre.h"

#include "dos/codepage.h"
#include "dos/dateien.h"
#include "dos/laufzeitfehler.h"

#include <cerrno>
#include <charconv>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Enough tries to outlast holders that give the lock back (and remove its file) meanwhile.
constexpr int maxVersuche = 100;

// A directory in which nothing may be written: the set can be read, but not changed.
[[noreturn]] void verzeichnisFehler(const fs::path& datei, std::string_view satzname, int fehlernummer) {
    const fs::path verzeichnis = datei.parent_path().empty() ? fs::current_path() : datei.parent_path();
    const bool ohneSchreiben = fehlernummer == EACCES || fehlernummer == EPERM;
    const std::string grund = fehlernummer == EROFS    ? " ist schreibgeschützt."_cp
                              : fehlernummer == ENOENT ? " gibt es nicht."_cp
                                                       : " darf nicht geschrieben werden."_cp;
    throw ty_Datenfehler(
        "Der Satz "_cp + std::string(satzname) + " kann nicht geändert werden: "_cp +
            (ohneSchreiben ? "in das Verzeichnis " : "das Verzeichnis ") + vonDateisystemname(verzeichnis) + grund,
        "ty_Satzsperre", vonDateisystemname(datei), laufzeitfehlerVonErrno(fehlernummer, rfZugriffVerweigert));
}

// Someone planted the lock file: a hard link to another file, a file of another user or no
// ordinary file. Writing the process id into it would change what it stands for.
[[noreturn]] void fremdeSperrdatei(const fs::path& datei, std::string_view satzname) {
    throw ty_Datenfehler("Der Satz "_cp + std::string(satzname) + " wird nicht geändert: die Sperrdatei "_cp +
                             vonDateisystemname(datei) +
                             " ist keine gewöhnliche Datei des Benutzers mit nur einem Namen. Bitte prüfen und "
                             "entfernen."_cp,
                         "ty_Satzsperre", vonDateisystemname(datei), rfZugriffVerweigert);
}

bool sperre(int fd) {
    struct flock bereich {};
    bereich.l_type = F_WRLCK;
    bereich.l_whence = SEEK_SET;
    bereich.l_start = 0;
    bereich.l_len = 1;
    return ::fcntl(fd, F_OFD_SETLK, &bereich) == 0;
}

pid_t liesHalter(int fd) {
    char text[24] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    pid_t pid = 0;
    const auto [ende, fehler] = std::from_chars(text, text + n, pid);
    return fehler == std::errc() && ende != text && pid > 0 ? pid : 0;
}

void schreibeHalter(int fd) {
    const std::string text = std::to_string(::getpid()) + "\n";
    // The process id only helps the message of a refused writer; a full disk does not matter.
    if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, text.data(), text.size(), 0) < 0) return;
}

bool istDieselbeDatei(int fd, const fs::path& datei) {
    struct stat offen {};
    struct stat jetzt {};
    return ::fstat(fd, &offen) == 0 && ::lstat(datei.c_str(), &jetzt) == 0 && offen.st_dev == jetzt.st_dev &&
           offen.st_ino == jetzt.st_ino;
}

}  // namespace

fs::path ty_Satzsperre::gibSperrdatei(const fs::path& idxPfad) {
    fs::path datei = idxPfad;
    datei += ".sperre";
    return datei;
}

std::string ty_Satzsperre::gibMeldung(std::string_view satzname, pid_t halter) {
    std::string text = "Der Satz " + std::string(satzname) + " wird gerade von einem anderen Programm geändert"_cp;
    if (halter > 0) text += " (Prozess " + std::to_string(halter) + ")";
    return text + "; bitte später noch einmal versuchen."_cp;
}

ty_Satzsperre::ty_Satzsperre(const fs::path& idxPfad, std::string_view satzname) : datei_(gibSperrdatei(idxPfad)) {
    for (int versuch = 0; versuch < maxVersuche; ++versuch) {
        // Never through a link, never waiting on a pipe.
        ty_Dateihandle sperrdatei(::open(datei_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
        if (!sperrdatei.offen() && (errno == ELOOP || errno == EISDIR)) fremdeSperrdatei(datei_, satzname);
        // A folder that cannot take the lock, or does not exist, is named instead of the lock file.
        if (!sperrdatei.offen() && (errno == EACCES || errno == EPERM || errno == EROFS || errno == ENOENT))
            verzeichnisFehler(datei_, satzname, errno);
        if (!sperrdatei.offen()) loeseDateifehlerAus(datei_, errno, rfZugriffVerweigert, "ty_Satzsperre");
        if (!sperrdatei.istEinfacheDateiVon(::geteuid())) fremdeSperrdatei(datei_, satzname);
        if (!sperre(sperrdatei.fd())) {
            const int fehlernummer = errno;
            const pid_t halter = liesHalter(sperrdatei.fd());
            if (fehlernummer != EAGAIN && fehlernummer != EACCES)
                loeseDateifehlerAus(datei_, fehlernummer, rfZugriffVerweigert, "ty_Satzsperre");
            throw ty_Sperrfehler(gibMeldung(satzname, halter), halter);
        }
        // The holder before may have removed the file just before giving the lock back: only a
        // lock on the file that is there counts.
        if (!istDieselbeDatei(sperrdatei.fd(), datei_)) continue;
        schreibeHalter(sperrdatei.fd());
        sperrdatei_ = std::move(sperrdatei);
        return;
    }
    throw ty_Sperrfehler(gibMeldung(satzname, 0), 0);
}

ty_Satzsperre::~ty_Satzsperre() {
    // Removed while still held (the handle closes after this), so that no one can lock the file
    // that is about to go.
    ::unlink(datei_.c_str());
}

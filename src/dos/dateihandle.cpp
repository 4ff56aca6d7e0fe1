/*
 * Moves bytes through file descriptors, hiding interrupted calls and, in the full transfers, short
 * ones. Those transfers share one loop, which gets its read or write as a lambda and reports how
 * far it came; liesVon makes a single read and may return less than asked. Moving a handle or
 * closing it by hand goes through gibFrei, which leaves -1 behind, so the destructor finds nothing
 * to close twice.
 */
#include "dos/dateihandle.h"

#include <cerrno>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Repeats `schritt` (one read or write, given the bytes done so far) until `gesamt` bytes are
// moved, the file ends or a real error stops it.
template <typename Schritt>
ty_Uebertragung uebertrage(std::size_t gesamt, Schritt schritt) {
    ty_Uebertragung ergebnis;
    while (ergebnis.anzahl < gesamt) {
        const ssize_t n = schritt(ergebnis.anzahl);
        // An interrupted call moved nothing, so the same offset is tried again: for 10 bytes and
        // the results 4, EINTR, 6 the offsets are 0, 4, 4.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ergebnis.fehler = errno;
        if (n <= 0) break;
        ergebnis.anzahl += std::size_t(n);
    }
    return ergebnis;
}

}  // namespace

ssize_t liesVon(int fd, std::span<uint8_t> puffer) {
    for (;;) {
        const ssize_t n = ::read(fd, puffer.data(), puffer.size());
        if (n >= 0 || errno != EINTR) return n;
    }
}

ty_Uebertragung schreibeAllesIn(int fd, std::span<const uint8_t> daten) {
    return uebertrage(daten.size(),
                      [&](std::size_t fertig) { return ::write(fd, daten.data() + fertig, daten.size() - fertig); });
}

ty_Uebertragung schreibeAllesIn(int fd, std::string_view text) {
    return schreibeAllesIn(fd, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

ty_Dateihandle::~ty_Dateihandle() {
    if (fd_ >= 0) ::close(fd_);
}

ty_Dateihandle& ty_Dateihandle::operator=(ty_Dateihandle&& anderer) noexcept {
    // Without this test a move onto itself would close the file and keep its dead number.
    if (this != &anderer) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = anderer.gibFrei();
    }
    return *this;
}

int ty_Dateihandle::gibFrei() { return std::exchange(fd_, -1); }

int ty_Dateihandle::schliesse() {
    // Given up before the close, so the destructor cannot repeat a failed one on a number that may
    // by then belong to another file.
    const int fd = gibFrei();
    if (fd < 0 || ::close(fd) == 0) return 0;
    return errno;
}

ty_Uebertragung ty_Dateihandle::liesVoll(std::span<uint8_t> puffer) const {
    return uebertrage(puffer.size(),
                      [&](std::size_t fertig) { return ::read(fd_, puffer.data() + fertig, puffer.size() - fertig); });
}

ty_Uebertragung ty_Dateihandle::liesVollAb(std::span<uint8_t> puffer, off_t stelle) const {
    return uebertrage(puffer.size(), [&](std::size_t fertig) {
        // The file position stays put, so the offset must advance here: from 100, after 30 bytes,
        // the next read starts at 130.
        return ::pread(fd_, puffer.data() + fertig, puffer.size() - fertig, stelle + off_t(fertig));
    });
}

ty_Uebertragung ty_Dateihandle::schreibeVollAb(std::span<const uint8_t> daten, off_t stelle) const {
    return uebertrage(daten.size(), [&](std::size_t fertig) {
        return ::pwrite(fd_, daten.data() + fertig, daten.size() - fertig, stelle + off_t(fertig));
    });
}

ty_Kopierfehler ty_Dateihandle::kopiereNach(const ty_Dateihandle& ziel, std::span<uint8_t> puffer) const {
    for (;;) {
        // An empty buffer would read 0 bytes, which passes for the end of the file.
        const ssize_t gelesen = lies(puffer);
        if (gelesen < 0) return {ty_Kopierfehler::ty_Seite::lesen, errno};
        if (gelesen == 0) return {};
        const ty_Uebertragung geschrieben = ziel.schreibeVoll(puffer.first(std::size_t(gelesen)));
        if (geschrieben.anzahl < std::size_t(gelesen))
            return {ty_Kopierfehler::ty_Seite::schreiben, geschrieben.fehler};
    }
}

std::optional<off_t> ty_Dateihandle::gewoehnlicheGroesse() const {
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return info.st_size;
}

bool ty_Dateihandle::istEinfacheDateiVon(uid_t besitzer) const {
    struct stat info {};
    // A file whose name is already deleted has link count 0 and fails too.
    return ::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == besitzer;
}
